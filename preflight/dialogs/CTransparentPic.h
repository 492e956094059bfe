// A picture control that paints a bitmap of the plug-in's resources with white as the transparent
// colour, so the picture stands on the dialog's own background (the severity icons).
#pragma once

#include <afxwin.h>

class CTransparentPic : public CStatic {
public:
    CTransparentPic();

    // Paints the bitmap of this resource id from now on. The static's own picture styles are
    // taken away, so the control paints only what this class draws over it.
    void SetBitmap(UINT bitmapId);

    UINT nBitmapId = 0;

protected:
    void OnPaint() override;
};
