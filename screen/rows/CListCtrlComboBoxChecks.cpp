// The cell combo's tidying of typed numbers and its check of the value a cell is left with.
#include "CListCtrlComboBox.h"

#include "EnglishMessageBox.h"
#include "ScreenCatalogue.h"
#include "ScreenStrings.h"
#include "ScreenValueRules.h"

#include <string>

namespace {

// Ties a checked column to the message that rejects a bad value in it.
struct CellMessage {
    int column;
    UINT message;
};
// A failing column that has a rule but no entry here ends at 0, and its text is taken.
constexpr CellMessage kCellMessages[] = {
    {CellAngle, IDS_CELL_BAD_ANGLE},
    {CellFrequency, IDS_CELL_BAD_FREQUENCY},
    {CellLevel, IDS_CELL_BAD_LEVEL},
    {CellDotSize, IDS_CELL_BAD_DOT_SIZE},
    {CellHighlightsDotSize, IDS_CELL_BAD_HIGHLIGHTS},
    {CellShadowsDotSize, IDS_CELL_BAD_SHADOWS},
};

// The cells a second-order FM row fills from its ruling are not numbers to check.
bool SkippedForSecondOrder(int column) {
    return column == CellFrequency || column == CellHighlightsDotSize ||
           column == CellShadowsDotSize;
}

// The message that rejects the text, or 0 when the cell takes it.
UINT CellRejection(int column, bool secondOrder, const std::string& text) {
    const ScreenValueRule* rule = FindValueRule(column);
    // The rule lookup comes first, so a column without a rule, or a skipped second-order cell, is
    // taken even when empty.
    if (rule == nullptr || (secondOrder && SkippedForSecondOrder(column)))
        return 0;
    if (text.empty())
        return IDS_CELL_EMPTY;
    // Text passes only when both tests hold; the 1 is the point limit, against the row check's
    // unbounded kAnyPoints.
    if (HasValueCharacters(*rule, text, 1) && IsValueInRange(*rule, text))
        return 0;
    for (const CellMessage& entry : kCellMessages)
        if (entry.column == column)
            return entry.message;
    return 0;
}

} // namespace

// Leading zeros go, and when there is a point so do trailing zeros and a bare point: "007.500"
// gives "7.5", "5." gives "5", ".50" gives "0.5" and "0.0" gives "0", while "100" keeps its zeros.
void CListCtrlComboBox::NormalizeNumberText() {
    CString window;
    GetWindowText(window);
    std::string text = static_cast<const char*>(window);
    if (text.empty())
        return;
    const size_t first = text.find_first_not_of('0');
    if (first == std::string::npos) {
        text = "0";
    } else {
        text.erase(0, first);
        if (text.find('.') != std::string::npos) {
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.')
                text.pop_back();
        }
        if (text.empty())
            text = "0";
        else if (text.front() == '.')
            text.insert(0, "0");
    }
    SetEditSel(0, -1);
    SetWindowText(text.c_str());
}

// With row -1 the combo's own text is checked for the cell it sits on; otherwise the given text is
// checked for the given cell. Returns 0 when the text is taken, 1 after the message box and the
// reopening.
int CListCtrlComboBox::ValidateCellInput(int row, int column, const char* text) {
    CString checked = text ? text : "";
    int cellRow = row;
    int cellColumn = column;
    if (row == -1) {
        GetWindowText(checked);
        cellRow = nItem;
        cellColumn = nSubItem;
    }
    const UINT message =
        CellRejection(cellColumn, IsSecondOrderRow(cellRow), static_cast<const char*>(checked));
    if (message == 0)
        return 0;
    ShowEnglishMessageBox(this, LoadScreenString(message), LoadScreenString(IDS_INVALID_INPUT),
                          MB_OK);
    // The edit opens again on the cell with the rejected text.
    m_bReopening = true;
    // Here the rejected text is written back into the list cell at nItem and nSubItem and put into
    // the combo again, all selected.
    if (row != -1) {
        if (pListCtrl != nullptr)
            pListCtrl->SetItemText(nItem, nSubItem, checked);
        Attach(column);
        ShowInCell(row, column, "");
        SetWindowText(checked);
        SetEditSel(0, -1);
    } else {
        Attach(nSubItem);
        ShowInCell(nItem, nSubItem, "");
    }
    m_bReopening = false;
    ShowWindow(SW_SHOW);
    SetFocus();
    return 1;
}
