// A push button that pops up a menu under itself and answers the command chosen. Owner-drawn,
// it shows an arrow glyph of the "Marlett" font instead of its caption.
#pragma once

#include <afxwin.h>

#include <cstdint>

class CMenuButton : public CButton {
public:
    CMenuButton() = default;

    // Adds (true) or removes (false) the owner-drawn style and redraws the frame.
    void SetOwnerDraw(bool ownerDraw);
    // Pops the menu up at the corner nPopupCorner of the button (0 top-left, 1 bottom-left,
    // 2 top-right, 3 bottom-right, else the screen origin); answers the command chosen without
    // sending it, 0 when the menu is dismissed.
    virtual int32_t TrackMenu(CMenu* menu);

    void PreSubclassWindow() override;
    void DrawItem(LPDRAWITEMSTRUCT item) override;

    int32_t nArrowGlyph = 0; // 0 "4", 1 "6", 2 "8", 3 "9", 4 "5", 5 "3" in "Marlett"
    int32_t nPopupCorner = 1;
    int32_t bDrawFocusRect = 1;
};
