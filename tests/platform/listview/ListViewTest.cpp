/*
 * Checks list view notifications and selection state in both lists of the list dialog. SetUp gives
 * each list a Name column, a zero-width Hidden column and a centred Value column. It adds four
 * rows with "1.0" as their value and then clears the notes. notesOf takes one list's notes without
 * focus notes or the id prefix, then clears the whole log, so each check sees only what happened
 * since the previous one. Tests drive the lists by direct calls and by operator clicks, ticks and
 * keys, and compare the ordered notes and the resulting selection.
 */
#include "../windows/StandInFixture.h"
#include "ListDialog.h"

#include <afx.h>

#include "win32/Operator.h"
#include "win32/OperatorError.h"

using win32::Target;
namespace op = win32::op;

namespace {

// All operator actions target this dialog, and control(id) picks the list.
const Target lists = Target::dialog(listDialog);
using Lines = std::vector<std::string>;

class ListViewTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        dialog = openListDialog();
        ASSERT_NE(dialog, nullptr);
        single.Attach(GetDlgItem(dialog, singleList));
        multi.Attach(GetDlgItem(dialog, multiList));
        for (CListCtrl* list : {&single, &multi}) {
            list->InsertColumn(0, "Name", LVCFMT_LEFT, 100);
            list->InsertColumn(1, "Hidden", LVCFMT_LEFT, 0);
            list->InsertColumn(2, "Value", LVCFMT_CENTER, 60);
            for (const char* name : {"Cyan", "Magenta", "Yellow", "Black"})
                list->SetItemText(list->InsertItem(list->GetItemCount(), name), 2, "1.0");
        }
        ListNotes::seen().clear();
    }
    void TearDown() override {
        single.Detach();
        multi.Detach();
        DestroyWindow(dialog);
        StandInTest::TearDown();
    }
    // The notes of one list, without focus notes.
    static Lines notesOf(int id) {
        // The rfind at position 0 is a prefix test. The trailing space keeps, for example, id 120
        // from matching notes from 1201.
        Lines result;
        for (const std::string& line : ListNotes::seen())
            if (line.rfind(std::to_string(id) + " ", 0) == 0 &&
                line.find("setfocus") == std::string::npos)
                result.push_back(line.substr(line.find(' ') + 1));
        // The whole log is cleared here, so notes from the other list are dropped too.
        ListNotes::seen().clear();
        return result;
    }
    HWND dialog = nullptr;
    CListCtrl single;
    CListCtrl multi;
};

TEST_F(ListViewTest, ProgrammaticSelectionNotifiesTheLosingRowsFirstThenTheNewRow) {
    // Setting both bits at once makes a new row's note read "0>3".
    const UINT both = LVIS_SELECTED | LVIS_FOCUSED;
    single.SetItemState(1, both, both);
    EXPECT_EQ(notesOf(singleList), (Lines{"changed 1 0>3"}));
    single.SetItemState(3, both, both);
    // In the single list, the old row loses both bits (3>0) before the new row gains them (0>3).
    EXPECT_EQ(notesOf(singleList), (Lines{"changed 1 3>0", "changed 3 0>3"}));
    single.SetItemState(3, both, both); // nothing changes, nothing is sent
    EXPECT_EQ(notesOf(singleList), Lines{});

    multi.SetItemState(1, both, both);
    multi.SetItemState(3, both, both);
    // In the multi list, row 1 keeps its selection but hands the focus to row 3 (3>2), so two rows
    // stay selected.
    EXPECT_EQ(notesOf(multiList), (Lines{"changed 1 0>3", "changed 1 3>2", "changed 3 0>3"}));
    EXPECT_EQ(multi.GetSelectedCount(), 2u);
    multi.SetItemState(1, 0, LVIS_SELECTED);
    EXPECT_EQ(notesOf(multiList), (Lines{"changed 1 2>0"}));

    single.SetItemText(2, 2, "0.7");
    // A text change sends a note with an unchanged state (0>0), uChanged LVIF_TEXT (1) and the
    // column set.
    EXPECT_EQ(notesOf(singleList), (Lines{"changed 2 0>0 what 1 column 2"}));
    EXPECT_EQ(single.GetItemText(2, 2), "0.7");
    // Row 9 does not exist, so setting its text fails and reading it answers empty.
    EXPECT_FALSE(single.SetItemText(9, 0, "none"));
    EXPECT_EQ(single.GetItemText(9, 0), "");
}

TEST_F(ListViewTest, OperatorClicksSelectWithCtrlAndShiftAndReportTheCell) {
    struct Step {
        int row;
        int column;
        unsigned modifiers;
        Lines notes;
        std::vector<int> selected;
    };
    // Each step gives the row, the column, the modifiers, the expected notes and the selection
    // afterwards. The last number of a click note is the key flags: 2 for Ctrl, 4 for Shift.
    const Step steps[] = {
        {2, 2, win32::NoModifiers, {"changed 2 0>3", "click 2 2 0"}, {2}},
        {0, 0, win32::NoModifiers, {"changed 2 3>0", "changed 0 0>3", "click 0 0 0"}, {0}},
        {3, 0, win32::Ctrl, {"changed 0 3>2", "changed 3 0>3", "click 3 0 2"}, {0, 3}},
        {3, 2, win32::Ctrl, {"changed 3 3>1", "click 3 2 2"}, {0}},
        // Shift: from the anchor (row 3, the last row clicked without Shift) to row 1.
        {1,
         0,
         win32::Shift,
         {"changed 0 2>0", "changed 2 0>2", "changed 3 1>2", "changed 1 0>3", "click 1 0 4"},
         {1, 2, 3}},
    };
    for (const Step& step : steps) {
        win32::perform(
            op::clickCell(lists.control(multiList), step.row, step.column, step.modifiers));
        EXPECT_EQ(notesOf(multiList), step.notes) << step.row << "," << step.column;
        std::vector<int> selected;
        // GetNextSelectedItem advances the position and leaves it null after the last selected
        // row.
        for (POSITION at = multi.GetFirstSelectedItemPosition(); at;)
            selected.push_back(multi.GetNextSelectedItem(at));
        EXPECT_EQ(selected, step.selected) << step.row << "," << step.column;
    }
    // The operator clicks also gave the multi list the keyboard focus.
    EXPECT_EQ(GetFocus(), multi.m_hWnd);
}

TEST_F(ListViewTest, EmptySpaceDoubleAndRightClicks) {
    win32::perform(op::clickCell(lists.control(singleList), 1, 0));
    // This note-taking only discards the selecting click's notes.
    notesOf(singleList);
    win32::perform(op::doubleClickCell(lists.control(singleList), 1, 2));
    // Double-clicking the row that is already selected changes no state, so only the click and
    // dblclk notes come.
    EXPECT_EQ(notesOf(singleList), (Lines{"click 1 2 0", "dblclk 1 2 0"}));
    // A right click on the selected row only moves the focus, which it already has.
    win32::perform(op::rightClickCell(lists.control(singleList), 1, 0));
    EXPECT_EQ(notesOf(singleList), (Lines{"rclick 1 0 0"}));
    win32::perform(op::rightClickCell(lists.control(singleList), 2, 0));
    EXPECT_EQ(notesOf(singleList), (Lines{"changed 1 3>0", "changed 2 0>3", "rclick 2 0 0"}));
    // Empty space: the selection goes, the focus row keeps its focus.
    win32::perform(op::clickListSpace(lists.control(singleList)));
    // The focus row keeps bit 1 and loses bit 2, so its state goes 3>1. The click reports row -1.
    EXPECT_EQ(notesOf(singleList), (Lines{"changed 2 3>1", "click -1 0 0"}));
    EXPECT_EQ(single.GetNextItem(-1, LVNI_FOCUSED), 2);
    // The right button on empty space deselects the same way and reports no row.
    win32::perform(op::clickCell(lists.control(singleList), 0, 0));
    notesOf(singleList);
    win32::perform(op::rightClickListSpace(lists.control(singleList)));
    EXPECT_EQ(notesOf(singleList), (Lines{"changed 0 3>1", "rclick -1 0 0"}));
}

TEST_F(ListViewTest, CheckBoxesTickWithoutMovingTheSelection) {
    // Turning on check boxes gives every row state image 1 (0x1000); a row inserted afterwards
    // gets it too.
    multi.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    EXPECT_EQ(notesOf(multiList), (Lines{"changed 0 0>1000", "changed 1 0>1000", "changed 2 0>1000",
                                         "changed 3 0>1000"}));
    multi.InsertItem(4, "Orange");
    EXPECT_EQ(notesOf(multiList), (Lines{"changed 4 0>1000"}));
    // A list without check boxes answers -1, and an unticked box answers 0.
    EXPECT_EQ(single.GetCheck(0), -1);
    EXPECT_EQ(multi.GetCheck(1), 0);

    win32::perform(op::tick(lists.control(multiList), 1, true));
    // Ticking moves the state image from 1 to 2 and reports a click, without selecting the row.
    EXPECT_EQ(notesOf(multiList), (Lines{"changed 1 1000>2000", "click 1 0 0"}));
    EXPECT_EQ(multi.GetCheck(1), 1);
    EXPECT_EQ(multi.GetSelectedCount(), 0u);
    win32::perform(op::tick(lists.control(multiList), 1, true)); // already ticked: no click
    EXPECT_EQ(notesOf(multiList), Lines{});
    multi.SetCheck(1, FALSE);
    EXPECT_EQ(notesOf(multiList), (Lines{"changed 1 2000>1000"}));
    // A click on the row itself, clear of the box, selects it and leaves the tick alone.
    win32::perform(op::clickCell(lists.control(multiList), 3, 0));
    EXPECT_EQ(notesOf(multiList), (Lines{"changed 3 1000>1003", "click 3 0 0"}));
    // The single list has no check boxes, so the operator refuses to tick it.
    EXPECT_THROW(win32::perform(op::tick(lists.control(singleList), 0, true)),
                 win32::OperatorError);
}

TEST_F(ListViewTest, KeysMoveTheSelectionAndSpaceTicksTheFocusRow) {
    // This time there is no full-row selection.
    multi.SetExtendedStyle(LVS_EX_CHECKBOXES);
    win32::perform(op::clickCell(lists.control(multiList), 1, 2));
    notesOf(multiList);
    // The keys are sent to the dialog and land in the multi list, which has the focus after the
    // click. Down moves both selection and focus from row 1 to row 2.
    win32::perform(op::pressKey(lists, VK_DOWN));
    EXPECT_EQ(notesOf(multiList), (Lines{"changed 1 1003>1000", "changed 2 1000>1003"}));
    // Space ticks the focus row: 1003>2003.
    win32::perform(op::pressKey(lists, VK_SPACE));
    EXPECT_EQ(notesOf(multiList), (Lines{"changed 2 1003>2003"}));
    win32::perform(op::pressKey(lists, VK_HOME));
    // Home moves the selection to row 0, and row 2 keeps its tick (2000).
    EXPECT_EQ(notesOf(multiList), (Lines{"changed 2 2003>2000", "changed 0 1000>1003"}));
}

TEST_F(ListViewTest, RowsDeletedAndFoundKeepTheirTextsAndStates) {
    single.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    single.SetItemData(3, 77);
    // Deleting row 0 moves every later row up one, carrying its text, state and data with it.
    EXPECT_TRUE(single.DeleteItem(0));
    EXPECT_EQ(single.GetItemText(1, 0), "Yellow");
    EXPECT_EQ(single.GetItemState(1, LVIS_SELECTED), UINT(LVIS_SELECTED));
    EXPECT_EQ(single.GetItemData(2), 77u);
    // This search matches the exact string; as the next check shows, case counts, so "black" finds
    // nothing.
    LVFINDINFOA find{LVFI_STRING, "Black", 0, {0, 0}, 0};
    EXPECT_EQ(single.FindItem(&find), 2);
    find.psz = "black";
    EXPECT_EQ(single.FindItem(&find), -1);
    // Deleting rows leaves the three header columns alone.
    EXPECT_EQ(single.GetHeaderCtrl()->GetItemCount(), 3);
    EXPECT_FALSE(single.DeleteItem(7));
    notesOf(singleList);
    single.DeleteAllItems();
    EXPECT_EQ(single.GetItemCount(), 0);
    // Clearing the rows produces none of the notes the procedure records.
    EXPECT_EQ(notesOf(singleList), Lines{});
}

} // namespace
