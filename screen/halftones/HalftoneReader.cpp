#include "HalftoneReader.h"

#include "CosNumbers.h"
#include "HalftoneDictionaries.h"
#include "ObjectColorants.h"
#include "ObjectLocators.h"
#include "PluginStartup.h"
#include "ScreenCatalogue.h"
#include "ScreenDocData.h"

#include <algorithm>

#include <cstdio>

namespace {

HostCosObj NullObject() {
    return HostCosMakeNull();
}

bool IsDict(HostCosObj obj) {
    return HostCosGetTypeCode(obj) == HostCosDict;
}

// The value under the key of a dictionary; the null object when the container is no
// dictionary, so that damaged trees are read without a host error.
HostCosObj DictValue(HostCosObj dict, const char* key) {
    if (!IsDict(dict))
        return NullObject();
    return HostCosGetDictValue(dict, HostCoreAtomFromString(key));
}

// The ExtGState dictionary of the element, of its first run for text; null object when none.
HostCosObj ExtGStateDictOf(HostElement element) {
    if (element == nullptr)
        return NullObject();
    HostGraphicState state{};
    if (HostPDFEditReadGetElementType(element) == HostElementText) {
        if (HostPDFEditReadGetTextRunCount(element) < 1)
            return NullObject();
        HostPDFEditReadGetTextRunGraphicState(element, 1, 0, &state, HostGraphicStateSize);
    } else {
        HostPDFEditReadGetGraphicState(element, &state, HostGraphicStateSize);
    }
    if (state.extGState == nullptr)
        return NullObject();
    return HostPDFEditReadGetExtGStateCosObj(state.extGState);
}

HostCosObj HalftoneOf(HostElement element) {
    const HostCosObj extGState = ExtGStateDictOf(element);
    if (!IsDict(extGState) || !HostCosTestDictKeyAtom(extGState, HostCoreAtomFromString("HT")))
        return NullObject();
    return DictValue(extGState, "HT");
}

std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Values of another kind than the key's, and numbers beyond the host's 32-bit integers, count
// as absent: the field keeps "--".
bool ReadReal(HostCosObj info, const char* key, std::string& field) {
    const std::optional<double> value = ReadCosNumber(DictValue(info, key));
    if (!value)
        return false;
    field = Format("%.1f", *value);
    return true;
}

// A real is taken without its fraction.
bool ReadInteger(HostCosObj info, const char* key, int32_t& out) {
    const std::optional<double> value = ReadCosNumber(DictValue(info, key));
    if (!value)
        return false;
    out = static_cast<int32_t>(*value);
    return true;
}

bool ReadName(HostCosObj info, const char* key, std::string& out) {
    const HostCosObj value = DictValue(info, key);
    if (HostCosGetTypeCode(value) != HostCosName)
        return false;
    out = HostCoreAtomToString(HostCosReadNameAtom(value));
    return true;
}

int ReadFlag(HostCosObj info, const char* key) {
    const HostCosObj value = DictValue(info, key);
    return HostCosGetTypeCode(value) == HostCosBoolean && HostCosReadBoolean(value) ? 1 : 0;
}

// The screen keys of an information dictionary into a row whose fields read "--".
void ReadScreenKeys(HostCosObj info, SeparationScreen& row) {
    std::string name;
    if (ReadName(info, "KV_ScreenTypeName", name))
        row.strScreenTypeName = DotTypeFromChinese(name.c_str());
    ReadReal(info, "KV_Angle", row.strAngle);
    int32_t number = 0;
    if (ReadInteger(info, "KV_Freq", number))
        row.strFreq = std::to_string(number);
    // A ruling is read after the frequency, so it wins when both are there.
    if (ReadInteger(info, "KV_FMAMType", number))
        row.strFreq = RulingNameFromCode(number);
    if (ReadInteger(info, "KV_Level", number))
        row.strLevel = std::to_string(number);
    ReadReal(info, "KV_Cell", row.strCell);
    ReadReal(info, "KV_HighD", row.strHighD);
    ReadReal(info, "KV_LowD", row.strLowD);
}

SeparationScreen UnsetRow(const std::string& colorName) {
    return {colorName, kNotSet, kNotSet, kNotSet, kNotSet, kNotSet, kNotSet, kNotSet};
}

// The name a curve dictionary gives; a curve written as None, or one that is missing or
// damaged, reads as no curve.
std::string ReadCurveName(HostCosObj info, const char* key) {
    std::string name;
    if (!ReadName(DictValue(info, key), "KV_CurveName", name) || name == "None")
        return kNoCurveName;
    return name;
}

void ReadDefaultInfo(HostCosObj info, ObjectGroupEntry& entry) {
    // A halftone without its name leaves the name empty: the scan names the entry itself.
    ReadName(info, "KV_GoupName", entry.strName);
    entry.bIsGroup = ReadFlag(info, "KV_IsGroup");
    entry.bIsSpotUseDefault = ReadFlag(info, "KV_IsSpotUseDefault");
    entry.strCalibrationCurve = ReadCurveName(info, "KV_LinearCurves");
    entry.strToneCurve = ReadCurveName(info, "KV_ToneCurves");
    entry.strIntendedPressCurve = ReadCurveName(info, "KV_IntentedCurves");
    entry.strActualPressCurve = ReadCurveName(info, "KV_DotgainCurves");
    SeparationScreen row = UnsetRow(kReadDefaultRowName);
    ReadScreenKeys(info, row);
    entry.vecSeparations.push_back(row);
}

// A colorant of the halftone: the name its row shows and the key it is stored under.
struct HalftoneColorant {
    std::string row;
    std::string key;
};

HostBool CollectKeyName(HostCosObj key, HostCosObj /*value*/, void* names) {
    if (HostCosGetTypeCode(key) == HostCosName)
        static_cast<ColorantList*>(names)->push_back(
            HostCoreAtomToString(HostCosReadNameAtom(key)));
    return 1;
}

ColorantList KeysOf(HostCosObj dict) {
    ColorantList keys;
    const HostCallback callback = HostCoreCreateCallback(gExtensionId, HostProcOf(CollectKeyName));
    HostCosEnumerateEntries(dict, callback, &keys);
    HostCoreDestroyCallback(callback);
    return keys;
}

bool Holds(const ColorantList& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Every colorant the halftone describes for the element: the separations of the document's
// colour mode first, then the keys of separations of another mode (the halftone may have been
// written before the document was reopened, and a document opens in CMYK), then the element's
// spot colorants, as the dialogs order their rows.
std::vector<HalftoneColorant> HalftoneColorantsOf(HostDocView view, HostElement element,
                                                  HostCosObj halftone) {
    const ScreenDocData* data = FindScreenDocData(view);
    const ColorantList mode =
        data ? ModeSeparations(data->nColorMode, data->vecHiFiColors) : ColorantList{};
    ColorantList spots;
    CollectColorantsOf(element, spots);
    const ColorantList present = KeysOf(halftone);

    std::vector<HalftoneColorant> found;
    ColorantList taken = {kHalftoneTypeKey, kDefaultColorName};
    auto take = [&](const std::string& row, const std::string& key) {
        if (Holds(present, key) && !Holds(taken, key)) {
            found.push_back({row, key});
            taken.push_back(key);
        }
    };
    for (const std::string& colorant : mode)
        take(colorant, HalftoneColorantKey(colorant));
    // Keys of another kind than a dictionary are no colorants (a halftone's name, say).
    for (const std::string& key : present)
        if (!Holds(spots, key) && IsDict(DictValue(halftone, key.c_str())))
            take(key, key);
    for (const std::string& spot : spots)
        take(spot, spot);
    return found;
}

} // namespace

int32_t HasScreenInfo(HostDocView view, const ObjectPath& path) {
    int32_t level = 1;
    return ElementHasScreenInfo(LocatePageElement(view, path, &level, nullptr));
}

int32_t ElementHasScreenInfo(HostElement element) {
    const HostCosObj halftone = HalftoneOf(element);
    return IsDict(DictValue(DictValue(halftone, kDefaultColorName), "KV_Info")) ? 1 : 0;
}

void ReadScreenInfo(HostDocView view, const ObjectPath& path, ObjectGroupEntry* entry) {
    int32_t level = 1;
    ReadElementScreenInfo(view, LocatePageElement(view, path, &level, nullptr), entry);
}

void ReadElementScreenInfo(HostDocView view, HostElement element, ObjectGroupEntry* entry) {
    const HostCosObj halftone = HalftoneOf(element);
    if (!IsDict(halftone))
        return;
    for (const HalftoneColorant& colorant : HalftoneColorantsOf(view, element, halftone)) {
        const HostCosObj info = DictValue(DictValue(halftone, colorant.key.c_str()), "KV_Info");
        if (!IsDict(info)) {
            entry->vecSeparations.clear();
            return;
        }
        SeparationScreen row = UnsetRow(colorant.row);
        ReadScreenKeys(info, row);
        entry->vecSeparations.push_back(row);
    }
    if (entry->vecSeparations.empty())
        return;
    ReadDefaultInfo(DictValue(DictValue(halftone, kDefaultColorName), "KV_Info"), *entry);
}
