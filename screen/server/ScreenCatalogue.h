// The dot types the plug-in knows, their Chinese display names and screen families, the
// rulings of the second-order FM dot type, the process colorant names, and the values each
// parameter cell offers.
#pragma once

class CComboBox;

// Process colorant names in their Chinese form (GBK).
constexpr const char* kChineseGray = "\xBB\xD2";    // 灰
constexpr const char* kChineseCyan = "\xC7\xE0";    // 青
constexpr const char* kChineseMagenta = "\xC6\xB7"; // 品
constexpr const char* kChineseYellow = "\xBB\xC6";  // 黄
constexpr const char* kChineseBlack = "\xBA\xDA";   // 黑

enum ScreenFamily {
    ScreenFamilyUnknown = -1,
    ScreenFamilyAM = 0,
    ScreenFamilyAM75 = 1, // AM shapes at 7.5 degrees
    ScreenFamilyFM1 = 2,  // first-order FM
    ScreenFamilyFM2 = 3,  // second-order FM: the frequency cell holds a ruling
    ScreenFamilyFAM = 4,
    ScreenFamilyFAMF = 5,
    ScreenFamilyFlexo1 = 6,
    ScreenFamilyFlexo2 = 7,
};

// Parameter cells, numbered as the columns of the screen lists.
enum ScreenCell {
    CellDotType = 2,
    CellAngle = 3,
    CellFrequency = 4,
    CellLevel = 5,
    CellDotSize = 6,
    CellHighlightsDotSize = 7,
    CellShadowsDotSize = 8,
};

// The Chinese display name of a catalogue name; any other text comes back as given.
const char* DotTypeToChinese(const char* name);
// The catalogue name of a Chinese display name; any other text comes back as given.
const char* DotTypeFromChinese(const char* text);
// The family of a dot type the server offers; -1 for a name the server does not offer or the
// catalogue does not know.
int ScreenFamilyOfDotType(const char* name);
// 1 to 5 for an English or Chinese ruling name; 3 for any other text.
int RulingCodeFromName(const char* text);
// The English ruling name of codes 1 to 5; "" for any other code.
const char* RulingNameFromCode(int code);
// Adds the values the cell offers for the family to the combo box, in order.
void FillCellChoices(int family, int cell, CComboBox* combo, int rulingCode, const char* colorant);
bool IsProcessColorName(const char* name);

#include <string>
#include <vector>

// The values FillCellChoices adds, in order.
std::vector<std::string> CellChoices(int family, int cell, int rulingCode, const char* colorant);
