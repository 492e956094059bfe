// What a tree view keeps: its items by handle with their parents and children in order, the
// selection, and the geometry and changes that its messages and input share.
#pragma once

#include "ControlSupport.h"

#include "win32/WinTreeView.h"

#include <map>
#include <string>
#include <vector>

namespace win32 {

struct TreeItem {
    std::string text;
    int image = 0;
    int selectedImage = 0;
    UINT state = 0; // TVIS_EXPANDED; the selection is kept by the tree
    LPARAM data = 0;
    HTREEITEM parent = nullptr; // null for a root item
    std::vector<HTREEITEM> children;
};

struct TreeViewData : ControlData {
    std::map<HTREEITEM, TreeItem> items;
    std::vector<HTREEITEM> roots;
    HTREEITEM selected = nullptr;
    HIMAGELIST normalImages = nullptr;
    HIMAGELIST stateImages = nullptr;
    COLORREF background = static_cast<COLORREF>(-1); // -1: the system colour
    int topIndex = 0;                                // first visible row shown
    WPARAM font = 0;
    HTREEITEM clicked = nullptr; // the item of a mouse-down whose NM_CLICK waits
    bool clickWaiting = false;
};

inline TreeViewData& treeData(HWND tree) {
    return dataOf<TreeViewData>(tree);
}

namespace treeview {

constexpr int indent = 19;

TreeItem* itemOf(HWND tree, HTREEITEM item);
// The items shown, in order: roots and the children of expanded items.
std::vector<HTREEITEM> visibleItems(HWND tree);
int rowHeight(HWND tree);
// The depth of the item counted in indents (root items at 1 with TVS_LINESATROOT, else 0).
int levelOf(HWND tree, HTREEITEM item);
// The row's whole width, and its label alone; false when the item is not shown.
bool itemRect(HWND tree, HTREEITEM item, RECT& rect, bool labelOnly);
TVHITTESTINFO hitTest(HWND tree, POINT point);

// TVGN_CARET selection with TVN_SELCHANGING (a TRUE answer refuses) and TVN_SELCHANGED;
// nothing is sent when the item is already selected. False when refused.
bool select(HWND tree, HTREEITEM item, UINT action);
// TVN_ITEMEXPANDING (a TRUE answer refuses) and TVN_ITEMEXPANDED around the change; false when
// nothing changed. A collapse that hides the selection moves it to the item.
bool expand(HWND tree, HTREEITEM item, UINT code);
void ensureVisible(HWND tree, HTREEITEM item);

bool handleInput(HWND tree, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

} // namespace treeview
} // namespace win32
