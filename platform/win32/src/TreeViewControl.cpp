// Tree views: the messages that build and read the tree. Input is in TreeViewInput.cpp,
// geometry, selection and expansion in TreeViewStates.cpp.
#include "ControlProcs.h"
#include "TreeViewData.h"

#include <algorithm>

namespace win32 {
namespace {

using namespace treeview;

// Item handles come from one counter for every tree, so none is ever given out twice.
HTREEITEM newHandle() {
    // Handles are plain counter values, looked up through itemOf and never used as pointers to
    // items.
    static uintptr_t next = 0x7100;
    return reinterpret_cast<HTREEITEM>(next++);
}

// A null handle and TVI_ROOT both name the top level of the tree.
bool isRoot(HTREEITEM item) {
    return !item || item == TVI_ROOT;
}

// Null when parent is not a known item, which makes insertion under it fail with 0.
std::vector<HTREEITEM>* siblingsOf(HWND tree, HTREEITEM parent) {
    if (isRoot(parent))
        return &treeData(tree).roots;
    TreeItem* found = itemOf(tree, parent);
    return found ? &found->children : nullptr;
}

// Only the fields named in mask change. TVIS_SELECTED is removed from stateMask because selection
// is the tree's selected field, not an item bit. For example, a stateMask of TVIS_EXPANDED |
// TVIS_SELECTED applies only the expanded bit.
void applyItem(TreeItem& item, const TVITEMA& info) {
    if (info.mask & TVIF_TEXT)
        item.text = info.pszText ? info.pszText : "";
    if (info.mask & TVIF_IMAGE)
        item.image = info.iImage;
    if (info.mask & TVIF_SELECTEDIMAGE)
        item.selectedImage = info.iSelectedImage;
    if (info.mask & TVIF_PARAM)
        item.data = info.lParam;
    if (info.mask & TVIF_STATE) {
        // Bits outside the mask keep their old values. For example, state 0 with mask TVIS_BOLD
        // clears only the bold bit.
        UINT mask = info.stateMask & ~static_cast<UINT>(TVIS_SELECTED);
        item.state = (item.state & ~mask) | (info.state & mask);
    }
}

LRESULT insertItem(HWND tree, const TVINSERTSTRUCTA* insert) {
    if (!insert)
        return 0;
    std::vector<HTREEITEM>* siblings = siblingsOf(tree, insert->hParent);
    if (!siblings)
        return 0;
    // Appends by default. TVI_LAST, a null hInsertAfter, and a handle that is not among these
    // siblings all put the item last.
    auto at = siblings->end();
    if (insert->hInsertAfter == TVI_FIRST)
        at = siblings->begin();
    else if (insert->hInsertAfter != TVI_LAST && insert->hInsertAfter) {
        auto after = std::find(siblings->begin(), siblings->end(), insert->hInsertAfter);
        if (after != siblings->end())
            at = after + 1;
    }
    HTREEITEM handle = newHandle();
    TreeItem item;
    applyItem(item, insert->item);
    item.state &= ~static_cast<UINT>(TVIS_EXPANDED); // inserted collapsed
    // Top-level items store a null parent, so siblingsOf(found->parent) later finds the roots
    // list.
    item.parent = isRoot(insert->hParent) ? nullptr : insert->hParent;
    siblings->insert(at, handle);
    treeData(tree).items.emplace(handle, std::move(item));
    InvalidateRect(tree, nullptr, TRUE);
    return reinterpret_cast<LRESULT>(handle);
}

// Post-order: each item's children come before the item, so the list ends with the item passed in.
void collect(HWND tree, HTREEITEM item, std::vector<HTREEITEM>& order) {
    if (const TreeItem* found = itemOf(tree, item))
        for (HTREEITEM child : found->children)
            collect(tree, child, order);
    order.push_back(item);
}

// Removes the item and its descendants (children first), each reported by TVN_DELETEITEM.
LRESULT deleteItem(HWND tree, HTREEITEM item) {
    std::vector<HTREEITEM> order;
    // Deleting the root removes every item. The selection is cleared directly, with no selection
    // notification.
    if (isRoot(item)) {
        for (HTREEITEM root : treeData(tree).roots)
            collect(tree, root, order);
        treeData(tree).selected = nullptr;
    } else {
        TreeItem* found = itemOf(tree, item);
        if (!found)
            return FALSE;
        collect(tree, item, order);
        // A deleted selection passes to the next sibling, else the previous one, else the parent.
        HTREEITEM selected = treeData(tree).selected;
        if (std::find(order.begin(), order.end(), selected) != order.end()) {
            // Read before anything is removed, so item is still in its sibling list. With siblings
            // A, B and C, deleting a selected B selects C, deleting C selects B, and deleting an
            // only child selects its parent, null for a root.
            std::vector<HTREEITEM>& siblings = *siblingsOf(tree, found->parent);
            auto at = std::find(siblings.begin(), siblings.end(), item);
            HTREEITEM next = at + 1 != siblings.end() ? *(at + 1)
                             : at != siblings.begin() ? *(at - 1)
                                                      : found->parent;
            // If select returns false, the selection is cleared, unless the tree was destroyed
            // while select ran.
            if (!select(tree, next, TVC_UNKNOWN) && IsWindow(tree))
                treeData(tree).selected = nullptr;
        }
    }
    // Each item is reported before it is removed and looked up again after, because the parent's
    // TVN_DELETEITEM handler may destroy the tree or remove items itself. A destroyed tree stops
    // the loop with FALSE.
    for (HTREEITEM gone : order) {
        if (!IsWindow(tree))
            return FALSE;
        TreeItem* found = itemOf(tree, gone);
        if (!found)
            continue;
        NMTREEVIEWA info{};
        info.itemOld.mask = TVIF_HANDLE | TVIF_PARAM;
        info.itemOld.hItem = gone;
        // The item's lParam goes out with the notification while the item still exists.
        info.itemOld.lParam = found->data;
        notifyParent(tree, TVN_DELETEITEM, &info.hdr);
        if (!IsWindow(tree))
            return FALSE;
        // Removed only if the handler left it in place. Since children come first, a parent's
        // child list is usually empty by the time the parent goes.
        if ((found = itemOf(tree, gone))) {
            if (std::vector<HTREEITEM>* siblings = siblingsOf(tree, found->parent))
                siblings->erase(std::remove(siblings->begin(), siblings->end(), gone),
                                siblings->end());
            treeData(tree).items.erase(gone);
        }
    }
    // Clears a selection that the notifications left on an item removed later in the loop.
    if (treeData(tree).selected && !itemOf(tree, treeData(tree).selected))
        treeData(tree).selected = nullptr;
    int shown = static_cast<int>(visibleItems(tree).size());
    // Keeps topIndex on a visible row. With 3 visible rows left and topIndex 5 it becomes 2; an
    // emptied tree gives 0.
    treeData(tree).topIndex = std::clamp(treeData(tree).topIndex, 0, std::max(0, shown - 1));
    InvalidateRect(tree, nullptr, TRUE);
    return TRUE;
}

LRESULT getItem(HWND tree, TVITEMA* info) {
    const TreeItem* item = info ? itemOf(tree, info->hItem) : nullptr;
    if (!item)
        return FALSE;
    // copyTextOut bounds the copy by cchTextMax.
    if (info->mask & TVIF_TEXT)
        copyTextOut(item->text, static_cast<WPARAM>(info->cchTextMax),
                    reinterpret_cast<LPARAM>(info->pszText));
    if (info->mask & TVIF_IMAGE)
        info->iImage = item->image;
    if (info->mask & TVIF_SELECTEDIMAGE)
        info->iSelectedImage = item->selectedImage;
    if (info->mask & TVIF_PARAM)
        info->lParam = item->data;
    // cChildren tells only whether children exist, as 0 or 1, never their number.
    if (info->mask & TVIF_CHILDREN)
        info->cChildren = item->children.empty() ? 0 : 1;
    if (info->mask & TVIF_STATE) {
        // TVIS_SELECTED is made from the tree's selection, since applyItem never stores it, and is
        // then cut to stateMask like the other bits.
        UINT state = item->state | (treeData(tree).selected == info->hItem ? TVIS_SELECTED : 0u);
        info->state = state & info->stateMask;
    }
    return TRUE;
}

LRESULT setItem(HWND tree, const TVITEMA* info) {
    TreeItem* item = info ? itemOf(tree, info->hItem) : nullptr;
    if (!item)
        return FALSE;
    applyItem(*item, *info);
    InvalidateRect(tree, nullptr, TRUE);
    return TRUE;
}

HTREEITEM nextItem(HWND tree, UINT relation, HTREEITEM item) {
    TreeViewData& data = treeData(tree);
    // Sibling at offset step within the item's parent list. An unknown item, or a step past either
    // end, yields null.
    auto neighbour = [&](int step) -> HTREEITEM {
        const TreeItem* found = itemOf(tree, item);
        if (!found)
            return nullptr;
        const std::vector<HTREEITEM>& siblings = *siblingsOf(tree, found->parent);
        auto at = std::find(siblings.begin(), siblings.end(), item) - siblings.begin() + step;
        return at >= 0 && at < static_cast<long>(siblings.size()) ? siblings[size_t(at)] : nullptr;
    };
    // Moves through the order of visibleItems. An item not in that list yields null instead of a
    // row counted from the start.
    auto visibleNeighbour = [&](int step) -> HTREEITEM {
        std::vector<HTREEITEM> shown = visibleItems(tree);
        auto at = std::find(shown.begin(), shown.end(), item) - shown.begin();
        if (at == static_cast<long>(shown.size()))
            return nullptr;
        at += step;
        return at >= 0 && at < static_cast<long>(shown.size()) ? shown[size_t(at)] : nullptr;
    };
    switch (relation) {
    case TVGN_ROOT:
        return data.roots.empty() ? nullptr : data.roots.front();
    case TVGN_NEXT:
        return neighbour(1);
    case TVGN_PREVIOUS:
        return neighbour(-1);
    case TVGN_PARENT: {
        const TreeItem* found = itemOf(tree, item);
        return found ? found->parent : nullptr;
    }
    case TVGN_CHILD: {
        // With a null or TVI_ROOT item this yields the first top-level item, because siblingsOf
        // treats both as the root.
        const std::vector<HTREEITEM>* children = siblingsOf(tree, item);
        return children && !children->empty() ? children->front() : nullptr;
    }
    case TVGN_CARET:
        return data.selected;
    case TVGN_FIRSTVISIBLE: {
        std::vector<HTREEITEM> shown = visibleItems(tree);
        // The first visible row is the one at topIndex in visibleItems, or null once topIndex runs
        // past the end.
        return size_t(data.topIndex) < shown.size() ? shown[size_t(data.topIndex)] : nullptr;
    }
    case TVGN_NEXTVISIBLE:
        return visibleNeighbour(1);
    case TVGN_PREVIOUSVISIBLE:
        return visibleNeighbour(-1);
    default:
        return nullptr;
    }
}

} // namespace

LRESULT treeViewProc(HWND tree, UINT message, WPARAM wParam, LPARAM lParam) {
    // treeview::handleInput sees every message first. When it claims one, its result is returned
    // and nothing below runs.
    if (LRESULT result = 0; treeview::handleInput(tree, message, wParam, lParam, result))
        return result;
    switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        NMHDR header{};
        notifyParent(tree, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS, &header);
        InvalidateRect(tree, nullptr, TRUE);
        return 0;
    }
    case WM_SETFONT:
        // The font handle is only stored and handed back by WM_GETFONT.
        treeData(tree).font = wParam;
        return 0;
    case WM_GETFONT:
        return static_cast<LRESULT>(treeData(tree).font);
    case TVM_INSERTITEMA:
        return insertItem(tree, reinterpret_cast<const TVINSERTSTRUCTA*>(lParam));
    case TVM_DELETEITEM:
        return deleteItem(tree, reinterpret_cast<HTREEITEM>(lParam));
    case TVM_GETITEMA:
        return getItem(tree, reinterpret_cast<TVITEMA*>(lParam));
    case TVM_SETITEMA:
        return setItem(tree, reinterpret_cast<const TVITEMA*>(lParam));
    case TVM_GETITEMSTATE: {
        TVITEMA info{};
        info.mask = TVIF_STATE;
        info.hItem = reinterpret_cast<HTREEITEM>(wParam);
        info.stateMask = static_cast<UINT>(lParam);
        // An unknown item yields 0 rather than an error.
        return getItem(tree, &info) ? static_cast<LRESULT>(info.state) : 0;
    }
    case TVM_GETCOUNT:
        return static_cast<LRESULT>(treeData(tree).items.size());
    case TVM_EXPAND:
        // & 3 keeps only the action bits (collapse, expand, toggle) of wParam for expand.
        return expand(tree, reinterpret_cast<HTREEITEM>(lParam), static_cast<UINT>(wParam) & 3);
    case TVM_GETNEXTITEM:
        return reinterpret_cast<LRESULT>(
            nextItem(tree, static_cast<UINT>(wParam), reinterpret_cast<HTREEITEM>(lParam)));
    case TVM_SELECTITEM:
        // Only caret selection is handled; any other relation returns FALSE.
        if (wParam != TVGN_CARET)
            return FALSE;
        return select(tree, reinterpret_cast<HTREEITEM>(lParam), TVC_UNKNOWN);
    case TVM_ENSUREVISIBLE:
        if (!itemOf(tree, reinterpret_cast<HTREEITEM>(lParam)))
            return FALSE;
        ensureVisible(tree, reinterpret_cast<HTREEITEM>(lParam));
        return TRUE;
    case TVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect)
            return FALSE;
        // The caller passes the item handle in the first bytes of the RECT buffer, and itemRect
        // then overwrites it with the rectangle. A nonzero wParam asks for the text part only.
        HTREEITEM item = *reinterpret_cast<HTREEITEM*>(rect);
        return itemOf(tree, item) && itemRect(tree, item, *rect, wParam != 0);
    }
    case TVM_HITTEST: {
        auto* info = reinterpret_cast<TVHITTESTINFO*>(lParam);
        if (!info)
            return 0;
        *info = hitTest(tree, info->pt);
        // hitTest replaces the whole struct. A handle is returned only for a hit on an item or its
        // button; other hits still leave their flags in info.
        return reinterpret_cast<LRESULT>(
            info->flags & (TVHT_ONITEM | TVHT_ONITEMBUTTON) ? info->hItem : nullptr);
    }
    case TVM_SETIMAGELIST:
    case TVM_GETIMAGELIST: {
        // TVSIL_STATE picks the state list, and any other wParam the normal list. Both messages
        // return the old list, but only TVM_SETIMAGELIST replaces it and repaints.
        HIMAGELIST& slot =
            wParam == TVSIL_STATE ? treeData(tree).stateImages : treeData(tree).normalImages;
        HIMAGELIST previous = slot;
        if (message == TVM_SETIMAGELIST) {
            slot = reinterpret_cast<HIMAGELIST>(lParam);
            InvalidateRect(tree, nullptr, TRUE);
        }
        return reinterpret_cast<LRESULT>(previous);
    }
    case TVM_GETITEMHEIGHT:
        return rowHeight(tree);
    case TVM_SETBKCOLOR: {
        COLORREF previous = treeData(tree).background;
        treeData(tree).background = static_cast<COLORREF>(lParam);
        InvalidateRect(tree, nullptr, TRUE);
        // Passing through int sign-extends, so a colour with the top bit set, such as 0xFFFFFFFF,
        // comes back as -1.
        return static_cast<LRESULT>(static_cast<int>(previous));
    }
    case TVM_GETBKCOLOR:
        return static_cast<LRESULT>(static_cast<int>(treeData(tree).background));
    case WM_VSCROLL: {
        TreeViewData& data = treeData(tree);
        // Index of the last visible row, 0 for an empty tree, as the upper bound of the clamp
        // below.
        int last = std::max(0, static_cast<int>(visibleItems(tree).size()) - 1);
        int code = LOWORD(wParam);
        // The thumb position is the unsigned high word, 0..65535, before clamping.
        if (code == SB_THUMBPOSITION || code == SB_THUMBTRACK)
            data.topIndex = HIWORD(wParam);
        else if (code == SB_LINEDOWN)
            ++data.topIndex;
        else if (code == SB_LINEUP)
            --data.topIndex;
        else if (code == SB_TOP)
            data.topIndex = 0;
        // SB_PAGEUP, SB_PAGEDOWN and SB_BOTTOM leave topIndex unchanged, and every code ends in
        // this clamp. For example, SB_LINEUP at topIndex 0 gives -1, which becomes 0.
        data.topIndex = std::clamp(data.topIndex, 0, last);
        InvalidateRect(tree, nullptr, TRUE);
        return 0;
    }
    case WM_ENABLE:
        // Drawn again in its new state: items grayed, or as they were.
        InvalidateRect(tree, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        paintControl(tree);
        return 0;
    default:
        return DefWindowProcA(tree, message, wParam, lParam);
    }
}

} // namespace win32
