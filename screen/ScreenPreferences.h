// The look of the outline that marks picked objects: colour, line style and width, for the
// whole run of the host.
#pragma once

#include <windows.h>

#include <cstdint>

struct HighlightSettings {
    COLORREF crOutLineColor = RGB(0, 255, 0);
    int32_t nLineStyle = 0; // 0 solid, any other value dashed 3/3
    int32_t nLineWidth = 1; // pixels
};

extern HighlightSettings g_HighlightPrefs;
