/*
 * Wraps tree-view messages, each filling a TVINSERTSTRUCTA, TVITEMA or TVHITTESTINFO for one item
 * handle and sending it through send. Reads and writes set TVIF_HANDLE so the control takes the
 * item from hItem; text is read back in growing buffers, and SetImageList always answers null.
 */
#include "mfc/CTreeCtrl.h"

#include "mfc/CImageList.h"

#include <string>

HTREEITEM CTreeCtrl::InsertItem(LPCSTR text, int image, int selectedImage, HTREEITEM parent,
                                HTREEITEM after) {
    // parent and after are passed as given, so the control's own TVI_ROOT and TVI_LAST values work
    // here; a null result means no item was inserted.
    TVINSERTSTRUCTA insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<LPSTR>(text);
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage;
    return reinterpret_cast<HTREEITEM>(send(TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

HTREEITEM CTreeCtrl::InsertItem(LPCSTR text, HTREEITEM parent, HTREEITEM after) {
    TVINSERTSTRUCTA insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<LPSTR>(text);
    return reinterpret_cast<HTREEITEM>(send(TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
    // Read in growing buffers until the text fits.
    for (int size = 256;; size *= 2) {
        std::string buffer(static_cast<size_t>(size), '\0');
        TVITEMA info{};
        info.mask = TVIF_TEXT | TVIF_HANDLE;
        info.hItem = item;
        info.pszText = buffer.data();
        info.cchTextMax = size;
        // A failed read ends the loop with the empty text instead of retrying.
        if (!send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&info)))
            return CString();
        // The length is found by the first NUL, since TVM_GETITEMA returns only success. Example:
        // a 300-character text fills 255 bytes at size 256, so the loop retries at 512.
        size_t length = buffer.find('\0');
        if (length < static_cast<size_t>(size) - 1)
            return CString(buffer.substr(0, length));
    }
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCSTR text) {
    TVITEMA info{};
    info.mask = TVIF_TEXT | TVIF_HANDLE;
    info.hItem = item;
    info.pszText = const_cast<LPSTR>(text);
    return static_cast<BOOL>(send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&info)));
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
    TVITEMA info{};
    info.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    info.hItem = item;
    // On failure image and selectedImage are left as they were.
    if (!send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&info)))
        return FALSE;
    image = info.iImage;
    selectedImage = info.iSelectedImage;
    return TRUE;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    TVITEMA info{};
    info.mask = TVIF_PARAM | TVIF_HANDLE;
    info.hItem = item;
    info.lParam = static_cast<LPARAM>(data);
    return static_cast<BOOL>(send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&info)));
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    TVITEMA info{};
    info.mask = TVIF_PARAM | TVIF_HANDLE;
    info.hItem = item;
    // A failed read gives 0, the same as stored data 0.
    return send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&info))
               ? static_cast<DWORD_PTR>(info.lParam)
               : 0;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const {
    // TVM_GETITEMRECT reads the item handle from the rectangle's first bytes and overwrites them
    // with the result.
    if (!rect)
        return FALSE;
    *reinterpret_cast<HTREEITEM*>(rect) = item;
    return static_cast<BOOL>(send(TVM_GETITEMRECT, textOnly, reinterpret_cast<LPARAM>(rect)));
}

HTREEITEM CTreeCtrl::HitTest(POINT point, UINT* flags) const {
    TVHITTESTINFO info{};
    info.pt = point;
    auto item = reinterpret_cast<HTREEITEM>(send(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    if (flags)
        *flags = info.flags;
    return item;
}

CImageList* CTreeCtrl::SetImageList(CImageList* images, int kind) {
    send(TVM_SETIMAGELIST, static_cast<WPARAM>(kind),
         reinterpret_cast<LPARAM>(images ? images->m_hImageList : nullptr));
    return nullptr;
}
