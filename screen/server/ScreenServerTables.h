// The dot types and curves the screening server offers, loaded from its "screen.ini".
#pragma once

#include <string>
#include <utility>
#include <vector>

struct DotType {
    std::string strScreeningFamily; // the dot-type name, e.g. "Round"
    int nID = 0;                    // the server's identifier, written as KV_ScreenType
};

using CurvePairs = std::vector<std::pair<std::string, std::string>>; // separation, curve text

struct CurveRecord {
    std::string strName; // "calibration**", "tone**" or "press**" followed by the listed name
    std::string strColorMode;
    int nSeparationCount = 0;
    CurvePairs vecSeparationCurves;
    int bDirect = 0; // calibration curves only
};

extern std::vector<DotType> g_DotTypeTable;
extern std::vector<CurveRecord> g_CalibrationCurves;
extern std::vector<CurveRecord> g_ToneCurves;
extern std::vector<CurveRecord> g_PressCurves;

enum CurveKind { CurveKindCalibration = 0, CurveKindTone = 1, CurveKindPress = 2 };

// Append the records of an INI file in the server's format to their tables.
void LoadDotTypesFrom(const std::string& iniPath);
void LoadCurvesFrom(const std::string& iniPath, CurveKind kind);
void LoadScreenTablesFrom(const std::string& iniPath); // dot types, then the three curve kinds
void ClearScreenTables();

// Append the records of the server's own "screen.ini" (under the root folder's "bin").
void LoadDotTypes();
void LoadCalibrationCurves();
void LoadToneCurves();
void LoadPressCurves();

// bDirect of the first calibration record of that name; false when none.
bool IsCalibrationDirect(const std::string& name);
// The pairs of the first record of that name in the table of the kind; nothing when none.
void GetCurvePoints(int kind, const std::string& name, CurvePairs& out);

// The server's ID of a dot type named in its English or Chinese form; 0 when none.
int DotTypeIdFromName(const std::string& name);
