// What a person does to a tree view: a click selects the item under it (a click on its button
// toggles it), a double click reports itself and toggles the item unless its handler answers
// nonzero, and the arrow, Home and End keys move the selection.
#include "TreeViewData.h"

#include "win32/WinDialogs.h"
#include "win32/WinKeyboard.h"

#include <algorithm>

namespace win32::treeview {
namespace {

// The focus is taken first, and nothing else happens when takeFocusForClick refuses. A hit exactly
// on the button toggles the item, and any other part of the row selects it. Handlers of those
// notifications may destroy the tree, hence the IsWindow check. The hit item, null for empty
// space, is then recorded with a pending click that the button-up turns into NM_CLICK.
void buttonDown(HWND tree, LPARAM lParam) {
    if (!takeFocusForClick(tree))
        return;
    TVHITTESTINFO hit = hitTest(tree, pointOf(lParam));
    if (hit.flags == TVHT_ONITEMBUTTON)
        expand(tree, hit.hItem, TVE_TOGGLE);
    else if (hit.flags & TVHT_ONITEM)
        select(tree, hit.hItem, TVC_BYMOUSE);
    if (IsWindow(tree)) {
        treeData(tree).clicked = hit.hItem;
        treeData(tree).clickWaiting = true;
    }
}

// The flag is cleared before notifying, so a re-entering handler sees no pending click. A
// button-up without a new button-down sends nothing.
void buttonUp(HWND tree) {
    bool waiting = treeData(tree).clickWaiting;
    treeData(tree).clickWaiting = false;
    if (waiting) {
        NMHDR header{};
        notifyParent(tree, NM_CLICK, &header);
    }
}

// The point is tested before NM_DBLCLK because the parent's handler may change or destroy the
// tree. A nonzero answer or a destroyed tree skips the toggle.
void doubleClick(HWND tree, LPARAM lParam) {
    TVHITTESTINFO hit = hitTest(tree, pointOf(lParam));
    NMHDR header{};
    if (notifyParent(tree, NM_DBLCLK, &header) || !IsWindow(tree))
        return;
    if (hit.flags & TVHT_ONITEM)
        expand(tree, hit.hItem, TVE_TOGGLE);
}

// Keys move within the shown rows. When the selection is null or hidden, Up and Down both start at
// the first row. Up and Down stop at the ends: with five rows, Up from row 0 stays at 0 and Down
// from row 4 stays at 4. Left collapses an expanded item or else moves to its parent. Right
// expands a collapsed item with children or else moves to its first child. An expand or collapse
// leaves target null, so no selection follows it.
void keyDown(HWND tree, WPARAM key) {
    std::vector<HTREEITEM> shown = visibleItems(tree);
    if (shown.empty())
        return;
    HTREEITEM selected = treeData(tree).selected;
    auto at = std::find(shown.begin(), shown.end(), selected) - shown.begin();
    bool none = at == static_cast<long>(shown.size());
    const TreeItem* item = itemOf(tree, selected);
    HTREEITEM target = nullptr;
    switch (key) {
    case VK_UP:
        target = none ? shown.front() : shown[size_t(std::max<long>(at - 1, 0))];
        break;
    case VK_DOWN:
        target =
            none ? shown.front() : shown[size_t(std::min<long>(at + 1, long(shown.size()) - 1))];
        break;
    case VK_HOME:
        target = shown.front();
        break;
    case VK_END:
        target = shown.back();
        break;
    case VK_LEFT:
        if (item && (item->state & TVIS_EXPANDED))
            expand(tree, selected, TVE_COLLAPSE);
        else if (item && item->parent)
            target = item->parent;
        break;
    case VK_RIGHT:
        if (item && !item->children.empty() && !(item->state & TVIS_EXPANDED))
            expand(tree, selected, TVE_EXPAND);
        else if (item && !item->children.empty())
            target = item->children.front();
        break;
    default:
        return;
    }
    if (target && IsWindow(tree))
        select(tree, target, TVC_BYKEYBOARD);
}

} // namespace

// WM_GETDLGCODE asks for arrows and characters, so a dialog hands those keys to this control.
// Every other handled message answers 0.
bool handleInput(HWND tree, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_LBUTTONDOWN:
        buttonDown(tree, lParam);
        return true;
    case WM_LBUTTONUP:
        buttonUp(tree);
        return true;
    case WM_LBUTTONDBLCLK:
        doubleClick(tree, lParam);
        return true;
    case WM_KEYDOWN:
        keyDown(tree, wParam);
        return true;
    case WM_GETDLGCODE:
        result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return true;
    default:
        return false;
    }
}

} // namespace win32::treeview
