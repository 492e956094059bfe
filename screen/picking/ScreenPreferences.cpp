#include "ScreenPreferences.h"

#include "CIni.h"

#include <algorithm>

HighlightSettings g_HighlightPrefs;

namespace {

constexpr const char* kSection = "KelvostPreference";

std::string SettingsFile() {
    return GetScreenSettingsFolder() + "GlobalParams.ini";
}

BYTE ReadByte(const CIni& ini, const char* key, int defaultValue) {
    return static_cast<BYTE>(ini.ReadInt(kSection, key, defaultValue) & 0xFF);
}

// The dialog offers solid and dash, and widths of 1 to 6 pixels: a file value outside them is
// taken to the nearest one, so that the dialog shows it and its OK stores a valid one.
constexpr int32_t kLastLineStyle = 1;
constexpr int32_t kMinLineWidth = 1;
constexpr int32_t kMaxLineWidth = 6;

} // namespace

std::string GetScreenSettingsFolder() {
    const char* folder = "C:\\Kelvost\\";
    // An existing folder is no error.
    CreateDirectoryA(folder, nullptr);
    return folder;
}

bool LoadHighlightPrefs(HighlightSettings* prefs) {
    const std::string file = SettingsFile();
    const CIni ini(file.c_str());
    const BYTE blue = ReadByte(ini, "OutLineColorB", 0);
    const BYTE green = ReadByte(ini, "OutLineColorG", 255);
    const BYTE red = ReadByte(ini, "OutLineColorR", 0);
    prefs->crOutLineColor = RGB(red, green, blue);
    prefs->nLineStyle = std::min<int32_t>(ReadByte(ini, "nLineStyle", 0), kLastLineStyle);
    prefs->nLineWidth =
        std::clamp<int32_t>(ReadByte(ini, "nLineWidth", 1), kMinLineWidth, kMaxLineWidth);
    return true;
}

bool SaveHighlightPrefs(const HighlightSettings* prefs) {
    const std::string file = SettingsFile();
    const CIni ini(file.c_str());
    ini.WriteInt(kSection, "OutLineColorR", GetRValue(prefs->crOutLineColor));
    ini.WriteInt(kSection, "OutLineColorG", GetGValue(prefs->crOutLineColor));
    ini.WriteInt(kSection, "OutLineColorB", GetBValue(prefs->crOutLineColor));
    ini.WriteInt(kSection, "nLineStyle", prefs->nLineStyle);
    ini.WriteInt(kSection, "nLineWidth", prefs->nLineWidth);
    return true;
}
