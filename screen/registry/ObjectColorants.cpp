/*
 * Finds the spot colorants a page element paints with by reading the colour spaces of its fills,
 * strokes, images and shadings, and matches colorant names against the separations of the view's
 * colour mode. CollectColorantsOf dispatches on the element type to helpers that hand each colour
 * space array to CollectColorSpaceColorants, which reads Separation and DeviceN names and looks
 * one level into an Indexed base. Every name passes through AddColorant, so the list keeps the
 * order names are first met and it never appends a duplicate or a process name. The mode side
 * reads the colour mode and HiFi names from the view's ScreenDocData.
 */
#include "ObjectColorants.h"

#include "ObjectLocators.h"
#include "ScreenCatalogue.h"
#include "ScreenDocData.h"

#include <algorithm>
#include <cstring>

namespace {

// The type check comes first, so an atom is read only from a name object; any other object answers
// false.
bool IsName(HostCosObj obj, const char* text) {
    return HostCosGetTypeCode(obj) == HostCosName &&
           std::strcmp(HostCoreAtomToString(HostCosReadNameAtom(obj)), text) == 0;
}

// Example: DeviceN names [/Cyan /Spot1 /Spot1] add one row, Spot1: Cyan is a process name and the
// second Spot1 is already listed. A non-name item adds nothing.
void AddColorant(HostCosObj name, ColorantList& list) {
    if (HostCosGetTypeCode(name) != HostCosName)
        return;
    const std::string colorant = HostCoreAtomToString(HostCosReadNameAtom(name));
    // A spot colorant named like a key of the halftone dictionary gets no row of its own: the
    // default screen is its screen.
    if (IsProcessColorName(colorant.c_str()) || colorant == kDefaultColorName ||
        colorant == kHalftoneTypeKey || std::find(list.begin(), list.end(), colorant) != list.end())
        return;
    list.push_back(colorant);
}

// Separation and DeviceN spaces name their colorants; any other family gives none.
bool CollectNamedColorants(HostCosObj space, ColorantList& list) {
    // True for a Separation or DeviceN family even when no name gets added, so the caller does not
    // go on to test for Indexed.
    const HostCosObj family = HostCosGetArrayItem(space, 0);
    if (IsName(family, "Separation")) {
        AddColorant(HostCosGetArrayItem(space, 1), list);
        return true;
    }
    if (IsName(family, "DeviceN")) {
        const HostCosObj names = HostCosGetArrayItem(space, 1);
        // A DeviceN whose names item is not an array still counts as handled but adds nothing.
        if (HostCosGetTypeCode(names) == HostCosArray)
            for (int32_t i = 0; i < HostCosGetArrayLength(names); ++i)
                AddColorant(HostCosGetArrayItem(names, i), list);
        return true;
    }
    return false;
}

// A spec without a colour space object adds nothing.
void CollectSpecColorants(const HostColorSpec& spec, ColorantList& list) {
    if (spec.space != nullptr)
        CollectColorSpaceColorants(HostPDFEditReadGetColorSpaceCosObj(spec.space), list);
}

void CollectTextColorants(HostElement text, ColorantList& list) {
    for (int32_t run = 0; run < HostPDFEditReadGetTextRunCount(text); ++run) {
        HostTextState textState{};
        HostPDFEditReadGetTextRunState(text, 1, run, &textState, HostTextStateSize);
        HostGraphicState state{};
        HostPDFEditReadGetTextRunGraphicState(text, 1, run, &state, HostGraphicStateSize);
        // Fill colorants are collected before stroke ones, so mode 2 with a Spot1 fill and a Spot2
        // stroke lists Spot1 then Spot2.
        const int32_t mode = textState.renderMode;
        // Modes 0, 2, 4 and 6 fill the glyphs; 1, 2, 4, 5, 6 and 7 stroke them; 3 is invisible.
        if (mode == 0 || mode == 2 || mode == 4 || mode == 6)
            CollectSpecColorants(state.fill, list);
        if (mode == 1 || mode == 2 || mode == 4 || mode == 5 || mode == 6 || mode == 7)
            CollectSpecColorants(state.stroke, list);
    }
}

void CollectPathColorants(HostElement path, ColorantList& list) {
    HostGraphicState state{};
    HostPDFEditReadGetGraphicState(path, &state, HostGraphicStateSize);
    // Stroke is checked before fill here, the reverse of text, so a stroked and filled path lists
    // its stroke colorant first.
    const uint32_t paint = HostPDFEditReadGetPathPaintOp(path);
    if (paint & HostPaintStroke)
        CollectSpecColorants(state.stroke, list);
    if (paint & HostPaintAnyFill)
        CollectSpecColorants(state.fill, list);
}

} // namespace

// Any mode other than these three has no separations, so no name is valid for it.
ColorantList ModeSeparations(int32_t colorMode, const ColorantList& hiFiColors) {
    switch (colorMode) {
    case ColorModeGray:
        return {"Gray"};
    case ColorModeCMYK:
        return {"Cyan", "Magenta", "Yellow", "Black"};
    case ColorModeHiFi:
        return hiFiColors;
    default:
        return {};
    }
}

bool IsColorantValidForMode(HostDocView view, const std::string& name) {
    const ScreenDocData* data = FindScreenDocData(view);
    if (data == nullptr)
        return false;
    // Example: in CMYK mode Magenta answers true and Gray false; in HiFi mode only the document's
    // HiFi names count.
    const ColorantList separations = ModeSeparations(data->nColorMode, data->vecHiFiColors);
    return std::find(separations.begin(), separations.end(), name) != separations.end();
}

void CollectColorSpaceColorants(HostCosObj colorSpace, ColorantList& list) {
    // A non-array, such as a bare DeviceRGB name, gives nothing; the length check also keeps item
    // 1 in range.
    if (HostCosGetTypeCode(colorSpace) != HostCosArray || HostCosGetArrayLength(colorSpace) < 2)
        return;
    if (CollectNamedColorants(colorSpace, list))
        return;
    if (!IsName(HostCosGetArrayItem(colorSpace, 0), "Indexed"))
        return;
    // Only an array base is examined, and only for Separation or DeviceN, so an Indexed space over
    // a device space adds nothing.
    const HostCosObj base = HostCosGetArrayItem(colorSpace, 1);
    if (HostCosGetTypeCode(base) == HostCosArray && HostCosGetArrayLength(base) >= 2)
        CollectNamedColorants(base, list);
}

void CollectElementColorants(HostDocView view, const ObjectPath& path, ColorantList& list) {
    int32_t level = 1;
    // An element that cannot be located comes back null and adds nothing.
    CollectColorantsOf(LocatePageElement(view, path, &level, nullptr), list);
}

void CollectColorantsOf(HostElement element, ColorantList& list) {
    if (element == nullptr)
        return;
    switch (HostPDFEditReadGetElementType(element)) {
    case HostElementImage:
        if (const HostColorSpace space = HostPDFEditReadGetImageColorSpace(element))
            CollectColorSpaceColorants(HostPDFEditReadGetColorSpaceCosObj(space), list);
        break;
    case HostElementText:
        CollectTextColorants(element, list);
        break;
    case HostElementPath:
        CollectPathColorants(element, list);
        break;
    case HostElementShading: {
        HostCosObj shading = HostPDFEditReadGetShadingCosObj(element);
        // Mesh shadings are streams: their entries are in the stream's dictionary.
        if (HostCosGetTypeCode(shading) == HostCosStream)
            shading = HostCosGetStreamDict(shading);
        // A ColorSpace entry that is not an array adds nothing, since CollectColorSpaceColorants
        // checks its type.
        if (HostCosGetTypeCode(shading) == HostCosDict)
            CollectColorSpaceColorants(
                HostCosGetDictValue(shading, HostCoreAtomFromString("ColorSpace")), list);
        break;
    }
    default:
        break;
    }
}

bool ObjectUsesColorant(HostDocView view, const std::string& name, const ObjectPath& path) {
    ColorantList colorants;
    CollectElementColorants(view, path, colorants);
    // A separation of the mode answers true whatever the element paints; otherwise the name must
    // be among its spot colorants.
    if (IsColorantValidForMode(view, name))
        return true;
    return std::find(colorants.begin(), colorants.end(), name) != colorants.end();
}

void CollectSeparationNames(HostDocView view, const ObjectPath& path, ColorantList& list) {
    const ScreenDocData* data = FindScreenDocData(view);
    // The list is replaced, not appended to. Example: a CMYK element filled with Separation Spot1
    // gives Cyan, Magenta, Yellow, Black, Spot1; a HiFi name already listed is not appended again.
    list = data ? ModeSeparations(data->nColorMode, data->vecHiFiColors) : ColorantList{};
    CollectElementColorants(view, path, list);
}
