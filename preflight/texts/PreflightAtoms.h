// The atoms Osmundel compares against: colour-space families, its positioning button, the
// marked-content tags and keys of the stored results, and the numbers "1" to "20".
#pragma once

#include "host/Host.h"

// Positions in PreflightAtomSet::colorSpaces, the same order as the ColorSpaceNames list.
enum PreflightColorSpace {
    ColorSpaceDeviceCmyk,
    ColorSpaceDeviceGray,
    ColorSpaceDeviceN,
    ColorSpaceDeviceRgb,
    ColorSpaceCalGray,
    ColorSpaceCalRgb,
    ColorSpaceLab,
    ColorSpaceIccBased,
    ColorSpaceIndexed,
    ColorSpacePattern,
    ColorSpaceSeparation,
    ColorSpaceCount
};

struct PreflightAtomSet {
    HostAtom colorSpaces[ColorSpaceCount];
    HostAtom positioning;  // "ADBE:Tarvospect"
    HostAtom pageResults;  // "HVPFS", the container of a page's results
    HostAtom contents;     // "Contents" of a page dictionary
    HostAtom objectMarker; // "HVPF", the container around an offending object
    HostAtom templateKey;
    HostAtom blendingColorSpace; // "BldCs"
    HostAtom warnings;
    HostAtom errors;
    HostAtom infos;
};

extern PreflightAtomSet g_PreflightAtoms;

// Category and check keys: entry n is the atom of the decimal text of n; entry 0 repeats "1".
extern HostAtom CategoryAtoms[21];

void MakePreflightAtoms(void);
