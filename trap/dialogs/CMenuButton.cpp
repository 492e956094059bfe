/*
 * Draws the button itself, as a pushed or raised frame with one Marlett glyph centred on it, and
 * pops a menu up at one of its corners. PreSubclassWindow forces the owner-draw style when a
 * control is attached, and SetOwnerDraw can switch it back to a plain push button. TrackMenu only
 * answers the chosen command, leaving its caller to act on it.
 */
#include "CMenuButton.h"

namespace {

const char* const kGlyphs[] = {"4", "6", "8", "9", "5", "3"};

} // namespace

void CMenuButton::PreSubclassWindow() {
    CButton::PreSubclassWindow();
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

void CMenuButton::SetOwnerDraw(bool ownerDraw) {
    ModifyStyle(BS_TYPEMASK, ownerDraw ? BS_OWNERDRAW : BS_PUSHBUTTON, SWP_FRAMECHANGED);
    Invalidate();
}

int32_t CMenuButton::TrackMenu(CMenu* menu) {
    RECT rect{};
    GetWindowRect(&rect);
    POINT corner{0, 0};
    switch (nPopupCorner) {
    case 0:
        corner = {rect.left, rect.top};
        break;
    case 1:
        corner = {rect.left, rect.bottom};
        break;
    case 2:
        corner = {rect.right, rect.top};
        break;
    case 3:
        corner = {rect.right, rect.bottom};
        break;
    default:
        break;
    }
    // TPM_RETURNCMD makes the call answer the command identifier, and TPM_NONOTIFY keeps it from
    // sending notifications to the button.
    return menu->TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, corner.x, corner.y, this);
}

void CMenuButton::DrawItem(LPDRAWITEMSTRUCT item) {
    CDC* dc = CDC::FromHandle(item->hDC);
    CFont font;
    font.CreateFont(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, FF_SWISS, "Marlett");
    CFont* oldFont = dc->SelectObject(&font);
    // The extent of "4" is used to centre every glyph, so each glyph is placed as if it were that
    // size.
    const CSize glyphSize = dc->GetTextExtent("4", 1);

    RECT frame = item->rcItem;
    const bool pushed = (item->itemState & ODS_SELECTED) != 0;
    dc->DrawFrameControl(&frame, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));

    // An out-of-range nArrowGlyph draws glyph 0 instead of reading past the table.
    const int glyph = nArrowGlyph >= 0 && nArrowGlyph < 6 ? nArrowGlyph : 0;
    // Example: a frame from 0 to 20 and a glyph 8 wide give x = 6.
    int x = (frame.left + frame.right - glyphSize.cx) / 2;
    int y = (frame.top + frame.bottom - glyphSize.cy) / 2;
    // While pressed, the glyph shifts one pixel right and down along with the frame.
    if (pushed) {
        ++x;
        ++y;
    }
    dc->SetBkMode(TRANSPARENT);
    dc->TextOut(x, y, kGlyphs[glyph], 1);

    // The focus rectangle, 3 pixels inside the frame, appears only while the button has focus and
    // bDrawFocusRect is non-zero.
    if ((item->itemState & ODS_FOCUS) != 0 && bDrawFocusRect) {
        RECT focus = frame;
        InflateRect(&focus, -3, -3);
        dc->DrawFocusRect(&focus);
    }
    dc->SelectObject(oldFont);
}
