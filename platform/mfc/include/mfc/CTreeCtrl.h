// CTreeCtrl: a tree view's messages as methods.
#pragma once

#include "mfc/CWnd.h"

class CImageList;

// Each method sends one TVM_ message to m_hWnd and casts the reply. All navigation helpers go
// through GetNextItem with a TVGN_ relation code.
class CTreeCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CWnd::Create(WC_TREEVIEWA, "", style, rect, parent, id);
    }
    HTREEITEM InsertItem(LPCSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(LPCSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    BOOL DeleteItem(HTREEITEM item) {
        return static_cast<BOOL>(send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)));
    }
    // Deleting TVI_ROOT removes every item in the tree.
    BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }
    UINT GetCount() const { return static_cast<UINT>(send(TVM_GETCOUNT, 0, 0)); }

    HTREEITEM GetNextItem(HTREEITEM item, UINT relation) const {
        return reinterpret_cast<HTREEITEM>(
            send(TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
    }
    // Root and selection queries have no starting item, so null goes in lParam.
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
    HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    // Tests for an actual first child, so an item with no inserted children answers FALSE.
    BOOL ItemHasChildren(HTREEITEM item) const { return GetChildItem(item) != nullptr; }
    // TVGN_CARET: the item becomes the selection (null clears it), with its notifications.
    BOOL SelectItem(HTREEITEM item) {
        return static_cast<BOOL>(send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item)));
    }
    // code is a TVE_ value such as TVE_EXPAND, TVE_COLLAPSE or TVE_TOGGLE.
    BOOL Expand(HTREEITEM item, UINT code) {
        return static_cast<BOOL>(send(TVM_EXPAND, code, reinterpret_cast<LPARAM>(item)));
    }

    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, LPCSTR text);
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    // mask picks which TVIS_ state bits come back. Here the item handle travels in wParam, unlike
    // most tree messages.
    UINT GetItemState(HTREEITEM item, UINT mask) const {
        return static_cast<UINT>(send(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), mask));
    }
    BOOL GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const;
    HTREEITEM HitTest(POINT point, UINT* flags = nullptr) const;

    // Answers the previous background colour; passing -1 restores the system default.
    COLORREF SetBkColor(COLORREF color) {
        return static_cast<COLORREF>(send(TVM_SETBKCOLOR, 0, static_cast<LPARAM>(color)));
    }
    COLORREF GetBkColor() const { return static_cast<COLORREF>(send(TVM_GETBKCOLOR, 0, 0)); }
    // Answers null: the framework's object for the previous list is not kept.
    CImageList* SetImageList(CImageList* images, int kind);
    // kind is TVSIL_NORMAL or TVSIL_STATE. The raw handle is returned because no CImageList object
    // is kept for it.
    HIMAGELIST GetImageList(int kind) const {
        return reinterpret_cast<HIMAGELIST>(send(TVM_GETIMAGELIST, kind, 0));
    }

private:
    // wParam is a full WPARAM here so item handles fit in it.
    LRESULT send(UINT message, WPARAM wParam, LPARAM lParam) const {
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    }
};
