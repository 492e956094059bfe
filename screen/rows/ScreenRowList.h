// The screen rows of the manager and settings dialogs: list 1086 with one row per separation
// and the default screen last, edited cell by cell in place, with the four curve choices. Each
// dialog owns one of these and hands it its list, its cell combo and its messages.
#pragma once

#include "CListCtrlComboBox.h"
#include "ScreenModel.h"
#include "ScreenRowIds.h"

#include <afxwin.h>

#include <string>
#include <vector>

constexpr int kScreenColumns = 9;
constexpr const char* kCurveNone = "<None>";
constexpr const char* kDefaultSpotName = "Default spot";

// A new row of a colorant: "Round", angle "75.0", 175, 1024, the dot sizes not set.
SeparationScreen FreshScreenRow(const std::string& colorant);
// "Gray", "CMYK" or "HiFi"; "" for any other mode.
const char* ColorModeName(int mode);

class ScreenRowList : public CellEditHost {
public:
    ScreenRowList(CDialog& dialog, CListCtrl& list, CListCtrlComboBox& combo);

    // Columns with the dialog's widths, grid lines, full-row selection and 18-pixel rows.
    void InitColumns(const int (&widths)[kScreenColumns]);
    // "<None>" and the curves of the document's colour mode in each curve combo, "<None>"
    // chosen.
    void InitCurves(HostDocView view, CComboBox* calibration, CComboBox* tone,
                    CComboBox* intendedPress, CComboBox* actualPress);

    void AppendRow(const SeparationScreen& screen);
    void InsertRow(int at, const SeparationScreen& screen);
    // The rows of the colour mode's process colorants.
    void AppendProcessRows(HostDocView view, int mode);

    // Recreates the cell combo: 0 a drop-down list, 1 an editable drop-down.
    void SetupCellCombo(int kind);
    // A click on the list: checks the cell edited before, then opens the clicked cell's edit.
    void OnParamListClick(const NMITEMACTIVATE* click, LRESULT* result);
    // The list's notifications: a click edits a cell, double clicks and scrolling do nothing.
    // False for any other notification, which the dialog handles.
    bool OnListNotify(LPARAM lParam, LRESULT* result);
    // Chooses the item of the curve's name, the first equal one or with last the last; no
    // equal item leaves the choice as it is.
    static void SelectCurve(CComboBox& combo, const std::string& name, bool last);
    // The cell opens by its row's dot type and colorant.
    bool CanEditCell(int row, int column) override;
    // Checks the cell edited before; then sets the combo up for the cell and opens it, or
    // opens the rejected cell again.
    void EditCell(int row, int column) override;
    // The row took a new dot type: its other cells take the defaults of that type.
    LRESULT OnShapeChanged(WPARAM column, LPARAM row);
    // Every row against the checks of its dot type's family; the first failure is told.
    bool ValidateRows();
    void ReadScreenRows(std::vector<SeparationScreen>& rows) const;

    // Enter and Esc key messages, which must end neither dialog.
    static bool IsDialogEndingKey(const MSG* msg);

    int lastRow = -1;
    int lastCol = -1;

private:
    void FillRow(int row, const SeparationScreen& screen);

    CDialog& dialog_;
    CListCtrl& list_;
    CListCtrlComboBox& combo_;
    CImageList images_;
};
