// A modeless dialog of this test program with a screen list and its cell combo: a click on a
// cell opens the combo over it with the choices the test gives for that column, editable or as
// a drop-down list; the dot-type message is written down.
#pragma once

#include "CListCtrlComboBox.h"
#include "ListCellHitTest.h"
#include "ScreenServerTables.h"

#include <win32/Clock.h>
#include <win32/MessageBoxLog.h>
#include <win32/Modules.h>
#include <win32/Operator.h>
#include <win32/OperatorQueue.h>
#include <win32/ResourceTables.h>
#include <win32/StandInReset.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// Resource id of the dialog template that SetUp registers; both test dialogs pass it to CDialog,
// and dialogTarget finds the open dialog by it.
constexpr int kCellDialog = 390;
// Control id of the report list in that template: DoDataExchange binds `list` to it, and OnNotify
// only handles clicks whose wParam equals it.
constexpr int kCellList = 1086;
// Control id given to each combo created in the list, so the `combo` target finds it inside the
// dialog.
constexpr int kCellCombo = 1500;

using CellRow = std::vector<std::string>; // columns 1 to 8

// Takes the module from the address of a function-local static, so the template is registered in
// the resource tables of the module holding this test code.
inline HINSTANCE cellTestModule() {
    static const int anchor = 0;
    return win32::moduleOfAddress(&anchor);
}

// Opens a new combo on each click of a cell in a column listed in `edits`, and records each
// dot-type message it receives.
class CellEditorDlg : public CDialog {
public:
    CellEditorDlg() : CDialog(kCellDialog) {}

    // How one column is edited: `typed` picks an editable combo (CBS_DROPDOWN) over a drop-down
    // list (CBS_DROPDOWNLIST), and `choices` are added in this order.
    struct ColumnEdit {
        bool typed = false;
        std::vector<std::string> choices;
    };

    CListCtrl list;
    CListCtrlComboBox combo;
    // A click on a column missing from the map still returns TRUE with result 0, but no combo is
    // opened.
    std::map<int, ColumnEdit> edits; // columns that a click edits
    // wParam and lParam of each WM_CELL_DOT_TYPE_CHOSEN in arrival order, so tests can check which
    // cell sent it.
    std::vector<std::pair<WPARAM, LPARAM>> shapeMessages;
    // Read only by OnInitDialog, so a test sets it before open().
    std::vector<CellRow> rows;

    void DoDataExchange(CDataExchange* exchange) override {
        DDX_Control(exchange, kCellList, list);
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // Column 0 is given width 0 and stays empty, so text index i of a CellRow lands in list
        // column i + 1; for example kCyan's "15.0" at index 2 is column 3.
        const int widths[] = {0, 95, 130, 75, 80, 75, 120, 110, 105};
        for (int column = 0; column < 9; ++column)
            list.InsertColumn(column, "", LVCFMT_LEFT, widths[column]);
        for (size_t row = 0; row < rows.size(); ++row) {
            list.InsertItem(static_cast<int>(row), "");
            for (size_t column = 0; column < rows[row].size(); ++column)
                list.SetItemText(static_cast<int>(row), static_cast<int>(column) + 1,
                                 rows[row][column].c_str());
        }
        // Records the message and answers 1; the text of the cell is left to the combo.
        OnMessage(WM_CELL_DOT_TYPE_CHOSEN, [this](WPARAM wParam, LPARAM lParam) -> LRESULT {
            shapeMessages.emplace_back(wParam, lParam);
            return 1;
        });
        return TRUE;
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        // lParam is read as NMITEMACTIVATE before the id is checked; other notifications go
        // straight on to the base class.
        auto* click = reinterpret_cast<NMITEMACTIVATE*>(lParam);
        if (wParam != kCellList || click->hdr.code != NM_CLICK)
            return CDialog::OnNotify(wParam, lParam, result);
        int row = -1, column = -1;
        // count() is checked before operator[], so a click on an unedited column adds no empty
        // entry to `edits`.
        if (HitTestListCell(&list, click, row, column) && edits.count(column)) {
            const ColumnEdit& edit = edits[column];
            // The previous combo is destroyed on every click because the drop-down or
            // drop-down-list style is fixed when a combo window is created.
            combo.DestroyWindow();
            const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP |
                                (edit.typed ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
            combo.CreateInList(&list, style, kCellCombo);
            // Typed text is limited to five characters, which is enough for values such as "180.1"
            // or "35537".
            combo.LimitText(5);
            for (const std::string& choice : edit.choices)
                combo.AddString(choice.c_str());
            // The column is attached before ShowInCell, which positions the combo over row and
            // column.
            combo.Attach(column);
            combo.ShowInCell(row, column, "");
        }
        *result = 0;
        return TRUE;
    }
    BOOL PreTranslateMessage(MSG* msg) override {
        // Key messages for Enter and Escape that reach the dialog stop here, so neither key runs
        // the dialog's default OK or Cancel handling and closes it.
        if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST &&
            (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
            return TRUE;
        return CDialog::PreTranslateMessage(msg);
    }
    std::string cell(int row, int column) {
        return static_cast<const char*>(list.GetItemText(row, column));
    }
};

// A test of a dialog of the template above, opened modeless.
template <class Dialog> class CellListTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32::resetStandIn();
        win32::clock::useVirtual();
        // The template is registered before any test calls open(); Create loads it by kCellDialog.
        win32::DialogTemplate dialog;
        dialog.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
        dialog.caption = "Cells";
        dialog.cx = 560;
        dialog.cy = 200;
        dialog.controls = {{kCellList,
                            WC_LISTVIEWA,
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL,
                            0,
                            "",
                            4,
                            4,
                            550,
                            180,
                            {}}};
        win32::resourcesOf(cellTestModule()).dialog(kCellDialog, dialog);
        // The global dot-type table holds the two names these tests choose; TearDown clears it
        // again.
        g_DotTypeTable = {{"Round", 1}, {"OstakFM (Second-Order)", 29}};
        clearMessageBoxes();
    }
    void TearDown() override {
        // The dialog is destroyed before the queue check, so an answer queued for a message box
        // that never appeared still fails the test here.
        dialog_.DestroyWindow();
        EXPECT_EQ(win32::operatorQueue().size(), 0u) << "actions left in the queue";
        g_DotTypeTable.clear();
        win32::resetStandIn();
    }
    void open() {
        ASSERT_TRUE(dialog_.Create(kCellDialog));
        dialog_.ShowWindow(SW_SHOW);
    }
    void clickCell(int row, int column, unsigned modifiers = win32::NoModifiers) {
        win32::perform(win32::op::clickCell(list, row, column, modifiers));
    }
    void type(const std::string& text) { win32::perform(win32::op::type(combo, text)); }
    void press(int key, unsigned modifiers = win32::NoModifiers) {
        win32::perform(win32::op::pressKey(dialogTarget, key, modifiers));
    }
    void expectMessage(const std::string& text) {
        // The answer has to be queued before the action that raises the box, with the exact text
        // and the title "Invalid input!".
        win32::operatorQueue().push(win32::answerMessageBox(IDOK, text, "Invalid input!"));
    }
    static void clearMessageBoxes() { win32::clearMessageBoxLog(); }
    std::string comboText() {
        char text[64] = "";
        // Reads at most 63 characters of the combo's window text.
        GetWindowTextA(win32::findTarget(combo), text, sizeof text);
        return text;
    }
    // The combo edits the cell, shown.
    void expectEditOn(int row, int column) {
        // nItem and nSubItem are the row and column the combo was last shown on.
        EXPECT_EQ(dialog_.combo.nItem, row);
        EXPECT_EQ(dialog_.combo.nSubItem, column);
        EXPECT_TRUE(comboShown());
    }
    bool comboShown() { return IsWindowVisible(win32::findTarget(combo)) != 0; }

    const win32::Target dialogTarget = win32::Target::dialog(kCellDialog);
    const win32::Target list = dialogTarget.control(kCellList);
    const win32::Target combo = dialogTarget.control(kCellCombo);
    // Kept as a member so that TearDown can destroy it after each test.
    Dialog dialog_;
};

using CellEditorTest = CellListTest<CellEditorDlg>;
