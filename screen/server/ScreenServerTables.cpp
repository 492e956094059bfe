/*
 * Holds the dot types and the calibration, tone and press curves read from an INI file in the
 * server's format, in four global tables. Loading only appends: ConnectScreenServer clears the
 * tables before LoadScreenTablesFrom, while the single-table loaders add to whatever is there.
 * Curve records are stored under their section name, the kind's prefix followed by the listed
 * name, and the lookups match that full name.
 */
#include "ScreenServerTables.h"

#include "CIni.h"
#include "ScreenCatalogue.h"
#include "ScreenServerLink.h"

#include <algorithm>
#include <cstdio>

std::vector<DotType> g_DotTypeTable;
std::vector<CurveRecord> g_CalibrationCurves;
std::vector<CurveRecord> g_ToneCurves;
std::vector<CurveRecord> g_PressCurves;

namespace {

struct CurveSource {
    const char* listSection;
    const char* prefix;
    std::vector<CurveRecord>* table;
};

// kind indexes the three sources in CurveKind order and must be 0 to 2; GetCurvePoints checks this
// range before calling.
const CurveSource& SourceOf(int kind) {
    static const CurveSource sources[] = {
        {"CALIBRATION_CURVE", "calibration**", &g_CalibrationCurves},
        {"TONE_CURVE", "tone**", &g_ToneCurves},
        {"PRESS_CURVE", "press**", &g_PressCurves},
    };
    return sources[kind];
}

// More entries than any server offers: a damaged count must not make the plug-in read (and
// keep) millions of empty records.
constexpr int kMaxListedEntries = 1024;

// A count from the server's file: negative values count as none, large ones are cut.
int ReadCount(const CIni& ini, const char* section, const char* key) {
    // A count of -5 gives 0, 5000 gives 1024, and a missing key gives 0.
    const int count = ini.ReadInt(section, key, 0);
    return count < 0 ? 0 : std::min(count, kMaxListedEntries);
}

std::string Numbered(const char* pattern, int i) {
    // snprintf cuts longer results to 259 characters. "DotType%d" with 2 gives "DotType2".
    char text[260];
    std::snprintf(text, sizeof text, pattern, i);
    return text;
}

} // namespace

void LoadDotTypesFrom(const std::string& iniPath) {
    CIni ini(iniPath.c_str());
    const int count = ReadCount(ini, "DotTypeList", "DotTypeCount");
    for (int i = 0; i < count; ++i) {
        // Sections are numbered from 0. Missing keys leave an empty name and ID 0, and the record
        // is still added.
        const std::string section = Numbered("DotType%d", i);
        DotType type;
        type.strScreeningFamily = ini.ReadTextStd(section.c_str(), "ScreeningFamily", "");
        type.nID = ini.ReadInt(section.c_str(), "ID", 0);
        g_DotTypeTable.push_back(type);
    }
}

void LoadCurvesFrom(const std::string& iniPath, CurveKind kind) {
    const CurveSource& source = SourceOf(kind);
    CIni ini(iniPath.c_str());
    const int count = ReadCount(ini, source.listSection, "Count");
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(ini.ReadTextStd(source.listSection, Numbered("Name%d", i).c_str(), ""));
    for (const std::string& name : names) {
        CurveRecord record;
        // A tone name "A" is read from section "tone**A", and that full text is the name later
        // lookups expect.
        record.strName = source.prefix + name;
        const char* section = record.strName.c_str();
        if (kind == CurveKindCalibration)
            record.bDirect = ini.ReadTextStd(section, "DirectInput", "false") != "false";
        record.strColorMode = ini.ReadTextStd(section, "ColorMode", "");
        // The count is capped like every list count. One pair is added per separation, with empty
        // texts for missing keys.
        record.nSeparationCount = ReadCount(ini, section, "SeparationCount");
        for (int i = 0; i < record.nSeparationCount; ++i) {
            record.vecSeparationCurves.emplace_back(
                ini.ReadTextStd(section, Numbered("Separation%d", i).c_str(), ""),
                ini.ReadTextStd(section, Numbered("Curve%d", i).c_str(), ""));
        }
        source.table->push_back(record);
    }
}

void LoadScreenTablesFrom(const std::string& iniPath) {
    LoadDotTypesFrom(iniPath);
    LoadCurvesFrom(iniPath, CurveKindCalibration);
    LoadCurvesFrom(iniPath, CurveKindTone);
    LoadCurvesFrom(iniPath, CurveKindPress);
}

void ClearScreenTables() {
    g_DotTypeTable.clear();
    g_CalibrationCurves.clear();
    g_ToneCurves.clear();
    g_PressCurves.clear();
}

void LoadDotTypes() {
    // Each of these loaders reads the registry again to find the root folder, and appends without
    // clearing.
    LoadDotTypesFrom(ServerStatusFile(GetServerRootFolder()));
}

void LoadCalibrationCurves() {
    LoadCurvesFrom(ServerStatusFile(GetServerRootFolder()), CurveKindCalibration);
}

void LoadToneCurves() {
    LoadCurvesFrom(ServerStatusFile(GetServerRootFolder()), CurveKindTone);
}

void LoadPressCurves() {
    LoadCurvesFrom(ServerStatusFile(GetServerRootFolder()), CurveKindPress);
}

bool IsCalibrationDirect(const std::string& name) {
    // strName carries the "calibration**" prefix, so name must include it.
    for (const CurveRecord& record : g_CalibrationCurves)
        if (record.strName == name)
            return record.bDirect != 0;
    return false;
}

void GetCurvePoints(int kind, const std::string& name, CurvePairs& out) {
    // An out-of-range kind or an unknown name leaves out unchanged; a match replaces its contents.
    if (kind < CurveKindCalibration || kind > CurveKindPress)
        return;
    for (const CurveRecord& record : *SourceOf(kind).table) {
        if (record.strName == name) {
            out = record.vecSeparationCurves;
            return;
        }
    }
}

int DotTypeIdFromName(const std::string& name) {
    // Both conversions let either form of the name match whichever form the server listed. A name
    // outside the catalogue is compared as given.
    const std::string english = DotTypeFromChinese(name.c_str());
    const std::string chinese = DotTypeToChinese(name.c_str());
    for (const DotType& type : g_DotTypeTable)
        if (type.strScreeningFamily == english || type.strScreeningFamily == chinese)
            return type.nID;
    return 0;
}
