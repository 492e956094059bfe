// One trap zone and the key that names it: a page's global zone (zone 0) or a rectangular
// zone the operator drew (zones numbered from 1 per page; pages numbered from 1).
#pragma once

#include "host/Host.h"

#include <cstdint>
#include <memory>

constexpr int32_t TrapZoneQuadValues = 8;

class ZoneLabelForm;
struct ZoneLabelFormDelete {
    void operator()(ZoneLabelForm* form) const;
};

struct TrapZone {
    uint16_t bGlobal = 0;
    uint16_t bEnabled = 1;
    uint16_t bSelected = 0;
    // Four page-space points: (left, bottom), (left, top), (right, top), (right, bottom).
    std::unique_ptr<HostFixed[]> quad;
    int32_t nPoints = 4;
    // The form that last drew the zone's marker and label, drawn again while it still shows
    // them (ZoneLabelForm.h). Never copied with the zone.
    mutable std::unique_ptr<ZoneLabelForm, ZoneLabelFormDelete> labelForm;

    // A zone of the given kind with a zeroed quad of its own.
    static std::unique_ptr<TrapZone> Make(uint16_t global);
    void FreeQuad() { quad.reset(); }
};

// Copies the flags and point count, and the quad by value: the target gets a quad of its own,
// or loses its quad when the source has none.
void CopyTrapZone(TrapZone& target, const TrapZone& source);

// page << 16 | zone for a rectangular zone; every global zone has the key 0.
typedef uint32_t TrapZoneKey;

constexpr TrapZoneKey MakeZoneKey(uint16_t page, uint16_t zone) {
    return zone == 0 ? 0 : static_cast<TrapZoneKey>(page) << 16 | zone;
}

// Key 0 gives page 1, zone 0: the global zone of the first page.
constexpr void SplitZoneKey(TrapZoneKey key, uint16_t& page, uint16_t& zone) {
    page = key == 0 ? 1 : static_cast<uint16_t>(key >> 16);
    zone = static_cast<uint16_t>(key & 0xFFFF);
}
