// The screen rows in a modeless dialog of this test program, with the rows and choices the
// dialogs use, so that the operator edits them cell by cell.
#pragma once

#include "CellEditorHarness.h"
#include "ScreenRowList.h"

class ScreenRowsDlg : public CDialog {
public:
    ScreenRowsDlg() : CDialog(kCellDialog) {}

    CListCtrl list;
    CListCtrlComboBox combo;
    ScreenRowList rows{*this, list, combo};
    std::vector<SeparationScreen> initial;

    void DoDataExchange(CDataExchange* exchange) override {
        DDX_Control(exchange, kCellList, list);
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        combo.CreateInList(&list, WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, IDC_CELL_COMBO);
        rows.InitColumns({0, 95, 130, 75, 80, 75, 120, 110, 105});
        for (const SeparationScreen& screen : initial)
            rows.AppendRow(screen);
        OnMessage(WM_CELL_DOT_TYPE_CHOSEN, [this](WPARAM wParam, LPARAM lParam) {
            return rows.OnShapeChanged(wParam, lParam);
        });
        return TRUE;
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        auto* click = reinterpret_cast<NMITEMACTIVATE*>(lParam);
        if (wParam != kCellList || click->hdr.code != NM_CLICK)
            return CDialog::OnNotify(wParam, lParam, result);
        rows.OnParamListClick(click, result);
        return TRUE;
    }
    BOOL PreTranslateMessage(MSG* msg) override {
        return ScreenRowList::IsDialogEndingKey(msg) ? TRUE : CDialog::PreTranslateMessage(msg);
    }
    std::string cell(int row, int column) {
        return static_cast<const char*>(list.GetItemText(row, column));
    }
};

// The dot types of every family, as a server could offer them.
inline std::vector<DotType> EveryFamilysDotTypes() {
    return {{"Round", 1},
            {"OstakAM_Round", 8},
            {"HalvornFM(First Order)", 10},
            {"OstakFM (Second-Order)", 29},
            {"OstakFAM", 12},
            {"OstakFAM-F", 13},
            {"FlexoRound1", 18},
            {"FlexoRound2", 19}};
}
