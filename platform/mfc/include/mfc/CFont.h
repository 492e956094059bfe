// CFont: a font made with CreateFont's arguments.
#pragma once

#include "mfc/CGdiObject.h"

class CFont : public CGdiObject {
public:
    // Attach gives the new HFONT to the object, which deletes it later; a negative height asks for
    // character height in logical units, a positive one for cell height, and 0 for a default size.
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                    BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR face) {
        return Attach(::CreateFontA(height, width, escapement, orientation, weight, italic,
                                    underline, strikeOut, charSet, outPrecision, clipPrecision,
                                    quality, pitchAndFamily, face));
    }
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
    static CFont* FromHandle(HFONT font);
};
