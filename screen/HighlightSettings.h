// How picked objects are outlined in the page view: colour, line style and width. Read from the
// preferences at init and changed by the preferences dialog.
#pragma once

#include <windows.h>

#include <cstdint>

struct HighlightSettings {
    COLORREF crOutLineColor = RGB(0, 255, 0);
    int32_t nLineStyle = 0; // 0 solid; any other value dashed 3 on, 3 off
    int32_t nLineWidth = 1; // pixels
};

extern HighlightSettings g_HighlightPrefs;
