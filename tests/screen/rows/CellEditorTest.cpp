// The cell combo of the screen lists as the operator uses it: typing, Enter, Esc, choices,
// Tab navigation, the in-cell checks, and the registry of editors behind the navigation.
#include "CellEditorHarness.h"

namespace {

// Columns 1 to 8 of an ordinary row; from the cases below, 3 is the angle, 4 the frequency, 5 the
// level, 6 the dot size, 7 the shadow and 8 the highlight dot size.
const CellRow kCyan = {"Cyan", "Round", "15.0", "175", "1024", "10.0", "20.0", "20.0"};
// A second-order row: "--" in the angle and dot-size columns, and a ruling name ("Fine") in the
// frequency column.
const CellRow kSecondOrder = {"Gold", "OstakFM (Second-Order)", "--", "Fine", "1024", "--", "20.0",
                              "20.0"};

TEST_F(CellEditorTest, TypingKeepsDigitsAndOneDecimalAfterOnePoint) {
    const std::pair<const char*, const char*> cases[] = {
        {"12.57", "12.5"}, {"1..2", "1.2"}, {"7a8", "78"}, {"0.55", "0.5"}, {"3.5.", "3.5"}};
    dialog_.edits[3] = {true, {"15.0", "45.0"}};
    dialog_.rows = {kCyan};
    open();
    for (const auto& [typed, kept] : cases) {
        SCOPED_TRACE(typed);
        clickCell(0, 3);
        win32::perform(win32::op::replaceText(combo, typed));
        EXPECT_EQ(comboText(), kept);
    }
}

TEST_F(CellEditorTest, EnterChecksTheCellAndReopensItOnARejectedValue) {
    struct Case {
        int column;
        const char* typed;
        const char* message; // null: accepted
        const char* cell;
    };
    // Boundaries tried: angle 180 passes and 180.1 fails; frequency 600 passes, while 601, 0 and
    // 12.5 fail; level 35536 passes and 35537 fails; an accepted "045.0" is written back as "45".
    const Case cases[] = {
        {3, "180", nullptr, "180"},
        {3, "180.1", "Invalid input, Angle must be in the range of 0.0--180.0!", "180.1"},
        {3, "045.0", nullptr, "45"},
        {4, "600", nullptr, "600"},
        {4, "601", "Invalid input, Frequency must be Integer,and in the range of 1--600!", "601"},
        {4, "0", "Invalid input, Frequency must be Integer,and in the range of 1--600!", "0"},
        {4, "12.5", "Invalid input, Frequency must be Integer,and in the range of 1--600!", "12.5"},
        {5, "35536", nullptr, "35536"},
        {5, "35537", "Invalid input, Level must be Integer,and in the range of 1--35536!", "35537"},
        {6, "6.9", nullptr, "6.9"},
        {6, "6.8", "Invalid input, Dot size must be in the range of 4.2 --203200.0!", "6.8"},
        {6, "169.4", "Invalid input, Dot size must be in the range of 4.2 --203200.0!", "169.4"},
        {7, "13.8", "Invalid input, Shodow dot size must be in the range of 13.9 --63.5!", "13.8"},
        {8, "63.6", "Invalid input, Highlight dot size must be in the range of 13.9 --63.5!",
         "63.6"},
    };
    // Columns 3 to 8 all open an editable combo with no choices, so each value has to be typed.
    for (int column = 3; column <= 8; ++column)
        dialog_.edits[column] = {true, {}};
    dialog_.rows = {kCyan};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The log is cleared for each case, so the size check below counts only this case's box.
        win32::clearMessageBoxLog();
        clickCell(0, c.column);
        win32::perform(win32::op::replaceText(combo, c.typed));
        if (c.message)
            expectMessage(c.message);
        press(VK_RETURN);
        // A rejected value is still written into the cell, for example "180.1" in column 3.
        EXPECT_EQ(dialog_.cell(0, c.column), c.cell);
        EXPECT_EQ(win32::messageBoxLog().size(), c.message ? 1u : 0u);
        // A rejected value is edited again in place, with the focus.
        EXPECT_EQ(comboShown(), c.message != nullptr);
        if (c.message) {
            // Owned by the combo, with the English button caption.
            EXPECT_EQ(win32::messageBoxLog().back().owner, win32::findTarget(combo));
            EXPECT_EQ(win32::messageBoxLog().back().buttons,
                      (std::vector<std::pair<int, std::string>>{{IDOK, "&OK"}}));
            expectEditOn(0, c.column);
            // The focus may be on the combo itself or on a child window inside it, since an
            // editable combo keeps an edit control.
            EXPECT_EQ(GetParent(GetFocus()) == win32::findTarget(combo) ||
                          GetFocus() == win32::findTarget(combo),
                      true);
        }
    }
}

TEST_F(CellEditorTest, EscapeLeavesTheCellAsItWas) {
    dialog_.edits[3] = {true, {}};
    dialog_.rows = {kCyan};
    open();
    clickCell(0, 3);
    win32::perform(win32::op::replaceText(combo, "30"));
    press(VK_ESCAPE);
    EXPECT_EQ(dialog_.cell(0, 3), "15.0");
    EXPECT_FALSE(comboShown());
    // bAccepted staying 0 shows that Escape left the cell without taking the text.
    EXPECT_EQ(dialog_.combo.bAccepted, 0);
}

TEST_F(CellEditorTest, AnEmptyOrSkippedCellIsCheckedAsItsRowAllows) {
    dialog_.edits[3] = {true, {}};
    dialog_.rows = {kCyan, kSecondOrder};
    open();
    // Opens a combo first, so the combo exists as a window before its check is called directly
    // below.
    clickCell(1, 3);
    struct Case {
        int row;
        int column;
        const char* text;
        int rejected;
    };
    const Case cases[] = {
        {0, 3, "", 1}, {1, 4, "Less Fine", 0}, {1, 7, "7.0", 0}, {1, 8, "", 0}, {0, 1, "", 0}};
    for (const Case& c : cases) {
        if (c.rejected)
            expectMessage("Input must not be NULL!");
        // ValidateCellInput answers 1 when it rejects the text, after showing the queued "Input
        // must not be NULL!" box.
        EXPECT_EQ(dialog_.combo.ValidateCellInput(c.row, c.column, c.text), c.rejected)
            << c.row << " " << c.column;
    }
}

TEST_F(CellEditorTest, ChoosingARulingSetsTheDotSizesOfASecondOrderRow) {
    const struct {
        const char* ruling;
        const char* highlights;
        const char* shadows;
    } cases[] = {
        {"Super Fine", "10.0", "20.0"}, {"Less Fine", "25.0", "28.0"}, {"Normal", "26.0", "32.0"}};
    // `typed` false gives a drop-down list, so a choice is picked and cannot be typed.
    dialog_.edits[4] = {false, {"Super Fine", "More Fine", "Fine", "Less Fine", "Normal"}};
    dialog_.rows = {kSecondOrder, kCyan};
    open();
    for (const auto& c : cases) {
        clickCell(0, 4);
        win32::perform(win32::op::choose(combo, c.ruling));
        EXPECT_EQ(dialog_.cell(0, 4), c.ruling);
        EXPECT_EQ(dialog_.cell(0, 7), c.highlights);
        EXPECT_EQ(dialog_.cell(0, 8), c.shadows);
        EXPECT_FALSE(comboShown());
    }
    // Another row's frequency is a number: its dot sizes stay.
    dialog_.edits[4] = {false, {"200"}};
    clickCell(1, 4);
    win32::perform(win32::op::choose(combo, "200"));
    // Column 7 keeps kCyan's "20.0", because a numeric frequency leaves the dot sizes alone.
    EXPECT_EQ(dialog_.cell(1, 7), "20.0");
}

TEST_F(CellEditorTest, ChoosingADotTypeTellsTheDialogWhichRow) {
    dialog_.edits[2] = {false, {"Round", "OstakFM (Second-Order)"}};
    dialog_.rows = {kCyan, kCyan};
    open();
    clickCell(1, 2);
    win32::perform(win32::op::choose(combo, "OstakFM (Second-Order)"));
    ASSERT_EQ(dialog_.shapeMessages.size(), 1u);
    // Traced: the click on row 1, column 2 sends wParam 2 and lParam 1.
    EXPECT_EQ(dialog_.shapeMessages[0], std::make_pair(WPARAM(2), LPARAM(1)));
    EXPECT_EQ(dialog_.cell(1, 2), "OstakFM (Second-Order)");
}

TEST_F(CellEditorTest, TabMovesDownTheEditedColumnAndCtrlTabWrapsToTheTop) {
    struct Case {
        int startRow;
        unsigned modifiers;
        int row; // where the edit is afterwards
    };
    // From row 0, Tab goes to row 1; from the last row 2 it stays there; Ctrl+Tab from row 2 wraps
    // to row 0; Shift+Tab from row 1 goes back to row 0.
    const Case cases[] = {{0, win32::NoModifiers, 1},
                          {2, win32::NoModifiers, 2},
                          {2, win32::Ctrl, 0},
                          {1, win32::Shift, 0}};
    dialog_.edits[5] = {true, {"1024"}};
    dialog_.rows = {kCyan, kCyan, kCyan};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startRow);
        clickCell(c.startRow, 5);
        press(VK_TAB, c.modifiers);
        EXPECT_EQ(dialog_.combo.nItem, c.row);
        EXPECT_EQ(dialog_.combo.nSubItem, 5);
        // After each move no list row is left selected.
        EXPECT_EQ(dialog_.list.GetSelectedCount(), 0u);
    }
}

TEST_F(CellEditorTest, ArrowsStepThroughTheChoicesAndEnterTakesTheOneReached) {
    dialog_.edits[5] = {false, {"256", "512", "1024"}};
    dialog_.rows = {kCyan};
    open();
    clickCell(0, 5);
    // The list opens on the cell's "1024", the last choice, so Down stays there; Up goes to 512
    // and then 256, stays at the top, and Down comes back to 512.
    const std::pair<int, const char*> steps[] = {
        {VK_DOWN, "1024"}, {VK_UP, "512"}, {VK_UP, "256"}, {VK_UP, "256"}, {VK_DOWN, "512"}};
    for (const auto& [key, shown] : steps) {
        press(key);
        EXPECT_EQ(comboText(), shown);
        // Arrows only change the combo's text; the cell keeps "1024" until Enter.
        EXPECT_EQ(dialog_.cell(0, 5), "1024");
    }
    press(VK_RETURN);
    EXPECT_EQ(dialog_.cell(0, 5), "512");
    EXPECT_FALSE(comboShown());
}

TEST_F(CellEditorTest, ACellOutsideTheListIsScrolledInBeforeTheComboCoversIt) {
    dialog_.edits[1] = dialog_.edits[8] = {true, {}};
    dialog_.rows = {kCyan};
    open();
    // The list shrinks to 400 pixels, while column 8 starts at 0+95+130+75+80+75+120+110 = 685,
    // past its right edge.
    dialog_.list.MoveWindow(6, 6, 400, 200);
    clickCell(0, 1);
    // The click opened the combo on column 1; re-attaching to column 8 and posting
    // WM_BEGIN_CELL_EDIT starts an edit on a cell that is out of view.
    dialog_.combo.Attach(8);
    dialog_.combo.PostMessage(WM_BEGIN_CELL_EDIT, 0, 8);
    // Waits until the posted message has been handled before anything is measured.
    win32::perform(win32::op::waitUntilIdle());
    RECT cell{};
    dialog_.list.GetSubItemRect(0, 8, LVIR_BOUNDS, cell);
    RECT combo{};
    dialog_.combo.GetWindowRect(&combo);
    POINT corner{combo.left, combo.top};
    dialog_.list.ScreenToClient(&corner);
    EXPECT_LT(cell.left, 400);
    // The list has scrolled, so the cell begins inside 400, and the combo's left edge sits one
    // pixel to the right of the cell's left edge.
    EXPECT_EQ(corner.x, cell.left + 1);
    EXPECT_TRUE(comboShown());
}

TEST_F(CellEditorTest, EachListKeepsItsOwnEditorsInTheRegistry) {
    CListCtrl first, second;
    CWnd editorA, editorB;
    CListCtrlMap map;
    map.SetEditor(&first, &editorA, 3);
    map.SetEditor(&second, &editorB, 3);
    // As the expectation below shows, a lookup at column 256 answers null even right after this
    // call.
    map.SetEditor(&second, &editorA, 256);
    // Removing the first list drops only its entries; the second list's editor at column 3 stays.
    map.RemoveEditor(&first);
    EXPECT_EQ(map.GetEditor(&first, 3), nullptr);
    EXPECT_EQ(map.GetEditor(&second, 3), &editorB);
    EXPECT_EQ(map.GetEditor(&second, 256), nullptr);
    EXPECT_EQ(map.GetEditor(nullptr, 3), nullptr);
    map.RemoveEditor(&second);
    // After its last removal, the second list has no node left either.
    EXPECT_EQ(map.FindNode(&second), nullptr);
}

TEST_F(CellEditorTest, AColumnsRightEdgeBelongsToIt) {
    dialog_.rows = {kCyan, kCyan};
    open();
    RECT bounds{};
    dialog_.list.GetItemRect(1, &bounds, LVIR_BOUNDS);
    int left = bounds.left;
    // Adds the widths of columns 0 to 3 (0+95+130+75 = 300) to the row's left edge, giving the x
    // at which column 3 ends.
    for (int column = 0; column < 4; ++column)
        left += dialog_.list.GetColumnWidth(column);
    const struct {
        int x;
        int column;
    } cases[] = {{left - 1, 3}, {left, 3}, {left + 1, 4}};
    for (const auto& c : cases) {
        NMITEMACTIVATE click{};
        click.ptAction = {c.x, (bounds.top + bounds.bottom) / 2};
        int row = -1, column = -1;
        EXPECT_TRUE(HitTestListCell(&dialog_.list, &click, row, column));
        EXPECT_EQ(row, 1);
        EXPECT_EQ(column, c.column) << c.x;
    }
    NMITEMACTIVATE below{};
    // 60 pixels below the last row is outside every cell, so the hit test answers false.
    below.ptAction = {40, bounds.bottom + 60};
    int row = -1, column = -1;
    EXPECT_FALSE(HitTestListCell(&dialog_.list, &below, row, column));
}

} // namespace

namespace {

// An edit laid over the cells by the base editor alone.
class EditCellEditor : public CEdit, public CListCtrlEditBase {
public:
    using CEdit::Attach;
    using CListCtrlEditBase::Attach;
    BOOL PreTranslateMessage(MSG* msg) override {
        // FilterMessage gets the key first, and a TRUE from it keeps the message from the edit's
        // own handling.
        return FilterMessage(msg) ? TRUE : CEdit::PreTranslateMessage(msg);
    }
};

// A separate id from the combo's, so the edit target finds this window and not the combo.
constexpr int kCellEdit = 1501;

TEST_F(CellEditorTest, TheBaseEditorCommitsOnEnterMovesWithTheArrowsAndDropsOnEscape) {
    dialog_.rows = {kCyan, kCyan, kCyan};
    open();
    EditCellEditor editor;
    ASSERT_TRUE(
        editor.Create(WS_CHILD | ES_AUTOHSCROLL, RECT{0, 0, 0, 0}, &dialog_.list, kCellEdit));
    // The list and the editing window are set before Attach and before the begin-edit message that
    // positions the edit.
    editor.pListCtrl = &dialog_.list;
    editor.pEditWnd = &editor;
    editor.Attach(3);
    const win32::Target edit = dialogTarget.control(kCellEdit);
    editor.PostMessage(WM_BEGIN_CELL_EDIT, 0, 3);
    win32::perform(win32::op::waitUntilIdle());
    EXPECT_TRUE(editor.IsWindowVisible());
    int start = -1, end = -1;
    editor.GetSel(start, end);
    // Starting an edit selects the whole cell text, so typed "99" replaces "15.0".
    EXPECT_EQ(end - start, 4); // "15.0", all of it
    win32::perform(win32::op::type(edit, "99"));
    press(VK_RETURN);
    EXPECT_EQ(dialog_.cell(0, 3), "99");
    // Enter went on to the same column of the next row.
    EXPECT_EQ(editor.nItem, 1);
    press(VK_DOWN);
    EXPECT_EQ(editor.nItem, 2);
    press(VK_UP);
    EXPECT_EQ(editor.nItem, 1);
    win32::perform(win32::op::replaceText(edit, "7"));
    press(VK_ESCAPE);
    EXPECT_FALSE(editor.IsWindowVisible());
    // Escape left row 1 as "15.0" although "7" had been typed.
    EXPECT_EQ(dialog_.cell(1, 3), "15.0");
    editor.DestroyWindow();
    // Drops the list's registry entries after the editor window is gone.
    CListCtrlMap().RemoveEditor(&dialog_.list);
}

} // namespace
