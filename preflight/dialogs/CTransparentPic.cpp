#include "CTransparentPic.h"

namespace {

constexpr COLORREF TransparentColour = RGB(255, 255, 255);

} // namespace

CTransparentPic::CTransparentPic() {
    // Nothing is erased: the static's own painting lays the background.
    OnMessage(WM_ERASEBKGND, [](WPARAM, LPARAM) -> LRESULT { return TRUE; });
}

void CTransparentPic::SetBitmap(UINT bitmapId) {
    if (m_hWnd)
        ModifyStyle(SS_BITMAP | SS_ICON, 0);
    const bool changed = bitmapId != nBitmapId;
    nBitmapId = bitmapId;
    if (changed && m_hWnd)
        Invalidate();
}

void CTransparentPic::OnPaint() {
    Default();
    CClientDC dc(this);
    // Painting runs from the message loop, outside any module-state guard: the bitmap comes from
    // the plug-in's own module.
    HBITMAP bitmap = ::LoadBitmapA(AfxGetStaticModuleState()->m_hCurrentResourceHandle,
                                   MAKEINTRESOURCEA(nBitmapId));
    if (!bitmap) {
        dc.TextOut(1, 1, "ERROR!", 6);
        return;
    }
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    HGDIOBJ previous = memory.SelectObject(bitmap);
    BITMAP size{};
    ::GetObjectA(bitmap, sizeof size, &size);
    dc.TransparentBlt(0, 0, size.bmWidth, size.bmHeight, &memory, 0, 0, size.bmWidth, size.bmHeight,
                      TransparentColour);
    memory.SelectObject(previous);
    memory.DeleteDC();
    ::DeleteObject(bitmap);
}
