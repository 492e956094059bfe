// The enumerations of trap parameter sets and ink sets, and their names: the PDF names the job
// ticket writes and reads, and the page-box names the global zones are built from.
#pragma once

#include <cstdint>

enum InkType : uint8_t { InkNormal = 0, InkTransparent = 1, InkOpaque = 2, InkOpaqueIgnore = 3 };
enum ImageTrapQuality : uint8_t {
    ImageQualityNormal = 0,
    ImageQualityHigher = 1,
    ImageQualityBest = 2
};
enum TrapEndStyle : uint8_t { TrapEndMiter = 0, TrapEndOverlap = 1 };
enum TrapJointStyle : uint8_t { TrapJointBevel = 0, TrapJointRound = 1, TrapJointMiter = 2 };
enum TrapWidthUnit : uint8_t { TrapWidthPt = 0, TrapWidthMm = 1, TrapWidthInch = 2 };
enum TrapPlacement : uint8_t {
    PlacementAutomatic = 0,
    PlacementCenter = 1,
    PlacementChoke = 2,
    PlacementSpread = 3
};
enum PageBoxKind : uint8_t {
    PageBoxTrim = 0,
    PageBoxMedia = 1,
    PageBoxCrop = 2,
    PageBoxArt = 3,
    PageBoxBleed = 4
};

// Value to name: a value outside the table gives the name of value 0.
const char* InkTypeName(uint32_t value);
const char* ImageQualityName(uint32_t value);
const char* TrapEndStyleName(uint32_t value);
const char* TrapJointStyleName(uint32_t value);
const char* TrapWidthUnitName(uint32_t value);
const char* PlacementName(uint32_t value);
// A value outside the table gives "MediaBox", the box every page has.
const char* PageBoxName(uint32_t value);

// Name to value by exact, case-sensitive comparison; an unknown or null name gives 0.
uint8_t InkTypeFromName(const char* name);
uint8_t ImageQualityFromName(const char* name);
uint8_t TrapEndStyleFromName(const char* name);
uint8_t TrapJointStyleFromName(const char* name);
uint8_t TrapWidthUnitFromName(const char* name);
uint8_t PlacementFromName(const char* name);
