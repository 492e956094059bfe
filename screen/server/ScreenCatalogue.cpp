/*
 * Maps dot-type names between their English catalogue form and a Chinese display form, gives each
 * a screen family, and lists the values each parameter cell of a screen row may take.
 * ScreenFamilyOfDotType finds a family only for names the loaded server table g_DotTypeTable
 * offers. That family then selects the angle, frequency, level and dot-size lists. For the
 * second-order FM family the frequency cell holds a ruling name, and the code RulingCodeFromName
 * reads from it picks the dot-size lists. CellChoices builds a list and FillCellChoices copies it
 * into a combo box.
 */
#include "ScreenCatalogue.h"

#include "ScreenServerTables.h"

#include <afxwin.h>

#include <cstring>

namespace {

// One catalogue entry. Lookups take the first row whose English or Chinese text matches exactly.
struct CatalogueRow {
    const char* english;
    const char* chinese;
    int family;
};

// In lookup order.
constexpr CatalogueRow kCatalogue[] = {
    {"Round", "\xD4\xB2\xD0\xCE", ScreenFamilyAM},                        // 圆形
    {"Ellipse", "\xCD\xD6\xD4\xB2\xD0\xCE", ScreenFamilyAM},              // 椭圆形
    {"Rhombus", "\xC1\xE2\xD0\xCE", ScreenFamilyAM},                      // 菱形
    {"Diamond", "\xD7\xEA\xCA\xAF\xD0\xCE", ScreenFamilyAM},              // 钻石形
    {"Square", "\xB7\xBD\xD0\xCE", ScreenFamilyAM},                       // 方形
    {"PureRound", "\xB4\xBF\xD4\xB2\xD0\xCE", ScreenFamilyAM},            // 纯圆形
    {"SharpEllipse", "\xCF\xB8\xCD\xD6\xD4\xB2\xD0\xCE", ScreenFamilyAM}, // 细椭圆形
    {"OstakAM_Round", "\xD4\xB2\xD0\xCE(7.5\xB6\xC8)", ScreenFamilyAM75}, // 圆形(7.5度)
    {"OstakAM_PureRound", "\xB4\xBF\xD4\xB2\xD0\xCE(7.5\xB6\xC8)",
     ScreenFamilyAM75}, // 纯圆形(7.5度)
    {"HalvornFM(First Order)", "\xE5\xAB\xCE\xD6\xB5\xF7\xC6\xB5", ScreenFamilyFM1}, // 瀚沃调频
    {"OstakFM (Second-Order)", "\xE5\xAB\xCE\xD6\xCB\xB7\xE1\xB0", ScreenFamilyFM2}, // 瀚沃朔岚
    {"OstakFAM", "\xE5\xAB\xCE\xD6\xD1\xE2\xB3\xCE", ScreenFamilyFAM},               // 瀚沃砚澄
    {"OstakFAM-F", "\xE5\xAB\xCE\xD6\xF4\xE1\xBC\xB2", ScreenFamilyFAMF},            // 瀚沃翎疾
    {"OstakAGS Pincushion", "\xBE\xAB\xCF\xB8\xB0\xBC\xD3\xA1-\xC7\xAE\xB1\xD2\xD0\xCE",
     ScreenFamilyAM}, // 精细凹印-钱币形
    {"OstakAGS T-Shape", "\xBE\xAB\xCF\xB8\xB0\xBC\xD3\xA1-T\xD0\xCE",
     ScreenFamilyAM}, // 精细凹印-T形
    {"OstakAGS Hexagonal", "\xBE\xAB\xCF\xB8\xB0\xBC\xD3\xA1-\xC1\xF9\xBD\xC7\xD0\xCE",
     ScreenFamilyAM},                                                // 精细凹印-六角形
    {"Gravure", "\xB0\xBC\xD3\xA1\xCD\xF8\xD0\xCE", ScreenFamilyAM}, // 凹印网形
    {"FlexoRound1",
     "\xC8\xE1\xD3\xA1\xD4\xB2\xD0\xCE"
     "1",
     ScreenFamilyFlexo1}, // 柔印圆形1
    {"FlexoRound2",
     "\xC8\xE1\xD3\xA1\xD4\xB2\xD0\xCE"
     "2",
     ScreenFamilyFlexo2}, // 柔印圆形2
};

// A ruling's English name, which is also the text FrequencyChoices offers for the second-order FM
// family, and its Chinese form.
struct RulingRow {
    const char* english;
    const char* chinese;
};

// Codes 1 to 5.
constexpr RulingRow kRulings[] = {
    {"Super Fine", "\xB3\xAC\xBE\xAB\xCF\xB8\xCD\xF8"}, // 超精细网
    {"More Fine", "\xBD\xCF\xBE\xAB\xCF\xB8\xCD\xF8"},  // 较精细网
    {"Fine", "\xBE\xAB\xCF\xB8\xCD\xF8"},               // 精细网
    {"Less Fine", "\xB4\xCE\xBE\xAB\xCF\xB8\xCD\xF8"},  // 次精细网
    {"Normal", "\xC6\xD5\xCD\xA8\xCD\xF8"},             // 普通网
};
// The code RulingCodeFromName falls back to for unknown text, so an empty or foreign frequency
// cell picks "Fine".
constexpr int kDefaultRulingCode = 3;

// The names IsProcessColorName accepts, compared exactly and case-sensitively.
constexpr const char* kProcessColorNames[] = {
    "Gray",       "Cyan",          "Magenta",      "Yellow",      "Black", "All",
    kChineseCyan, kChineseMagenta, kChineseYellow, kChineseBlack, "None",
};

using Values = std::vector<std::string>;

bool Same(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}

bool IsYellow(const char* colorant) {
    return Same(colorant, "Yellow") || Same(colorant, kChineseYellow);
}

bool IsCyanMagentaOrBlack(const char* colorant) {
    for (const char* name :
         {"Cyan", kChineseCyan, "Magenta", kChineseMagenta, "Black", kChineseBlack})
        if (Same(colorant, name))
            return true;
    return false;
}

// The level list shared by four families; LevelChoices returns a copy of it.
const Values kLevels = {"256", "512", "1024", "2048", "4096"};

// Highlight dot sizes of the second-order FM family by ruling code; any code outside 1 to 5 gives
// an empty list. Code 2, for example, gives six sizes from "10.0" to "32.0".
Values HighlightsDotSizes(int ruling) {
    switch (ruling) {
    case 1:
        return {"7.0", "10.0", "11.0", "14.0", "20.0", "21.0"};
    case 2:
        return {"10.0", "15.0", "16.0", "21.0", "30.0", "32.0"};
    case 3:
        return {"14.0", "20.0", "21.0", "28.0", "40.0", "42.0"};
    case 4:
        return {"17.0", "25.0", "26.0", "35.0", "50.0", "53.0"};
    case 5:
        return {"18.0", "26.0", "28.0", "37.0", "52.0", "55.0"};
    default:
        return {};
    }
}

// Codes 1 to 3 share one list, which is the same as the highlight list of code 3.
Values ShadowsDotSizes(int ruling) {
    switch (ruling) {
    case 1:
    case 2:
    case 3:
        return {"14.0", "20.0", "21.0", "28.0", "40.0", "42.0"};
    case 4:
        return {"19.0", "28.0", "30.0", "40.0", "56.0", "59.0"};
    case 5:
        return {"22.0", "32.0", "34.0", "45.0", "64.0", "68.0"};
    default:
        return {};
    }
}

// Flexo angles depend on the colorant: yellow gets its own angle, the other process
// colorants share three, and a spot colorant may take any of the four.
Values FlexoAngles(int family, const char* colorant) {
    // Any family other than Flexo1 takes the second set. Flexo2 with "Cyan" gives "7.5", "37.5"
    // and "67.5", and with an empty colorant it gives all four angles.
    const bool first = family == ScreenFamilyFlexo1;
    if (IsYellow(colorant))
        return {first ? "7.5" : "82.5"};
    if (IsCyanMagentaOrBlack(colorant))
        return first ? Values{"22.5", "52.5", "82.5"} : Values{"7.5", "37.5", "67.5"};
    return first ? Values{"7.5", "22.5", "52.5", "82.5"} : Values{"7.5", "37.5", "67.5", "82.5"};
}

// The FM1, FM2 and FAMF families, and unknown families, offer no angles.
Values AngleChoices(int family, const char* colorant) {
    switch (family) {
    case ScreenFamilyAM:
        return {"15.0", "45.0", "90.0", "75.0"};
    case ScreenFamilyAM75:
    case ScreenFamilyFAM:
        return {"7.5", "67.5", "37.5"};
    case ScreenFamilyFlexo1:
    case ScreenFamilyFlexo2:
        return FlexoAngles(family, colorant);
    default:
        return {};
    }
}

// FM2 offers the ruling names in code order instead of frequencies; FM1 and unknown families get
// an empty list.
Values FrequencyChoices(int family) {
    switch (family) {
    case ScreenFamilyAM:
        return {"65",  "87",  "100", "120", "133", "150", "175",
                "200", "210", "230", "250", "275", "300"};
    case ScreenFamilyAM75:
        return {"175", "200", "210", "230", "250"};
    case ScreenFamilyFM2:
        return {"Super Fine", "More Fine", "Fine", "Less Fine", "Normal"};
    case ScreenFamilyFAM:
        return {"140", "150", "160", "175", "185", "190", "200", "210", "212", "220",
                "235", "240", "260", "280", "300", "320", "340", "350", "355", "370",
                "380", "400", "402", "431", "440", "470", "490", "530", "580"};
    case ScreenFamilyFAMF:
        return {"150", "200"};
    case ScreenFamilyFlexo1:
    case ScreenFamilyFlexo2:
        return {"65", "87", "100", "120", "133", "150", "175", "200"};
    default:
        return {};
    }
}

// FM1 and FAMF offer no level, and the flexo families offer only "256".
Values LevelChoices(int family) {
    switch (family) {
    case ScreenFamilyAM:
    case ScreenFamilyAM75:
    case ScreenFamilyFM2:
    case ScreenFamilyFAM:
        return kLevels;
    case ScreenFamilyFlexo1:
    case ScreenFamilyFlexo2:
        return {"256"};
    default:
        return {};
    }
}

// Takes every cell CellChoices does not switch on, so a cell number gets an empty list unless one
// of these family and cell pairs matches. For example, FM2 with the highlights cell and ruling 4
// gives "17.0" up to "53.0".
Values DotSizeChoices(int family, int cell, int ruling) {
    if (family == ScreenFamilyFM1 && cell == CellDotSize)
        return {"10.0", "80.0"};
    if (family == ScreenFamilyFM2 && cell == CellHighlightsDotSize)
        return HighlightsDotSizes(ruling);
    if (family == ScreenFamilyFM2 && cell == CellShadowsDotSize)
        return ShadowsDotSizes(ruling);
    if (family == ScreenFamilyFAM && (cell == CellHighlightsDotSize || cell == CellShadowsDotSize))
        return {"13.9", "63.5"};
    return {};
}

} // namespace

// An unknown name comes back as the same pointer, so the result lives only as long as the caller's
// text.
const char* DotTypeToChinese(const char* name) {
    for (const CatalogueRow& row : kCatalogue)
        if (Same(name, row.english))
            return row.chinese;
    return name;
}

// Text not in the catalogue comes back as the same pointer.
const char* DotTypeFromChinese(const char* text) {
    for (const CatalogueRow& row : kCatalogue)
        if (Same(text, row.chinese))
            return row.english;
    return text;
}

int ScreenFamilyOfDotType(const char* name) {
    // The name must first appear, exactly as given, among the server's dot types. While that table
    // is empty every name is unknown, and a Chinese name counts only if the server listed that
    // Chinese form.
    bool offered = false;
    for (const DotType& type : g_DotTypeTable)
        offered = offered || type.strScreeningFamily == name;
    if (!offered)
        return ScreenFamilyUnknown;
    // For example, "Round", when the server offers it, maps to ScreenFamilyAM (0).
    for (const CatalogueRow& row : kCatalogue)
        if (Same(name, row.english) || Same(name, row.chinese))
            return row.family;
    return ScreenFamilyUnknown;
}

int RulingCodeFromName(const char* text) {
    // The row index is code - 1, and both languages are tried: "Less Fine" gives 4.
    for (int code = 1; code <= 5; ++code) {
        const RulingRow& row = kRulings[code - 1];
        if (Same(text, row.english) || Same(text, row.chinese))
            return code;
    }
    return kDefaultRulingCode;
}

const char* RulingNameFromCode(int code) {
    return code >= 1 && code <= 5 ? kRulings[code - 1].english : "";
}

std::vector<std::string> CellChoices(int family, int cell, int rulingCode, const char* colorant) {
    switch (cell) {
    // Lists every server dot type in table order, duplicates included, whatever the family.
    case CellDotType: {
        Values names;
        for (const DotType& type : g_DotTypeTable)
            names.push_back(type.strScreeningFamily);
        return names;
    }
    case CellAngle:
        // A null colorant is read as empty text, which the flexo families treat as a spot
        // colorant.
        return AngleChoices(family, colorant ? colorant : "");
    case CellFrequency:
        return FrequencyChoices(family);
    case CellLevel:
        return LevelChoices(family);
    // Cells 6 to 8, and any other number, are decided by family and ruling.
    default:
        return DotSizeChoices(family, cell, rulingCode);
    }
}

// The combo box is not emptied first, so calling this twice lists each value twice.
void FillCellChoices(int family, int cell, CComboBox* combo, int rulingCode, const char* colorant) {
    for (const std::string& value : CellChoices(family, cell, rulingCode, colorant))
        combo->AddString(value.c_str());
}

bool IsProcessColorName(const char* name) {
    for (const char* process : kProcessColorNames)
        if (Same(name, process))
            return true;
    return false;
}
