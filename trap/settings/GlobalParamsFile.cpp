/*
 * Loads and stores the plug-in's global preferences and view switches in one INI file in the
 * settings folder. Reading starts from default-constructed records and takes each key's value, or
 * that record's default when the key is absent. The show flags are read into a local record and
 * assigned at the end, so the caller's record changes in one step. Writing follows the same key
 * order: each colour is split into three decimal channel keys, and the view flags are walked by
 * the same visitor the reader uses.
 */
#include "GlobalParamsFile.h"

#include "CIni.h"
#include "TrapIniValues.h"
#include "TrapSettingsFolder.h"

namespace {

constexpr const char* kPrefs = "TrapPreferences";
constexpr const char* kShow = "ShowParamSet";

// The three key names of one colour, in R, G, B order.
struct ColorKeys {
    const char* r;
    const char* g;
    const char* b;
};
constexpr ColorKeys kGlobalZoneColorKeys{"GlobalZoneColorR", "GlobalZoneColorG",
                                         "GlobalZoneColorB"};
constexpr ColorKeys kZoneColorKeys{"ZoneColorR", "ZoneColorG", "ZoneColorB"};
constexpr ColorKeys kHighlightsColorKeys{"HighlightsColorR", "HighlightsColorG",
                                         "HighlightsColorB"};

// Each channel keeps the low 8 bits of what the file holds.
uint32_t ReadColor(const CIni& ini, const ColorKeys& keys, uint32_t fallback) {
    // Red is the lowest byte. Because >> binds tighter than &, each shift happens before the mask.
    // For example, a fallback of 0x00FF8040 gives R 64, G 128 and B 255.
    const UINT r = ini.ReadUInt(kPrefs, keys.r, fallback & 0xFF, 10);
    const UINT g = ini.ReadUInt(kPrefs, keys.g, fallback >> 8 & 0xFF, 10);
    const UINT b = ini.ReadUInt(kPrefs, keys.b, fallback >> 16 & 0xFF, 10);
    return MakeTrapColor(r, g, b);
}

// The inverse of ReadColor: the same byte order, written as decimal numbers.
void WriteColor(const CIni& ini, const ColorKeys& keys, uint32_t color) {
    ini.WriteUInt(kPrefs, keys.r, color & 0xFF, 10);
    ini.WriteUInt(kPrefs, keys.g, color >> 8 & 0xFF, 10);
    ini.WriteUInt(kPrefs, keys.b, color >> 16 & 0xFF, 10);
}

// The view switches in file order, for the reader and the writer alike.
template <class Show, class Visit> void VisitShowFlags(Show& show, Visit&& visit) {
    // For the writer, Show is deduced as const ShowParamSet, so its lambda takes each flag by
    // value. The reader gets references to fill in.
    visit("bShowZones", show.bShowZones);
    visit("bShowGlobalZones", show.bShowGlobalZones);
    visit("bShowTraps", show.bShowTraps);
    visit("bShowTrapsHighlights", show.bShowTrapsHighlights);
    visit("bShowZoneFill", show.bShowZoneFill);
}

} // namespace

CString GlobalParamsPath() {
    return GetTrapSettingsFolder() + "GlobalParams.ini";
}

int32_t ReadGlobalParams(TrapPreferences& prefs, ShowParamSet& show) {
    const CIni ini(GlobalParamsPath());
    // The default-constructed record supplies the fallback for every key read below.
    const TrapPreferences defaults;
    prefs.strDefaultParam = ini.ReadText(kPrefs, "strDefaultParam", defaults.strDefaultParam);
    prefs.strParamFolder = ini.ReadText(kPrefs, "strParamFolder", defaults.strParamFolder);
    ReadIniValue(ini, kPrefs, "nSpotPolicy", prefs.nSpotPolicy, defaults.nSpotPolicy);
    ReadIniValue(ini, kPrefs, "nGlobalZone2Box", prefs.nGlobalZone2Box, defaults.nGlobalZone2Box);
    prefs.GlobalZoneColor = ReadColor(ini, kGlobalZoneColorKeys, defaults.GlobalZoneColor);
    prefs.ZoneColor = ReadColor(ini, kZoneColorKeys, defaults.ZoneColor);
    prefs.HighlightsColor = ReadColor(ini, kHighlightsColorKeys, defaults.HighlightsColor);
    ReadIniValue(ini, kPrefs, "nZoneFill", prefs.nZoneFill, defaults.nZoneFill);

    // A fresh record holds the start values, so each flag falls back to its own value.
    ShowParamSet read;
    VisitShowFlags(
        read, [&](const char* key, int16_t& flag) { ReadIniValue(ini, kShow, key, flag, flag); });
    // The caller's record is replaced only after every flag has been read.
    show = read;
    return 1;
}

int32_t WriteGlobalParams(const TrapPreferences& prefs, const ShowParamSet& show) {
    const CIni ini(GlobalParamsPath());
    if (!ini.WriteText(kPrefs, "strDefaultParam", prefs.strDefaultParam))
        return 0;
    ini.WriteText(kPrefs, "strParamFolder", prefs.strParamFolder);
    WriteIniValue(ini, kPrefs, "nSpotPolicy", prefs.nSpotPolicy);
    WriteIniValue(ini, kPrefs, "nGlobalZone2Box", prefs.nGlobalZone2Box);
    WriteColor(ini, kGlobalZoneColorKeys, prefs.GlobalZoneColor);
    WriteColor(ini, kZoneColorKeys, prefs.ZoneColor);
    WriteColor(ini, kHighlightsColorKeys, prefs.HighlightsColor);
    WriteIniValue(ini, kPrefs, "nZoneFill", prefs.nZoneFill);
    // The flags are written after the preference keys, in the order VisitShowFlags lists them.
    VisitShowFlags(show,
                   [&](const char* key, int16_t flag) { WriteIniValue(ini, kShow, key, flag); });
    return 1;
}
