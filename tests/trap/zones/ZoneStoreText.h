// The zones of a document as one text, for tests that check an edit left them alone: per page
// its zones front to back with their corners, flags and set names, then the global zones.
#pragma once

#include "TrapParamSetMap.h"
#include "TrapZoneStore.h"

#include <string>

inline std::string ZoneStoreText(const TrapZoneStore& zones, const TrapParamSetMap& sets) {
    std::string text;
    auto setName = [&](uint16_t page, uint16_t zone) {
        const TrapParamSet* set = sets.Get(page, zone);
        return set == nullptr ? std::string("no set") : std::string(set->strName);
    };
    for (int32_t p = 1; p <= zones.GetPageCount(); ++p) {
        const auto page = static_cast<uint16_t>(p);
        for (uint32_t i = 0; i < zones.GetZoneCount(page); ++i) {
            uint16_t number = 0;
            const TrapZone* zone = zones.GetZoneByOrder(page, i, number);
            text += std::to_string(page) + "-" + std::to_string(number) + " [";
            for (int k = 0; zone->quad && k < TrapZoneQuadValues; ++k)
                text += std::to_string(zone->quad[k]) + " ";
            text += "] enabled " + std::to_string(zone->bEnabled) + " selected " +
                    std::to_string(zones.IsZoneSelected(page, number)) + " " +
                    setName(page, number) + "\n";
        }
    }
    text += "global " + std::to_string(zones.GetGlobalZonesAdded());
    if (zones.GetGlobalZonesAdded())
        text += " enabled " + std::to_string(zones.IsZoneEnabled(1, 0)) + " " + setName(1, 0);
    return text;
}
