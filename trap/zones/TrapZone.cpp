#include "TrapZone.h"

#include <algorithm>

// make_unique of an array value-initializes it, so all eight quad values start at zero; bEnabled
// keeps its default of 1.
std::unique_ptr<TrapZone> TrapZone::Make(uint16_t global) {
    auto zone = std::make_unique<TrapZone>();
    zone->bGlobal = global;
    zone->quad = std::make_unique<HostFixed[]>(TrapZoneQuadValues);
    return zone;
}

// The target's label form is left as it was.
void CopyTrapZone(TrapZone& target, const TrapZone& source) {
    target.bGlobal = source.bGlobal;
    target.bEnabled = source.bEnabled;
    target.bSelected = source.bSelected;
    target.nPoints = source.nPoints;
    if (!source.quad) {
        target.FreeQuad();
        return;
    }
    // An existing quad buffer is reused and overwritten in place.
    if (!target.quad)
        target.quad = std::make_unique<HostFixed[]>(TrapZoneQuadValues);
    std::copy_n(source.quad.get(), TrapZoneQuadValues, target.quad.get());
}
