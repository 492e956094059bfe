/*
 * Reads and writes the outline look in an ini file inside a fixed folder, creating that folder
 * each time its path is asked for. The load defaults match the struct's own initial values: green,
 * solid, width 1. Neither function touches g_HighlightPrefs itself; the caller passes the struct.
 */
#include "ScreenPreferences.h"

#include "CIni.h"

HighlightSettings g_HighlightPrefs;

namespace {

constexpr const char* kSection = "KelvostPreference";

std::string SettingsFile() {
    return GetScreenSettingsFolder() + "GlobalParams.ini";
}

BYTE ReadByte(const CIni& ini, const char* key, int defaultValue) {
    // Only the low 8 bits of the stored integer are kept, so 300 reads as 44 and -1 as 255. This
    // also limits the line style and width to 0–255.
    return static_cast<BYTE>(ini.ReadInt(kSection, key, defaultValue) & 0xFF);
}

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
    prefs->nLineStyle = ReadByte(ini, "nLineStyle", 0);
    prefs->nLineWidth = ReadByte(ini, "nLineWidth", 1);
    // Always answers true; a failed read is never reported.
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
    // Always answers true, whatever the writes did.
    return true;
}
