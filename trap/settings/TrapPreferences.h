// The trapping preferences and the view switches, one record each for the life of the
// plug-in: read from "GlobalParams.ini" at init, written back at unload.
#pragma once

#include <afx.h>

#include <cstdint>

// A colour packed as R | G << 8 | B << 16.
constexpr uint32_t MakeTrapColor(uint32_t r, uint32_t g, uint32_t b) {
    return (r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16;
}

struct TrapPreferences {
    TrapPreferences();

    // "Initial" (the built-in set) or the name of a parameter-set file in strParamFolder.
    CString strDefaultParam;
    CString strParamFolder;
    uint8_t nSpotPolicy = 0;     // 0 keep spot inks, 1 remove them
    uint8_t nGlobalZone2Box = 0; // PageBoxKind of the global zones
    uint32_t GlobalZoneColor = MakeTrapColor(0, 255, 0);
    uint32_t ZoneColor = MakeTrapColor(255, 0, 255);
    uint32_t HighlightsColor = MakeTrapColor(255, 0, 0);
    int32_t nZoneFill = 50; // percent
};

void CopyTrapPreferences(TrapPreferences& target, const TrapPreferences& source);

// Which layers the page views show.
struct ShowParamSet {
    int16_t bShowZones = 1;
    int16_t bShowGlobalZones = 1;
    int16_t bShowTraps = 1;
    int16_t bShowTrapsHighlights = 0;
    int16_t bShowZoneFill = 0;
};

extern TrapPreferences g_TrapPrefs;
extern ShowParamSet g_ShowParamSet;
