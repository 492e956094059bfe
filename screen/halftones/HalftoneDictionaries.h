// The halftone dictionaries Brevolt stores in the PDF: a Type 1 dictionary per separation row
// with the row's settings in a private "KV_Info" dictionary, and the "Default" dictionary with
// the object's or group's name, flags, curves and default row.
#pragma once

#include "ScreenModel.h"

#include <string>

// The key of a row's colorant in the Type 5 dictionary: Chinese process names become their
// English names; any other text is used as it is.
std::string HalftoneColorantKey(const std::string& colorName);

// Fills the target dictionary with the colorant keys and its "KV_Info"; nothing when the target
// is not a dictionary.
void WriteColorantHalftone(HostCosDocument store, const SeparationScreen& row, HostCosObj target);
// Fills the target with the default keys from the entry and its last row.
void WriteDefaultHalftone(HostCosDocument store, HostCosObj target, const ObjectGroupEntry& entry);

enum HalftoneCurveKind {
    CurveCalibration = 1,
    CurveTone = 2,
    CurveIntendedPress = 3,
    CurveActualPress = 4,
};
// Fills a curve dictionary: its name and one array of points per separation of the server's
// curve of that name, or the name None when the server has no such curve.
void WriteCurveDictionary(HostCosDocument store, HostCosObj target, int kind,
                          const std::string& name);
