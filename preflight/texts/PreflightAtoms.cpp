/*
 * Interns, at init, every name compared elsewhere, so lookups can test atoms for equality instead
 * of comparing strings. The colour-space names are the PDF family names, in PreflightColorSpace
 * order.
 */
#include "PreflightAtoms.h"

#include <cstdio>

PreflightAtomSet g_PreflightAtoms = {};
HostAtom CategoryAtoms[21] = {};

void MakePreflightAtoms(void) {
    static const char* const colorSpaceNames[ColorSpaceCount] = {
        "DeviceCMYK", "DeviceGray", "DeviceN", "DeviceRGB", "CalGray",   "CalRGB",
        "Lab",        "ICCBased",   "Indexed", "Pattern",   "Separation"};
    PreflightAtomSet& a = g_PreflightAtoms;
    for (int i = 0; i < ColorSpaceCount; ++i)
        a.colorSpaces[i] = HostCoreAtomFromString(colorSpaceNames[i]);
    a.positioning = HostCoreAtomFromString("ADBE:Tarvospect");
    a.pageResults = HostCoreAtomFromString("HVPFS");
    a.contents = HostCoreAtomFromString("Contents");
    a.objectMarker = HostCoreAtomFromString("HVPF");
    a.templateKey = HostCoreAtomFromString("Template");
    a.blendingColorSpace = HostCoreAtomFromString("BldCs");
    a.warnings = HostCoreAtomFromString("Warnings");
    a.errors = HostCoreAtomFromString("Errors");
    a.infos = HostCoreAtomFromString("Infos");
    for (int n = 1; n <= 20; ++n) {
        // Four bytes hold "20", the longest text, with its terminator.
        char text[4];
        std::snprintf(text, sizeof text, "%d", n);
        CategoryAtoms[n] = HostCoreAtomFromString(text);
    }
    // Index 0 shares the atom of "1", so a key of 0 matches category 1.
    CategoryAtoms[0] = CategoryAtoms[1];
}
