// Brevolt's records: the path of a page element, the screen of one separation, a named object
// or group with its screens, and a pick of the plug-in's tools.
#pragma once

#include "ObjectPath.h"

#include "host/Host.h"

#include <cstdint>
#include <string>
#include <vector>

// Same length and the same value at every position.
inline HostBool ObjectPathsEqual(const ObjectPath& a, const ObjectPath& b) {
    return a == b ? 1 : 0;
}

// One row of a parameter list, as text exactly as the dialogs show it; "--" means not set.
struct SeparationScreen {
    std::string strColorName; // a process, HiFi or spot colorant, or "Default"
    std::string strScreenTypeName;
    std::string strAngle;
    std::string strFreq; // a frequency, or a ruling name for second-order FM
    std::string strLevel;
    std::string strCell;
    std::string strHighD; // shadows dot size
    std::string strLowD;  // highlights dot size
};

constexpr const char* kNotSet = "--";
constexpr const char* kDefaultColorName = "Default";
// The key of the halftone type in every halftone dictionary.
constexpr const char* kHalftoneTypeKey = "HalftoneType";

// One named object or group of a document with its screens; the "Default" row is the last.
struct ObjectGroupEntry {
    std::vector<ObjectPath> vecObjectPaths;
    int bIsSpotUseDefault = 0;
    int bIsGroup = 0;
    std::string strName;
    std::vector<SeparationScreen> vecSeparations;
    std::string strCalibrationCurve;
    std::string strToneCurve;
    std::string strIntendedPressCurve;
    std::string strActualPressCurve;
};

// An element picked with the plug-in's tools.
struct SelectedObject {
    int32_t nSerial = 0;
    ObjectPath path;
    HostFixedRect rcBBox{}; // in page space
};

enum ColorMode { ColorModeGray = 0, ColorModeCMYK = 1, ColorModeHiFi = 2 };
