/*
 * Loads bitmaps from the current resource module or creates them through GDI, then attaches each
 * new handle to the CBitmap.
 */
#include "mfc/CBitmap.h"

#include "TemporaryObjects.h"
#include "mfc/AfxFunctions.h"
#include "mfc/CDC.h"

BOOL CBitmap::LoadBitmap(UINT id) {
    return LoadBitmap(MAKEINTRESOURCEA(id));
}

// Attach refuses a null handle, so a missing resource answers FALSE.
BOOL CBitmap::LoadBitmap(LPCSTR name) {
    return Attach(::LoadBitmapA(AfxGetResourceHandle(), name));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    return Attach(::CreateCompatibleBitmap(dc ? dc->m_hDC : nullptr, width, height));
}

// Wraps the handle in a temporary object from the shared store.
CBitmap* CBitmap::FromHandle(HBITMAP bitmap) {
    return mfc::temporaryGdiObject<CBitmap>(bitmap);
}
