/*
 * Maps enumeration values to names in fixed tables and back, with each table's index being the
 * value. A value past its table gets a fallback name: the first entry, or for page boxes the entry
 * at PageBoxMedia. A null or unknown name maps to 0.
 */
#include "TrapNameTables.h"

#include <cstring>
#include <span>

namespace {

constexpr const char* kInkTypeNames[] = {"Normal", "Transparent", "Opaque", "OpaqueIgnore"};
constexpr const char* kImageQualityNames[] = {"Normal", "Higher", "Best"};
constexpr const char* kTrapEndStyleNames[] = {"Miter", "Overlap"};
constexpr const char* kTrapJointStyleNames[] = {"Bevel", "Round", "Miter"};
constexpr const char* kTrapWidthUnitNames[] = {"pt", "mm", "inch"};
constexpr const char* kPlacementNames[] = {"Automatic", "Center", "Choke", "Spread"};
constexpr const char* kPageBoxNames[] = {"TrimBox", "MediaBox", "CropBox", "ArtBox", "BleedBox"};

// The span takes its size from the array, so the bound always matches the table's length.
const char* NameOf(std::span<const char* const> names, uint32_t value, const char* otherwise) {
    return value < names.size() ? names[value] : otherwise;
}

uint8_t ValueOf(std::span<const char* const> names, const char* name) {
    if (name == nullptr)
        return 0;
    // The comparison is exact and case-sensitive. For joint styles, "Miter" gives 2, but "miter"
    // gives 0 (Bevel).
    for (size_t i = 0; i < names.size(); ++i)
        if (std::strcmp(names[i], name) == 0)
            return static_cast<uint8_t>(i);
    // An unknown name gives the same 0 as the table's first name, so callers cannot tell the two
    // apart.
    return 0;
}

} // namespace

const char* InkTypeName(uint32_t value) {
    // For example, InkTypeName(7) answers "Normal".
    return NameOf(kInkTypeNames, value, kInkTypeNames[0]);
}
const char* ImageQualityName(uint32_t value) {
    return NameOf(kImageQualityNames, value, kImageQualityNames[0]);
}
const char* TrapEndStyleName(uint32_t value) {
    return NameOf(kTrapEndStyleNames, value, kTrapEndStyleNames[0]);
}
const char* TrapJointStyleName(uint32_t value) {
    return NameOf(kTrapJointStyleNames, value, kTrapJointStyleNames[0]);
}
const char* TrapWidthUnitName(uint32_t value) {
    return NameOf(kTrapWidthUnitNames, value, kTrapWidthUnitNames[0]);
}
const char* PlacementName(uint32_t value) {
    return NameOf(kPlacementNames, value, kPlacementNames[0]);
}
const char* PageBoxName(uint32_t value) {
    // Page boxes fall back to the PageBoxMedia entry rather than to the table's first entry.
    return NameOf(kPageBoxNames, value, kPageBoxNames[PageBoxMedia]);
}

uint8_t InkTypeFromName(const char* name) {
    return ValueOf(kInkTypeNames, name);
}
uint8_t ImageQualityFromName(const char* name) {
    return ValueOf(kImageQualityNames, name);
}
uint8_t TrapEndStyleFromName(const char* name) {
    return ValueOf(kTrapEndStyleNames, name);
}
uint8_t TrapJointStyleFromName(const char* name) {
    return ValueOf(kTrapJointStyleNames, name);
}
uint8_t TrapWidthUnitFromName(const char* name) {
    return ValueOf(kTrapWidthUnitNames, name);
}
uint8_t PlacementFromName(const char* name) {
    // No page-box lookup by name exists among these functions.
    return ValueOf(kPlacementNames, name);
}
