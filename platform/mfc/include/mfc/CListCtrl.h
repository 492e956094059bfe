// CListCtrl: a list view's messages as methods, and its header's column count.
#pragma once

#include "mfc/CWnd.h"

class CImageList;

// POSITION walks the selected rows: index + 1, null at the end.
typedef struct PositionTag* POSITION;

// The column header of a report-view list, reached through GetHeaderCtrl; its item count is the
// number of columns.
class CHeaderCtrl : public CWnd {
public:
    int GetItemCount() const {
        return static_cast<int>(::SendMessageA(m_hWnd, HDM_GETITEMCOUNT, 0, 0));
    }
};

// A list view of WC_LISTVIEWA; unlike the list and combo boxes, send keeps the full LRESULT, so
// results such as the image list handle keep their full width.
class CListCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CWnd::Create(WC_LISTVIEWA, "", style, rect, parent, id);
    }
    // wParam 0 means every extended style bit is affected, so the call replaces the whole set; it
    // answers the previous set.
    DWORD SetExtendedStyle(DWORD style) {
        return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LPARAM(style)));
    }
    DWORD GetExtendedStyle() const {
        return static_cast<DWORD>(send(LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    }
    int InsertColumn(int column, LPCSTR heading, int format = LVCFMT_LEFT, int width = -1,
                     int subItem = -1);
    BOOL DeleteColumn(int column) { return static_cast<BOOL>(send(LVM_DELETECOLUMN, column, 0)); }
    int GetColumnWidth(int column) const {
        return static_cast<int>(send(LVM_GETCOLUMNWIDTH, column, 0));
    }
    // The width goes in the low word, packed the same way ListView_SetColumnWidth packs it;
    // LVSCW_AUTOSIZE (-1) and LVSCW_AUTOSIZE_USEHEADER (-2) size the column to its content.
    BOOL SetColumnWidth(int column, int width) {
        return static_cast<BOOL>(send(LVM_SETCOLUMNWIDTH, column, MAKELPARAM(width, 0)));
    }
    CHeaderCtrl* GetHeaderCtrl() const;
    CImageList* SetImageList(CImageList* images, int kind);
    // Kind is LVSIL_NORMAL, LVSIL_SMALL or LVSIL_STATE.
    HIMAGELIST GetImageList(int kind) const {
        return reinterpret_cast<HIMAGELIST>(send(LVM_GETIMAGELIST, kind, 0));
    }

    int InsertItem(int row, LPCSTR text);
    int InsertItem(int row, LPCSTR text, int image);
    // Answers the new row's index or -1; iSubItem must be 0, and subitems are set afterwards with
    // SetItem.
    int InsertItem(const LVITEMA* item) {
        return static_cast<int>(send(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(item)));
    }
    BOOL SetItem(const LVITEMA* item) {
        return static_cast<BOOL>(send(LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(item)));
    }
    BOOL GetItem(LVITEMA* item) const {
        return static_cast<BOOL>(send(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(item)));
    }
    BOOL SetItemText(int row, int column, LPCSTR text);
    CString GetItemText(int row, int column) const;
    BOOL SetItemData(int row, DWORD_PTR data);
    DWORD_PTR GetItemData(int row) const;
    BOOL DeleteItem(int row) { return static_cast<BOOL>(send(LVM_DELETEITEM, row, 0)); }
    BOOL DeleteAllItems() { return static_cast<BOOL>(send(LVM_DELETEALLITEMS, 0, 0)); }
    int GetItemCount() const { return static_cast<int>(send(LVM_GETITEMCOUNT, 0, 0)); }

    BOOL SetItemState(int row, UINT state, UINT mask);
    // Only the bits in mask are reported, so mask LVIS_SELECTED answers LVIS_SELECTED or 0.
    UINT GetItemState(int row, UINT mask) const {
        return static_cast<UINT>(send(LVM_GETITEMSTATE, row, static_cast<LPARAM>(mask)));
    }
    UINT GetSelectedCount() const { return static_cast<UINT>(send(LVM_GETSELECTEDCOUNT, 0, 0)); }
    // Start -1 looks from the first row; with flags LVNI_SELECTED it finds the next selected row
    // after start, or -1 when there is none.
    int GetNextItem(int start, int flags) const {
        return static_cast<int>(send(LVM_GETNEXTITEM, start, flags));
    }
    // Take this position, then call GetNextSelectedItem until the position is null; with rows 2
    // and 5 selected the positions run 3, 6, then null.
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& position) const;
    BOOL SetCheck(int row, BOOL check = TRUE);
    BOOL GetCheck(int row) const;
    int FindItem(LVFINDINFOA* find, int start = -1) const {
        return static_cast<int>(send(LVM_FINDITEMA, start, reinterpret_cast<LPARAM>(find)));
    }
    // Only marks the rows for repainting; they are drawn on the next WM_PAINT.
    BOOL RedrawItems(int first, int last) {
        return static_cast<BOOL>(send(LVM_REDRAWITEMS, first, last));
    }
    BOOL EnsureVisible(int row, BOOL partialOk) {
        return static_cast<BOOL>(send(LVM_ENSUREVISIBLE, row, partialOk));
    }
    int HitTest(POINT point, UINT* flags = nullptr) const;
    int HitTest(LVHITTESTINFO* info) const {
        return static_cast<int>(send(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
    }
    // Info's pt is in client coordinates; answers the row or -1 and fills iSubItem with the column
    // that was hit.
    int SubItemHitTest(LVHITTESTINFO* info) {
        return static_cast<int>(send(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(info)));
    }
    int GetTopIndex() const { return static_cast<int>(send(LVM_GETTOPINDEX, 0, 0)); }
    int GetCountPerPage() const { return static_cast<int>(send(LVM_GETCOUNTPERPAGE, 0, 0)); }
    BOOL GetItemRect(int row, LPRECT rect, UINT code) const;
    BOOL GetSubItemRect(int row, int column, int code, RECT& rect) const;
    // cx goes in wParam and cy in lParam, both in pixels.
    BOOL Scroll(SIZE size) { return static_cast<BOOL>(send(LVM_SCROLL, size.cx, size.cy)); }

private:
    LRESULT send(UINT message, int wParam, LPARAM lParam) const {
        return ::SendMessageA(m_hWnd, message, static_cast<WPARAM>(wParam), lParam);
    }
};
