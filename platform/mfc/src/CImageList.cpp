/*
 * Wraps one HIMAGELIST. Create destroys any list already held before making a new one. Bitmaps go
 * to the ImageList functions by handle, and a null CBitmap pointer passes a null handle.
 */
#include "mfc/CImageList.h"

#include "mfc/AfxFunctions.h"
#include "mfc/CBitmap.h"

namespace {

HBITMAP handleOf(CBitmap* bitmap) {
    return bitmap ? static_cast<HBITMAP>(bitmap->m_hObject) : nullptr;
}

} // namespace

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
    DeleteImageList();
    m_hImageList = ImageList_Create(cx, cy, flags, initial, grow);
    return m_hImageList != nullptr;
}

// Cuts a bitmap strip into images cx pixels wide. For example, a 64 by 16 strip with cx 16 gives
// 16 by 16 images with initial room for 4. cx is checked to be positive before the division.
BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask) {
    CBitmap strip;
    BITMAP info{};
    if (!strip.LoadBitmap(bitmapId) || !strip.GetBitmap(&info) || cx <= 0)
        return FALSE;
    if (!Create(cx, info.bmHeight, ILC_COLOR24 | ILC_MASK, info.bmWidth / cx, grow))
        return FALSE;
    // ImageList_AddMasked answers the first new index, or -1 on failure; pixels of the mask colour
    // become transparent.
    return Add(&strip, mask) >= 0;
}

BOOL CImageList::DeleteImageList() {
    if (!m_hImageList)
        return FALSE;
    ImageList_Destroy(m_hImageList);
    m_hImageList = nullptr;
    return TRUE;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask) {
    return ImageList_AddMasked(m_hImageList, handleOf(bitmap), mask);
}

int CImageList::Add(CBitmap* bitmap, CBitmap* mask) {
    return ImageList_Add(m_hImageList, handleOf(bitmap), handleOf(mask));
}

BOOL CImageList::Replace(int index, CBitmap* bitmap, CBitmap* mask) {
    return ImageList_Replace(m_hImageList, index, handleOf(bitmap), handleOf(mask));
}
