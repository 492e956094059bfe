// The screen rows as the operator edits them: which cells open and how, the defaults a new dot
// type brings, the check of the cell left behind, and the check of every row.
#include "ScreenRowsHarness.h"

#include "ScreenCatalogue.h"

#include <algorithm>

namespace {

SeparationScreen Row(const char* colorant, const char* dotType) {
    // Columns 3 to 8 in Round style: angle 15.0, frequency 175, level 1024, and "--" for the three
    // dot sizes.
    return {colorant, dotType, "15.0", "175", "1024", "--", "--", "--"};
}

class ScreenRowsTest : public CellListTest<ScreenRowsDlg> {
protected:
    void SetUp() override {
        CellListTest::SetUp();
        // Replaces the base fixture's two dot types with every family's, after the base SetUp has
        // run.
        g_DotTypeTable = EveryFamilysDotTypes();
    }
    void openWith(std::vector<SeparationScreen> rows) {
        // OnInitDialog appends `initial`, so it has to be set before open().
        dialog_.initial = std::move(rows);
        open();
    }
    std::vector<std::string> cellsOf(int row) {
        std::vector<std::string> cells;
        // Returns columns 3 to 8 in the same order as the cases' `cells`.
        for (int column = 3; column <= 8; ++column)
            cells.push_back(dialog_.cell(row, column));
        return cells;
    }
};

TEST_F(ScreenRowsTest, ANewDotTypeGivesTheRowItsDefaults) {
    struct Case {
        const char* colorant;
        const char* dotType;
        std::vector<std::string> cells; // columns 3 to 8
    };
    const Case cases[] = {
        {"Magenta", "OstakAM_Round", {"67.5", "200", "1024", "--", "--", "--"}},
        {"Gold", "FlexoRound2", {"7.5", "65", "256", "--", "--", "--"}},
        {"Cyan", "FlexoRound1", {"82.5", "65", "256", "--", "--", "--"}},
        {"Cyan", "HalvornFM(First Order)", {"--", "--", "--", "20.0", "--", "--"}},
        {"cyan", "Round", {"75.0", "175", "1024", "--", "--", "--"}},
        {"Yellow", "OstakFAM", {"22.5", "300", "1024", "--", "20.0", "30.0"}},
        {"Black", "OstakFM (Second-Order)", {"--", "Fine", "1024", "--", "20.0", "20.0"}},
        {"Black", "OstakFAM-F", {"--", "200", "--", "--", "--", "--"}},
    };
    std::vector<SeparationScreen> rows;
    for (const Case& c : cases)
        rows.push_back(Row(c.colorant, "Round"));
    openWith(rows);
    for (size_t row = 0; row < std::size(cases); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.dotType);
        clickCell(static_cast<int>(row), 2);
        win32::perform(win32::op::choose(combo, c.dotType));
        EXPECT_EQ(dialog_.cell(static_cast<int>(row), 2), c.dotType);
        EXPECT_EQ(cellsOf(static_cast<int>(row)), c.cells);
    }
}

TEST_F(ScreenRowsTest, EachCellOpensAsItsFamilyAndColorantAllow) {
    enum Kind { None, DropList, Typed };
    struct Case {
        const char* colorant;
        const char* dotType;
        int column;
        Kind kind;
    };
    const Case cases[] = {
        {"Yellow", "OstakAM_Round", 3, None},
        {"Cyan", "OstakAM_Round", 3, DropList},
        {"Cyan", "Round", 3, Typed},
        {"Cyan", "Round", 6, None},
        {"Cyan", "HalvornFM(First Order)", 6, Typed},
        {"Gold", "OstakFM (Second-Order)", 7, DropList},
        {"Gold", "OstakFAM", 8, Typed},
        {"Gold", "Unknown", 2, None},
        {"Gold", "FlexoRound2", 3, DropList},
        {"Gold", "OstakFAM-F", 5, None},
    };
    std::vector<SeparationScreen> rows;
    for (const Case& c : cases)
        rows.push_back(Row(c.colorant, c.dotType));
    openWith(rows);
    for (size_t row = 0; row < std::size(cases); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(std::string(c.dotType) + " " + std::to_string(c.column));
        clickCell(static_cast<int>(row), c.column);
        // The combo window exists from OnInitDialog on, so whether it opened is judged by its row,
        // column and visibility.
        HWND edit = win32::findTarget(combo);
        ASSERT_NE(edit, nullptr);
        const bool shown = dialog_.combo.nItem == static_cast<int>(row) &&
                           dialog_.combo.nSubItem == c.column && comboShown();
        EXPECT_EQ(shown, c.kind != None);
        if (!shown)
            continue;
        // The low two style bits hold the combo kind: CBS_DROPDOWN is 2 and CBS_DROPDOWNLIST is 3.
        EXPECT_EQ(GetWindowLongA(edit, GWL_STYLE) & 3u,
                  c.kind == Typed ? DWORD(CBS_DROPDOWN) : DWORD(CBS_DROPDOWNLIST));
        const int family = ScreenFamilyOfDotType(c.dotType);
        const bool flexo = family == ScreenFamilyFlexo1 || family == ScreenFamilyFlexo2;
        // Builds the expected list with the same CellChoices; Flexo families pass 0 and the
        // colorant, the others pass 3 and an empty colorant.
        const auto choices = CellChoices(family, c.column, flexo ? 0 : 3, flexo ? c.colorant : "");
        EXPECT_EQ(dialog_.combo.GetCount(), static_cast<int>(choices.size()));
        // A cell's text that is not among the choices leaves a drop-down list without one.
        const bool offered =
            std::find(choices.begin(), choices.end(),
                      dialog_.cell(static_cast<int>(row), c.column)) != choices.end();
        EXPECT_EQ(comboText(), c.kind == Typed || offered
                                   ? dialog_.cell(static_cast<int>(row), c.column)
                                   : std::string());
        // Dismissed, the combo leaves the cell as it was.
        const std::string before = dialog_.cell(static_cast<int>(row), c.column);
        win32::perform(win32::op::dismiss(combo));
        EXPECT_EQ(dialog_.cell(static_cast<int>(row), c.column), before);
    }
}

TEST_F(ScreenRowsTest, ARejectedCellTakesTheNextClickBackToIt) {
    openWith({Row("Cyan", "Round"), Row("Black", "Round")});
    clickCell(0, 3);
    win32::perform(win32::op::replaceText(combo, "200"));
    // Queued here because the box shows on the next click, which leaves the angle cell holding
    // "200" out of range.
    expectMessage("Invalid input, Angle must be in the range of 0.0--180.0!");
    clickCell(1, 5);
    // The rejected cell takes that click back: the combo returns to row 0, column 3, and row 1,
    // column 5 does not open.
    expectEditOn(0, 3);
    EXPECT_EQ(comboText(), "200");
    EXPECT_EQ(dialog_.cell(0, 3), "200");
    // Put right, the next click goes where it was meant to.
    win32::perform(win32::op::replaceText(combo, "30"));
    clickCell(1, 5);
    // With "30" typed, the same click first writes the corrected value and then opens the cell
    // that was clicked.
    EXPECT_EQ(dialog_.cell(0, 3), "30");
    expectEditOn(1, 5);
}

TEST_F(ScreenRowsTest, AClickBesideTheRowsLeavesNoEditToCheck) {
    openWith({Row("Cyan", "Round"), Row("Black", "Round")});
    clickCell(0, 3);
    win32::perform(win32::op::replaceText(combo, "40"));
    // A click on the list's empty space ends the edit, so the later click finds no pending value
    // and raises no box.
    win32::perform(win32::op::clickListSpace(list));
    clickCell(1, 4);
    EXPECT_EQ(win32::messageBoxLog().size(), 0u);
    EXPECT_EQ(dialog_.cell(0, 3), "40");
    expectEditOn(1, 4);
}

TEST_F(ScreenRowsTest, ARulingIsNotCheckedAsANumberWhenTheNextCellIsClicked) {
    openWith({Row("Gold", "OstakFM (Second-Order)"), Row("Black", "Round")});
    clickCell(0, 4);
    win32::perform(win32::op::choose(combo, "Less Fine"));
    clickCell(0, 7);
    // Choosing "Less Fine" filled column 7 with 25.0 and column 8 with 28.0; "25.0" is then picked
    // in column 7.
    win32::perform(win32::op::choose(combo, "25.0"));
    clickCell(1, 3);
    EXPECT_EQ(win32::messageBoxLog().size(), 0u);
    // No box appeared, so "Less Fine" in column 4 was not checked as a frequency when row 1 was
    // clicked.
    EXPECT_EQ(cellsOf(0),
              (std::vector<std::string>{"15.0", "Less Fine", "1024", "--", "25.0", "28.0"}));
}

TEST_F(ScreenRowsTest, TheRowCheckReportsTheFirstBadRowOnly) {
    struct Case {
        const char* dotType;
        int column;
        const char* text;
        const char* message; // null: passes
    };
    const Case cases[] = {
        {"Round", 3, "180.0", nullptr},
        {"Round", 3, "180.01", "Angle must be in the range of 0.0--180.0!"},
        {"Round", 3, "-5", "Angle must be in the range of 0.0--180.0!"},
        {"Round", 3, "", nullptr},
        {"Round", 4, "601", "Frequency must be Integer,and in the range of 1--600!"},
        {"Round", 4, "75.5", "Frequency must be Integer,and in the range of 1--600!"},
        {"OstakAM_Round", 5, "35536", nullptr},
        {"OstakAM_Round", 5, "0", "Level must be Integer,and in the range of 1--35536!"},
        {"HalvornFM(First Order)", 6, "6.9", nullptr},
        {"HalvornFM(First Order)", 6, "169.4", "Dot size must be in the range of 4.2 --203200.0!"},
        {"OstakFAM", 7, "13.8", "Shodow dot size must be in the range of 13.9 --63.5!"},
        {"OstakFAM", 8, "63.6", "Highlight dot size must be in the range of 13.9 --63.5!"},
        {"OstakFAM-F", 3, "abc", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dotType) + " " + c.text);
        SeparationScreen good = Row("Cyan", c.dotType);
        good.strAngle = "15.0";
        good.strCell = "20.0";
        good.strLowD = good.strHighD = "20.0";
        dialog_.initial = {good, good, good};
        // The dialog is opened only for the first case; later cases rebuild the rows in the open
        // dialog.
        if (dialog_.m_hWnd == nullptr)
            open();
        dialog_.list.DeleteAllItems();
        for (const SeparationScreen& screen : dialog_.initial)
            dialog_.rows.AppendRow(screen);
        // The second and third rows are bad alike: only the second is told.
        dialog_.list.SetItemText(1, c.column, c.text);
        dialog_.list.SetItemText(2, c.column, c.text);
        if (c.message)
            win32::operatorQueue().push(
                win32::answerMessageBox(IDOK, std::string("Invalid input of row 2, ") + c.message));
        EXPECT_EQ(dialog_.rows.ValidateRows(), c.message == nullptr);
        EXPECT_EQ(win32::operatorQueue().size(), 0u);
    }
}

} // namespace
