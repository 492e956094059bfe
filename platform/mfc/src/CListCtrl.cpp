/*
 * Wraps list-view messages in MFC-style methods, each filling an LVCOLUMNA, LVITEMA, RECT or
 * hit-test structure and sending it through send. Rows are addressed by index, item text comes
 * back as CString, checkboxes are state images, and selection iteration encodes rows as POSITION
 * values. The header control is handed out as a cached temporary CHeaderCtrl.
 */
#include "mfc/CListCtrl.h"

#include "ItemText.h"
#include "TemporaryObjects.h"
#include "mfc/CImageList.h"

#include <memory>

int CListCtrl::InsertColumn(int column, LPCSTR heading, int format, int width, int subItem) {
    LVCOLUMNA info{};
    info.mask = LVCF_TEXT | LVCF_FMT;
    info.fmt = format;
    info.pszText = const_cast<LPSTR>(heading);
    // A negative width or subitem leaves that field out of the mask, so the control keeps its own
    // value for it.
    if (width >= 0) {
        info.mask |= LVCF_WIDTH;
        info.cx = width;
    }
    if (subItem >= 0) {
        info.mask |= LVCF_SUBITEM;
        info.iSubItem = subItem;
    }
    return static_cast<int>(send(LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&info)));
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
    // One header object per header window, kept while the window lives (see TemporaryObjects).
    static mfc::TemporaryObjects<HWND, CHeaderCtrl, mfc::WindowLives> headers;
    auto header = reinterpret_cast<HWND>(send(LVM_GETHEADER, 0, 0));
    CHeaderCtrl* object = headers.get(header, [] { return std::make_unique<CHeaderCtrl>(); });
    // get returns null only for a null header handle; the handle is set on every call because the
    // cached object may have been made for it earlier.
    if (object)
        object->m_hWnd = header;
    return object;
}

CImageList* CListCtrl::SetImageList(CImageList* images, int kind) {
    send(LVM_SETIMAGELIST, kind, reinterpret_cast<LPARAM>(images ? images->m_hImageList : nullptr));
    // The framework answers its own object for the previous list; no plug-in reads it.
    return nullptr;
}

int CListCtrl::InsertItem(int row, LPCSTR text) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = const_cast<LPSTR>(text);
    return InsertItem(&item);
}

int CListCtrl::InsertItem(int row, LPCSTR text, int image) {
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = row;
    item.pszText = const_cast<LPSTR>(text);
    item.iImage = image;
    return InsertItem(&item);
}

// LVM_SETITEMTEXTA reads only iSubItem and pszText, so no mask or iItem is set; the row travels in
// wParam.
BOOL CListCtrl::SetItemText(int row, int column, LPCSTR text) {
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = const_cast<LPSTR>(text);
    return static_cast<BOOL>(send(LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item)));
}

CString CListCtrl::GetItemText(int row, int column) const {
    // The text is read in growing buffers until it fits.
    for (int size = 256;; size *= 2) {
        std::string buffer(static_cast<size_t>(size), '\0');
        LVITEMA item{};
        item.iSubItem = column;
        item.pszText = buffer.data();
        item.cchTextMax = size;
        auto length =
            static_cast<int>(send(LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item)));
        // The returned length is the count copied, so size - 1 means the text may have been cut.
        // Example: a 300-character text gives 255 at size 256, so the loop retries at 512 and
        // returns at 300.
        if (length < size - 1)
            return mfc::itemText(length, [&](char* out) { buffer.copy(out, size_t(length)); });
    }
}

BOOL CListCtrl::SetItemData(int row, DWORD_PTR data) {
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    item.lParam = static_cast<LPARAM>(data);
    return SetItem(&item);
}

DWORD_PTR CListCtrl::GetItemData(int row) const {
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

BOOL CListCtrl::SetItemState(int row, UINT state, UINT mask) {
    LVITEMA item{};
    item.state = state;
    item.stateMask = mask;
    return static_cast<BOOL>(send(LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item)));
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    int row = GetNextItem(-1, LVNI_SELECTED);
    // Row r is stored as r + 1, so no selection (-1) gives a null POSITION that ends the caller's
    // loop.
    return reinterpret_cast<POSITION>(static_cast<intptr_t>(row + 1));
}

// Returns the row the position names and advances it: with rows 2 and 5 selected, position 3
// yields 2 and becomes 6, then 6 yields 5 and becomes 0.
int CListCtrl::GetNextSelectedItem(POSITION& position) const {
    int row = static_cast<int>(reinterpret_cast<intptr_t>(position)) - 1;
    int next = GetNextItem(row, LVNI_SELECTED);
    position = reinterpret_cast<POSITION>(static_cast<intptr_t>(next + 1));
    return row;
}

BOOL CListCtrl::SetCheck(int row, BOOL check) {
    // State image 2 shows the tick and 1 the empty box; INDEXTOSTATEIMAGEMASK places the index in
    // bits 12 and up.
    return SetItemState(row, INDEXTOSTATEIMAGEMASK(check ? 2u : 1u), LVIS_STATEIMAGEMASK);
}

BOOL CListCtrl::GetCheck(int row) const {
    // The state image less one: 0 unticked, 1 ticked, -1 without a box.
    return static_cast<BOOL>((GetItemState(row, LVIS_STATEIMAGEMASK) >> 12) - 1);
}

int CListCtrl::HitTest(POINT point, UINT* flags) const {
    LVHITTESTINFO info{};
    info.pt = point;
    int row = HitTest(&info);
    if (flags)
        *flags = info.flags;
    return row;
}

BOOL CListCtrl::GetItemRect(int row, LPRECT rect, UINT code) const {
    if (!rect)
        return FALSE;
    // LVM_GETITEMRECT takes the rectangle kind in left on input and overwrites it.
    rect->left = static_cast<LONG>(code);
    return static_cast<BOOL>(send(LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(rect)));
}

BOOL CListCtrl::GetSubItemRect(int row, int column, int code, RECT& rect) const {
    // LVM_GETSUBITEMRECT reads the subitem from top and the kind from left.
    rect.top = column;
    rect.left = code;
    return static_cast<BOOL>(send(LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&rect)));
}
