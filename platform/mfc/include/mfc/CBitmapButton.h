// CBitmapButton: an owner-drawn push button painted from up to four named or numbered bitmaps
// of the resource module: normal, selected (pushed), focused and disabled.
#pragma once

#include "mfc/CBitmap.h"
#include "mfc/CButton.h"

class CBitmapButton : public CButton {
public:
    // FALSE when the normal bitmap is missing; the others are optional.
    BOOL LoadBitmaps(LPCSTR normal, LPCSTR selected = nullptr, LPCSTR focused = nullptr,
                     LPCSTR disabled = nullptr);
    BOOL LoadBitmaps(UINT normal, UINT selected = 0, UINT focused = 0, UINT disabled = 0);
    // Sizes the button to its normal bitmap.
    void SizeToContent();
    void DrawItem(LPDRAWITEMSTRUCT item) override;

    CBitmap m_bitmap;
    CBitmap m_bitmapSel;
    CBitmap m_bitmapFocus;
    CBitmap m_bitmapDisabled;

protected:
    void PreSubclassWindow() override;
};
