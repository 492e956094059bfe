/*
 * A button drawn from up to four bitmaps, one per state, loaded by resource name or id. The window
 * is made owner-draw before it is taken over. DrawItem copies the chosen bitmap unscaled to the
 * item's top-left corner.
 */
#include "mfc/CBitmapButton.h"

#include "win32/WinGeometry.h"

namespace {

// Deletes the previous bitmap first, so a null name leaves the slot empty instead of keeping an
// old image.
void load(CBitmap& bitmap, LPCSTR name) {
    bitmap.DeleteObject();
    if (name)
        bitmap.LoadBitmap(name);
}

} // namespace

BOOL CBitmapButton::LoadBitmaps(LPCSTR normal, LPCSTR selected, LPCSTR focused, LPCSTR disabled) {
    load(m_bitmap, normal);
    load(m_bitmapSel, selected);
    load(m_bitmapFocus, focused);
    load(m_bitmapDisabled, disabled);
    // Only the normal bitmap is required; the other three may stay empty.
    return m_bitmap.m_hObject != nullptr;
}

BOOL CBitmapButton::LoadBitmaps(UINT normal, UINT selected, UINT focused, UINT disabled) {
    // Id 0 means no bitmap for that state.
    auto name = [](UINT id) { return id ? MAKEINTRESOURCEA(id) : nullptr; };
    return LoadBitmaps(name(normal), name(selected), name(focused), name(disabled));
}

// Only the BS_TYPEMASK bits are replaced, so every other style bit survives.
void CBitmapButton::PreSubclassWindow() {
    // Bitmap buttons always draw themselves.
    if ((GetStyle() & BS_TYPEMASK) != BS_OWNERDRAW)
        ::SetWindowLongA(m_hWnd, GWL_STYLE,
                         static_cast<LONG>((GetStyle() & ~BS_TYPEMASK) | BS_OWNERDRAW));
}

// Resizes to the normal bitmap without moving or reordering the window; nothing happens when no
// normal bitmap is loaded.
void CBitmapButton::SizeToContent() {
    BITMAP info{};
    if (m_bitmap.GetBitmap(&info))
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, info.bmWidth, info.bmHeight,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT item) {
    // The state's own bitmap when there is one, else the normal one.
    CBitmap* shown = &m_bitmap;
    // Order of precedence is selected, then focused, then disabled. For example, a pressed and
    // focused button shows the selected bitmap when one is loaded.
    if ((item->itemState & ODS_SELECTED) && m_bitmapSel.m_hObject)
        shown = &m_bitmapSel;
    else if ((item->itemState & ODS_FOCUS) && m_bitmapFocus.m_hObject)
        shown = &m_bitmapFocus;
    else if ((item->itemState & ODS_DISABLED) && m_bitmapDisabled.m_hObject)
        shown = &m_bitmapDisabled;
    BITMAP info{};
    if (!shown->m_hObject || !shown->GetBitmap(&info))
        return;
    // BitBlt needs the bitmap selected into a memory context; the old object is selected back
    // before that context is deleted.
    HDC memory = ::CreateCompatibleDC(item->hDC);
    HGDIOBJ old = ::SelectObject(memory, shown->m_hObject);
    ::BitBlt(item->hDC, item->rcItem.left, item->rcItem.top, info.bmWidth, info.bmHeight, memory, 0,
             0, SRCCOPY);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
}
