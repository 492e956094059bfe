// Tree views: rows shown, geometry, hit testing, selection and expansion with their
// notifications.
#include "TreeViewData.h"

#include <algorithm>

namespace win32::treeview {
namespace {

// Labels are measured at this fixed width per byte of text, not from the font.
constexpr int charWidth = 6;

// A depth-first walk that adds an item before its children, and children only of expanded items.
// Example: root A is expanded with children B and C, and B is collapsed with child D; the result
// is A, B, C.
void addShown(HWND tree, HTREEITEM item, std::vector<HTREEITEM>& shown) {
    shown.push_back(item);
    const TreeItem* found = itemOf(tree, item);
    if (found && (found->state & TVIS_EXPANDED))
        for (HTREEITEM child : found->children)
            addShown(tree, child, shown);
}

// Items do not store TVIS_SELECTED, so it is added from the tree's selection. A null or unknown
// handle leaves state and lParam at zero.
TVITEMA describe(HWND tree, HTREEITEM item) {
    TVITEMA info{};
    info.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    info.hItem = item;
    if (const TreeItem* found = itemOf(tree, item)) {
        info.state = found->state | (treeData(tree).selected == item ? TVIS_SELECTED : 0u);
        info.lParam = found->data;
    }
    return info;
}

// The parent's answer is returned; callers treat nonzero on a -ING code as a refusal.
LRESULT notifyTree(HWND tree, UINT code, UINT action, HTREEITEM oldItem, HTREEITEM newItem) {
    NMTREEVIEWA info{};
    info.action = action;
    info.itemOld = describe(tree, oldItem);
    info.itemNew = describe(tree, newItem);
    return notifyParent(tree, code, &info.hdr);
}

// The icon width plus a 2-pixel gap, for example 16 gives 18. It is 0 without an image list.
int imageWidth(HWND tree) {
    int width = 0, height = 0;
    if (HIMAGELIST images = treeData(tree).normalImages)
        ImageList_GetIconSize(images, &width, &height);
    return width ? width + 2 : 0;
}

} // namespace

TreeItem* itemOf(HWND tree, HTREEITEM item) {
    auto& items = treeData(tree).items;
    auto it = items.find(item);
    return it == items.end() ? nullptr : &it->second;
}

std::vector<HTREEITEM> visibleItems(HWND tree) {
    std::vector<HTREEITEM> shown;
    for (HTREEITEM root : treeData(tree).roots)
        addShown(tree, root, shown);
    return shown;
}

int rowHeight(HWND tree) {
    return rowHeightFor(treeData(tree).normalImages);
}

// Each known parent adds one level. The walk stops at a root or at a parent missing from the map.
int levelOf(HWND tree, HTREEITEM item) {
    int level = hasStyle(tree, TVS_LINESATROOT) ? 1 : 0;
    for (const TreeItem* found = itemOf(tree, item); found && found->parent;
         found = itemOf(tree, found->parent))
        ++level;
    return level;
}

// Rows count from topIndex, so an item scrolled above gets a negative top. The label starts after
// the indents and the icon, and its width is 4 plus 6 per byte. Example: level 2, 16-pixel icons
// and "abc" give left 38 + 18 = 56 and right 56 + 4 + 18 = 78.
bool itemRect(HWND tree, HTREEITEM item, RECT& rect, bool labelOnly) {
    std::vector<HTREEITEM> shown = visibleItems(tree);
    auto at = std::find(shown.begin(), shown.end(), item);
    if (at == shown.end())
        return false;
    int row = static_cast<int>(at - shown.begin()) - treeData(tree).topIndex;
    RECT client;
    GetClientRect(tree, &client);
    rect = {0, row * rowHeight(tree), client.right, (row + 1) * rowHeight(tree)};
    if (labelOnly) {
        rect.left = levelOf(tree, item) * indent + imageWidth(tree);
        rect.right = rect.left + 4 + charWidth * static_cast<int>(itemOf(tree, item)->text.size());
    }
    return true;
}

// A negative y is rejected before dividing, because integer division would turn -5 / 20 into row
// 0. Zones are checked from the right: past the label, the label, the icon (from the indent to the
// label), then one indent further left as the button when TVS_HASBUTTONS is set and the item has
// children, else the indent.
TVHITTESTINFO hitTest(HWND tree, POINT point) {
    TVHITTESTINFO hit{point, TVHT_NOWHERE, nullptr};
    int height = rowHeight(tree);
    std::vector<HTREEITEM> shown = visibleItems(tree);
    if (point.y < 0)
        return hit;
    size_t row = static_cast<size_t>(point.y / height + treeData(tree).topIndex);
    if (row >= shown.size())
        return hit;
    HTREEITEM item = shown[row];
    hit.hItem = item;
    int left = levelOf(tree, item) * indent;
    RECT label;
    // The item comes from the shown rows, so itemRect finds it and fills label.
    itemRect(tree, item, label, true);
    if (point.x >= label.right)
        hit.flags = TVHT_ONITEMRIGHT;
    else if (point.x >= label.left)
        hit.flags = TVHT_ONITEMLABEL;
    else if (point.x >= left)
        hit.flags = TVHT_ONITEMICON;
    else if (point.x >= left - indent && hasStyle(tree, TVS_HASBUTTONS) &&
             !itemOf(tree, item)->children.empty())
        hit.flags = TVHT_ONITEMBUTTON;
    else
        hit.flags = TVHT_ONITEMINDENT;
    return hit;
}

// Ancestors get TVIS_EXPANDED set directly, and the walk stops at an unknown parent. perPage is at
// least 1 even when the client is shorter than a row. A row above becomes the top row and a row
// below becomes the last: with perPage 10, topIndex 0 and row 14, topIndex becomes 5.
void ensureVisible(HWND tree, HTREEITEM item) {
    // Collapsed ancestors open (chosen here: without notifications), then the row scrolls in.
    for (TreeItem* found = itemOf(tree, item); found && found->parent;) {
        TreeItem* parent = itemOf(tree, found->parent);
        if (!parent)
            break;
        parent->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
        found = parent;
    }
    std::vector<HTREEITEM> shown = visibleItems(tree);
    auto at = std::find(shown.begin(), shown.end(), item);
    if (at == shown.end())
        return;
    int row = static_cast<int>(at - shown.begin());
    RECT client;
    GetClientRect(tree, &client);
    int perPage = std::max(1, static_cast<int>(client.bottom / rowHeight(tree)));
    TreeViewData& data = treeData(tree);
    if (row < data.topIndex)
        data.topIndex = row;
    else if (row >= data.topIndex + perPage)
        data.topIndex = row - perPage + 1;
    InvalidateRect(tree, nullptr, TRUE);
}

// A null item clears the selection. Reselecting the current item only scrolls it into view and
// sends nothing. The item is looked up again after TVN_SELCHANGING because the handler may delete
// it. TVN_SELCHANGED goes out after the state and repaint, and its answer is ignored.
bool select(HWND tree, HTREEITEM item, UINT action) {
    if (item && !itemOf(tree, item))
        return false;
    HTREEITEM old = treeData(tree).selected;
    if (old == item) {
        if (item)
            ensureVisible(tree, item);
        return true;
    }
    if (notifyTree(tree, TVN_SELCHANGING, action, old, item) || !IsWindow(tree))
        return false;
    if (item && !itemOf(tree, item))
        return false;
    treeData(tree).selected = item;
    if (item)
        ensureVisible(tree, item);
    InvalidateRect(tree, nullptr, TRUE);
    notifyTree(tree, TVN_SELCHANGED, action, old, item);
    return true;
}

// Only items with children change. TVE_TOGGLE resolves from the current state. A request for the
// present state, or any code other than expand or collapse, returns false without notifying. The
// item is looked up again after TVN_ITEMEXPANDING since the handler may delete it. A collapse
// clears only TVIS_EXPANDED, so TVIS_EXPANDEDONCE stays set.
bool expand(HWND tree, HTREEITEM item, UINT code) {
    TreeItem* found = itemOf(tree, item);
    if (!found || found->children.empty())
        return false;
    bool expanded = found->state & TVIS_EXPANDED;
    UINT action = code == TVE_TOGGLE ? (expanded ? TVE_COLLAPSE : TVE_EXPAND) : code;
    if ((action == TVE_EXPAND) == expanded || (action != TVE_EXPAND && action != TVE_COLLAPSE))
        return false;
    if (notifyTree(tree, TVN_ITEMEXPANDING, action, nullptr, item) || !IsWindow(tree))
        return false;
    found = itemOf(tree, item);
    if (!found)
        return false;
    if (action == TVE_EXPAND)
        found->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
    else
        found->state &= ~TVIS_EXPANDED;
    InvalidateRect(tree, nullptr, TRUE);
    notifyTree(tree, TVN_ITEMEXPANDED, action, nullptr, item);
    // After an expand, or when the tree is gone, nothing remains to adjust.
    if (!IsWindow(tree) || action != TVE_COLLAPSE)
        return true;
    // A selection inside the collapsed branch moves up to the item itself.
    for (HTREEITEM up = treeData(tree).selected; up;) {
        TreeItem* upper = itemOf(tree, up);
        if (!upper)
            break;
        if (upper->parent == item) {
            select(tree, item, TVC_UNKNOWN);
            break;
        }
        up = upper->parent;
    }
    // Fewer rows may now exist, so topIndex is clamped into them. Example: topIndex 25 with 10
    // rows left becomes 9.
    std::vector<HTREEITEM> shown = visibleItems(tree);
    TreeViewData& data = treeData(tree);
    data.topIndex = std::clamp(data.topIndex, 0, std::max(0, int(shown.size()) - 1));
    return true;
}

} // namespace win32::treeview
