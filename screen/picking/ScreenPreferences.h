// The look of the outline that marks picked objects, kept in the plug-in's own INI file: read at
// init, written at unload.
#pragma once

#include <windows.h>

#include <string>

struct HighlightSettings {
    COLORREF crOutLineColor = RGB(0, 255, 0);
    int32_t nLineStyle = 0; // 0 solid, any other value dashed 3/3
    int32_t nLineWidth = 1; // pixels
};

extern HighlightSettings g_HighlightPrefs;

// "C:\Kelvost\", made first when it is missing.
std::string GetScreenSettingsFolder();
// Reads the five values (each cut to its low 8 bits, the style and width then taken into the
// dialog's ranges); missing ones keep their defaults.
bool LoadHighlightPrefs(HighlightSettings* prefs);
bool SaveHighlightPrefs(const HighlightSettings* prefs);
