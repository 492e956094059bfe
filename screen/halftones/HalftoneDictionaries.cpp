/*
 * Builds the PDF objects that hold a screen setup: each separation row becomes a Type 1 halftone
 * dictionary whose public keys carry fixed values and whose KV_Info dictionary carries the row's
 * fields, and an entry's default dictionary adds its name, flags and four named curves. Text
 * fields are turned into numbers with the C conversions, so unreadable text gives 0, and any field
 * reading the not-set marker leaves its key out. The keys written here are the ones
 * HalftoneReader.cpp looks up, including the KV_FMAMType ruling code and the KV_GoupName spelling.
 */
#include "HalftoneDictionaries.h"

#include "HalftoneReader.h"
#include "ScreenCatalogue.h"
#include "ScreenServerTables.h"

#include <climits>
#include <cstdlib>
#include <utility>

namespace {

// Passed as the size of every dictionary and array made here.
constexpr int32_t kCapacity = 3;
// The dot type whose frequency cell holds a ruling.
constexpr int kRulingDotTypeId = 29;

HostAtom Key(const char* name) {
    return HostCoreAtomFromString(name);
}

bool IsDict(HostCosObj obj) {
    return HostCosGetTypeCode(obj) == HostCosDict;
}

HostCosObj NewDict(HostCosDocument store) {
    return HostCosMakeDict(store, HostCosIndirect, kCapacity);
}

void PutInteger(HostCosDocument store, HostCosObj dict, const char* key, int32_t value) {
    HostCosPutDictValue(dict, Key(key), HostCosMakeInteger(store, HostCosDirect, value));
}

void PutName(HostCosDocument store, HostCosObj dict, const char* key, const std::string& name) {
    HostCosPutDictValue(dict, Key(key), HostCosMakeName(store, HostCosDirect, name.c_str()));
}

void PutBoolean(HostCosDocument store, HostCosObj dict, const char* key, int value) {
    HostCosPutDictValue(dict, Key(key), HostCosMakeBoolean(store, HostCosDirect, value != 0));
}

// The leading decimal integer of a text, as the standard conversion reads it, kept in range.
int32_t TextToInteger(const std::string& text) {
    // strtol gives 0 for text with no leading digits and saturates at the range of long, so
    // "2147483648" reads as INT32_MAX wherever long is wider.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

float TextToReal(const std::string& text) {
    // Text that strtod cannot read becomes 0.0.
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

void PutReal(HostCosDocument store, HostCosObj dict, const char* key, const std::string& text) {
    HostCosPutDictValue(dict, Key(key), HostCosMakeReal(store, HostCosDirect, TextToReal(text)));
}

bool IsSet(const std::string& field) {
    return field != kNotSet;
}

// The screen keys of one row; a field "--" leaves its key out.
void PutScreenKeys(HostCosDocument store, HostCosObj info, const SeparationScreen& row) {
    // The id is taken before the type name is checked because the frequency branch needs it too.
    const int dotTypeId = DotTypeIdFromName(row.strScreenTypeName);
    if (IsSet(row.strScreenTypeName)) {
        PutInteger(store, info, "KV_ScreenType", dotTypeId);
        PutName(store, info, "KV_ScreenTypeName", row.strScreenTypeName);
    }
    if (IsSet(row.strAngle))
        PutReal(store, info, "KV_Angle", row.strAngle);
    if (IsSet(row.strFreq)) {
        // Such a row stores its ruling as a code under KV_FMAMType and writes no KV_Freq; the
        // reader lets KV_FMAMType win.
        if (dotTypeId == kRulingDotTypeId)
            PutInteger(store, info, "KV_FMAMType", RulingCodeFromName(row.strFreq.c_str()));
        else
            PutInteger(store, info, "KV_Freq", TextToInteger(row.strFreq));
    }
    if (IsSet(row.strLevel))
        PutInteger(store, info, "KV_Level", TextToInteger(row.strLevel));
    if (IsSet(row.strCell))
        PutReal(store, info, "KV_Cell", row.strCell);
    if (IsSet(row.strHighD))
        PutReal(store, info, "KV_HighD", row.strHighD);
    if (IsSet(row.strLowD))
        PutReal(store, info, "KV_LowD", row.strLowD);
}

// The points of a curve text, split at blanks; runs of blanks give no empty points.
HostCosObj CurveArray(HostCosDocument store, const std::string& curve) {
    const HostCosObj array = HostCosMakeArray(store, HostCosDirect, kCapacity);
    size_t start = 0;
    // Worked: "1 2  3" gives points 1, 2 and 3; the empty piece between the two blanks is skipped,
    // and start passes the size after the last piece. An empty text gives an empty array.
    while (start <= curve.size()) {
        size_t end = curve.find(' ', start);
        if (end == std::string::npos)
            end = curve.size();
        if (end > start) {
            HostCosInsertArrayItem(array, HostCosGetArrayLength(array),
                                   HostCosMakeReal(store, HostCosDirect,
                                                   TextToReal(curve.substr(start, end - start))));
        }
        start = end + 1;
    }
    return array;
}

// Both press kinds, and any unknown kind, read their points from the press table.
int CurveTableOf(int kind) {
    switch (kind) {
    case CurveCalibration:
        return CurveKindCalibration;
    case CurveTone:
        return CurveKindTone;
    default:
        return CurveKindPress;
    }
}

} // namespace

std::string HalftoneColorantKey(const std::string& colorName) {
    // The reader looks mode separations up through this same mapping, so written and read keys
    // agree.
    static const std::pair<const char*, const char*> kChinese[] = {
        {kChineseGray, "Gray"},     {kChineseCyan, "Cyan"},   {kChineseMagenta, "Magenta"},
        {kChineseYellow, "Yellow"}, {kChineseBlack, "Black"},
    };
    for (const auto& [chinese, english] : kChinese)
        if (colorName == chinese)
            return english;
    return colorName;
}

void WriteColorantHalftone(HostCosDocument store, const SeparationScreen& row, HostCosObj target) {
    if (!IsDict(target))
        return;
    // The public keys carry fixed values: the row's own settings travel in "KV_Info".
    PutInteger(store, target, kHalftoneTypeKey, 1);
    PutInteger(store, target, "Frequency", 75);
    PutInteger(store, target, "Angle", 75);
    PutName(store, target, "SpotFunction", "SimpleDot");
    // Fields reading the not-set marker add nothing, so a row with no field set still gets an
    // empty KV_Info.
    const HostCosObj info = NewDict(store);
    if (IsDict(info))
        PutScreenKeys(store, info, row);
    HostCosPutDictValue(target, Key("KV_Info"), info);
}

void WriteDefaultHalftone(HostCosDocument store, HostCosObj target, const ObjectGroupEntry& entry) {
    if (!IsDict(target))
        return;
    // The default dictionary also carries fixed public values; its key spellings, such as
    // KV_GoupName, are the ones ReadDefaultInfo reads back.
    PutInteger(store, target, kHalftoneTypeKey, 1);
    PutName(store, target, "SpotFunction", "SimpleDot");
    PutInteger(store, target, "Frequency", 30);
    PutInteger(store, target, "Angle", 45);
    PutName(store, target, "TransferFunction", "Identity");
    const HostCosObj info = NewDict(store);
    if (IsDict(info)) {
        PutBoolean(store, info, "KV_IsGroup", entry.bIsGroup);
        PutBoolean(store, info, "KV_IsSpotUseDefault", entry.bIsSpotUseDefault);
        PutName(store, info, "KV_GoupName", entry.strName);
        // Each curve gets its own indirect dictionary under its key, even when it is written as
        // None.
        const std::pair<const char*, std::pair<int, const std::string*>> curves[] = {
            {"KV_LinearCurves", {CurveCalibration, &entry.strCalibrationCurve}},
            {"KV_ToneCurves", {CurveTone, &entry.strToneCurve}},
            {"KV_IntentedCurves", {CurveIntendedPress, &entry.strIntendedPressCurve}},
            {"KV_DotgainCurves", {CurveActualPress, &entry.strActualPressCurve}},
        };
        for (const auto& [key, curve] : curves) {
            const HostCosObj dict = NewDict(store);
            WriteCurveDictionary(store, dict, curve.first, *curve.second);
            HostCosPutDictValue(info, Key(key), dict);
        }
        // An entry without rows has no default screen to describe; its other keys still go.
        if (!entry.vecSeparations.empty())
            PutScreenKeys(store, info, entry.vecSeparations.back());
    }
    HostCosPutDictValue(target, Key("KV_Info"), info);
}

void WriteCurveDictionary(HostCosDocument store, HostCosObj target, int kind,
                          const std::string& name) {
    // The points are fetched first; no points means the server has no curve of that name.
    CurvePairs pairs;
    GetCurvePoints(CurveTableOf(kind), name, pairs);
    if (!IsDict(target))
        return;
    if (pairs.empty()) {
        // A curve the server does not know keeps its name, so that the file can be screened
        // with it where it is known; only no curve at all is written as None.
        const bool none = name.empty() || name == kNoCurveName;
        PutName(store, target, "KV_CurveName", none ? "None" : name);
        return;
    }
    PutName(store, target, "KV_CurveName", name);
    // Only calibration curves record whether they are direct.
    if (kind == CurveCalibration)
        PutBoolean(store, target, "KV_bDirect", IsCalibrationDirect(name));
    // Each separation name of the curve becomes a name key holding that separation's point array.
    for (const auto& [separation, curve] : pairs)
        HostCosPutDictValueByName(target, HostCosMakeName(store, HostCosDirect, separation.c_str()),
                                  CurveArray(store, curve));
}
