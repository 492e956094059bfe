// Screens written by the plug-in's writer, and what a document scan gives back for them: the
// entries as text that a failing test shows, and the halftone of an element to damage.
#pragma once

#include "CosReading.h"

#include "HalftoneReader.h"
#include "ObjectLocators.h"
#include "ScreenCatalogue.h"
#include "ScreenModel.h"

#include <algorithm>
#include <string>

// Every field of an entry, one per line.
inline std::string Describe(const ObjectGroupEntry& entry) {
    std::string text = "name " + entry.strName + " group " + std::to_string(entry.bIsGroup) +
                       " spot-default " + std::to_string(entry.bIsSpotUseDefault) + "\npaths";
    for (const ObjectPath& path : entry.vecObjectPaths) {
        text += " [";
        for (int32_t index : path)
            text += std::to_string(index) + " ";
        text += "]";
    }
    for (const SeparationScreen& r : entry.vecSeparations)
        text += "\n" + r.strColorName + " | " + r.strScreenTypeName + " | " + r.strAngle + " | " +
                r.strFreq + " | " + r.strLevel + " | " + r.strCell + " | " + r.strHighD + " | " +
                r.strLowD;
    return text + "\ncurves " + entry.strCalibrationCurve + " | " + entry.strToneCurve + " | " +
           entry.strIntendedPressCurve + " | " + entry.strActualPressCurve;
}

// What the reader rebuilds from a written entry: elements are met from the last to the first,
// dot types come back in their English form and the default row under its read name.
inline ObjectGroupEntry AsReadBack(ObjectGroupEntry entry) {
    std::reverse(entry.vecObjectPaths.begin(), entry.vecObjectPaths.end());
    for (SeparationScreen& row : entry.vecSeparations)
        row.strScreenTypeName = DotTypeFromChinese(row.strScreenTypeName.c_str());
    entry.vecSeparations.back().strColorName = kReadDefaultRowName;
    return entry;
}

// The halftone of the element's graphic state (run 0 of a text) and its ExtGState dictionary.
struct ElementHalftone {
    HostCosObj extGState;
    HostCosObj halftone;
};

inline ElementHalftone HalftoneAt(HostDocView view, const ObjectPath& path) {
    int32_t level = 1;
    const HostElement element = LocatePageElement(view, path, &level, nullptr);
    HostGraphicState state{};
    if (HostPDFEditReadGetElementType(element) == HostElementText)
        HostPDFEditReadGetTextRunGraphicState(element, 1, 0, &state, HostGraphicStateSize);
    else
        HostPDFEditReadGetGraphicState(element, &state, HostGraphicStateSize);
    const HostCosObj extGState = HostPDFEditReadGetExtGStateCosObj(state.extGState);
    return {extGState, CosValue(extGState, "HT")};
}
