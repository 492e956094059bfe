// Editing the screen rows: which cells a click opens and how, and the defaults a row takes
// when its dot type changes.
#include "ListCellHitTest.h"
#include "ScreenCatalogue.h"
#include "ScreenRowList.h"
#include "ScreenServerTables.h"
#include "ScreenStrings.h"

namespace {

// How a cell of columns 2 to 8 is edited: not at all, from a drop-down list, from a drop-down
// list except on the "Yellow" row, or typed into an editable drop-down.
enum CellEdit : char { No = '-', List = 'L', ListNotYellow = 'Y', Typed = 'T' };

// Columns 2 to 8 of each family 0 to 7.
constexpr const char* kEditTable[] = {
    "LTTT---", // AM
    "LYLT---", // AM at 7.5 degrees
    "L---T--", // first-order FM
    "L-LT-LL", // second-order FM: the frequency is a ruling
    "LYLT-TT", // FAM
    "L-L----", // FAM-F
    "LYLL---", // flexo 1
    "LYLL---", // flexo 2
};

struct ShapeDefaults {
    const char* angles[4]; // Cyan, Magenta, Yellow, any other colorant; null: not set
    const char* frequency;
    const char* level;
    const char* dotSize;
    const char* highlights;
    const char* shadows;
};

constexpr ShapeDefaults kShapeDefaults[] = {
    {{"15.0", "45.0", "90.0", "75.0"}, "175", "1024", nullptr, nullptr, nullptr},
    {{"7.5", "67.5", "22.5", "37.5"}, "200", "1024", nullptr, nullptr, nullptr},
    {{}, nullptr, nullptr, "20.0", nullptr, nullptr},
    {{}, "Fine", "1024", nullptr, "20.0", "20.0"},
    {{"7.5", "67.5", "22.5", "37.5"}, "300", "1024", nullptr, "20.0", "30.0"},
    {{}, "200", nullptr, nullptr, nullptr, nullptr},
    {{"82.5", "52.5", "7.5", "22.5"}, "65", "256", nullptr, nullptr, nullptr},
    {{"67.5", "37.5", "82.5", "7.5"}, "65", "256", nullptr, nullptr, nullptr},
};

constexpr int kSecondOrderId = 29;

CellEdit EditOf(int family, int column, const CString& colorant) {
    if (family < 0 || family > ScreenFamilyFlexo2 || column < CellDotType ||
        column > CellShadowsDotSize)
        return No;
    const auto edit = static_cast<CellEdit>(kEditTable[family][column - CellDotType]);
    if (edit == ListNotYellow)
        return colorant == LoadScreenString(IDS_YELLOW) ? No : List;
    return edit;
}

} // namespace

void ScreenRowList::SetupCellCombo(int kind) {
    combo_.DestroyWindow();
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP |
                        (kind == 0 ? CBS_DROPDOWNLIST : CBS_DROPDOWN);
    combo_.CreateInList(&list_, style, IDC_CELL_COMBO);
    combo_.LimitText(5);
}

void ScreenRowList::OnParamListClick(const NMITEMACTIVATE* click, LRESULT* result) {
    *result = 0;
    SetupCellCombo(0);
    int row = -1;
    int column = 0;
    HitTestListCell(&list_, click, row, column);
    EditCell(row, column);
}

bool ScreenRowList::CanEditCell(int row, int column) {
    const CString dotType = list_.GetItemText(row, CellDotType);
    return !dotType.IsEmpty() &&
           EditOf(ScreenFamilyOfDotType(dotType), column, list_.GetItemText(row, 1)) != No;
}

void ScreenRowList::EditCell(int row, int column) {
    CString prev = list_.GetItemText(lastRow, lastCol);
    const bool secondOrderRuling =
        DotTypeIdFromName(static_cast<const char*>(list_.GetItemText(lastRow, CellDotType))) ==
            kSecondOrderId &&
        lastCol == CellFrequency;
    // A click on no cell leaves no edit behind to check.
    if (lastRow >= 0 && prev != kNotSet && !secondOrderRuling &&
        combo_.ValidateCellInput(lastRow, lastCol, prev) != 0) {
        // The rejected edit is taken up again instead of the cell clicked.
        list_.SetItemText(lastRow, lastCol, prev);
        row = lastRow;
        column = lastCol;
    } else {
        lastRow = row;
        lastCol = column;
        prev = "";
    }
    const CString dotType = list_.GetItemText(row, CellDotType);
    if (dotType.IsEmpty())
        return;
    const int family = ScreenFamilyOfDotType(dotType);
    const CString colorant = list_.GetItemText(row, 1);
    const CellEdit edit = EditOf(family, column, colorant);
    if (edit == No)
        return;
    SetupCellCombo(edit == Typed ? 1 : 0);
    const bool flexo = family == ScreenFamilyFlexo1 || family == ScreenFamilyFlexo2;
    const int ruling = family == ScreenFamilyFM2
                           ? RulingCodeFromName(list_.GetItemText(row, CellFrequency))
                           : (flexo ? 0 : 3);
    FillCellChoices(family, column, &combo_, ruling,
                    flexo ? static_cast<const char*>(colorant) : "");
    combo_.Attach(column);
    combo_.ShowInCell(row, column, prev);
}

LRESULT ScreenRowList::OnShapeChanged(WPARAM /*column*/, LPARAM lParam) {
    const int row = static_cast<int>(lParam);
    for (int column = CellAngle; column <= CellShadowsDotSize; ++column)
        list_.SetItemText(row, column, kNotSet);
    const CString dotType = list_.GetItemText(row, CellDotType);
    const int family = dotType.IsEmpty() ? ScreenFamilyUnknown : ScreenFamilyOfDotType(dotType);
    if (family < 0 || family > ScreenFamilyFlexo2)
        return 1;
    const ShapeDefaults& defaults = kShapeDefaults[family];
    const CString colorant = list_.GetItemText(row, 1);
    int which = 3;
    for (UINT id : {IDS_CYAN, IDS_MAGENTA, IDS_YELLOW})
        if (which == 3 && colorant == LoadScreenString(id))
            which = static_cast<int>(id - IDS_CYAN);
    const std::pair<int, const char*> cells[] = {{CellAngle, defaults.angles[which]},
                                                 {CellFrequency, defaults.frequency},
                                                 {CellLevel, defaults.level},
                                                 {CellDotSize, defaults.dotSize},
                                                 {CellHighlightsDotSize, defaults.highlights},
                                                 {CellShadowsDotSize, defaults.shadows}};
    for (const auto& [column, text] : cells)
        if (text != nullptr)
            list_.SetItemText(row, column, text);
    return 1;
}
