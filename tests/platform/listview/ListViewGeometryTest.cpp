/*
 * Checks the single-selection list's geometry. SetUp opens the list dialog, attaches the single
 * list, and gives it a zero-width first column and three wider ones, 330 pixels in all. It then
 * inserts 20 empty rows and clears the notes so each test sees only its own. The tests cover hit
 * testing at column edges, horizontal scrolling limits and their notes, operator clicks on rows
 * scrolled out of view, and row height set by an image list. TearDown detaches the CListCtrl
 * before destroying the dialog, so the object no longer refers to the window that goes with it.
 */
#include "../windows/StandInFixture.h"
#include "ListDialog.h"

#include <afx.h>

#include "win32/Operator.h"
#include "win32/OperatorError.h"

namespace {

namespace op = win32::op;

class ListViewGeometryTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        dialog = openListDialog();
        ASSERT_NE(dialog, nullptr);
        list.Attach(GetDlgItem(dialog, singleList));
        // Column 0 has width 0 and is never hit; the column widths add up to 0 + 95 + 75 + 160 =
        // 330.
        list.InsertColumn(0, "", LVCFMT_LEFT, 0);
        list.InsertColumn(1, "Colour", LVCFMT_LEFT, 95);
        list.InsertColumn(2, "Angle", LVCFMT_LEFT, 75);
        list.InsertColumn(3, "Frequency", LVCFMT_LEFT, 160);
        for (int row = 0; row < 20; ++row)
            list.InsertItem(row, "");
        // The notes are cleared after the inserts so the scroll test can compare its notes
        // exactly.
        ListNotes::seen().clear();
    }
    void TearDown() override {
        list.Detach();
        DestroyWindow(dialog);
        StandInTest::TearDown();
    }
    HWND dialog = nullptr;
    CListCtrl list;
};

TEST_F(ListViewGeometryTest, HitTestsAnswerTheRowAndColumnUnderThePoint) {
    struct Case {
        POINT point;
        int row;
        int column;
        UINT flags;
    };
    // Header 20 px, rows 16 px, columns at 0 (width 0), 0-94, 95-169, 170-329.
    const Case cases[] = {
        {{10, 5}, -1, 0, LVHT_NOWHERE},      // the header
        {{0, 20}, 0, 1, LVHT_ONITEMLABEL},   // a zero-width column is never hit
        {{94, 35}, 0, 1, LVHT_ONITEMLABEL},  // the last pixel of a column
        {{95, 36}, 1, 2, LVHT_ONITEMLABEL},  // the first pixel of the next
        {{329, 50}, 1, 3, LVHT_ONITEMLABEL}, // the last column's last pixel
        {{330, 50}, -1, 0, LVHT_NOWHERE},    // beyond the columns
    };
    for (const Case& c : cases) {
        LVHITTESTINFO info{};
        info.pt = c.point;
        // SubItemHitTest answers the row and also fills in the column and the flags checked below.
        EXPECT_EQ(list.SubItemHitTest(&info), c.row) << c.point.x << "," << c.point.y;
        EXPECT_EQ(info.iSubItem, c.column) << c.point.x << "," << c.point.y;
        EXPECT_EQ(info.flags, c.flags) << c.point.x << "," << c.point.y;
    }
    RECT bounds{};
    ASSERT_TRUE(list.GetItemRect(2, &bounds, LVIR_BOUNDS));
    // Row 2's top is the 20-pixel header plus two 16-pixel rows, so 52. The row is as wide as all
    // its columns, 330.
    EXPECT_EQ(bounds.top, 20 + 2 * 16);
    EXPECT_EQ(bounds.right - bounds.left, 330);
}

TEST_F(ListViewGeometryTest, ScrollingIsKeptInRangeAndHiddenRowsCannotBeClicked) {
    RECT client;
    list.GetClientRect(&client);
    // This counts only whole rows below the header: for example, a 100-pixel client holds (100 -
    // 20) / 16 = 5.
    int perPage = (client.bottom - 20) / 16;
    EXPECT_EQ(list.GetCountPerPage(), perPage);
    // One horizontal scroll of 40 pixels sends exactly a begin and an end note.
    list.Scroll({40, 0});
    EXPECT_EQ(ListNotes::seen(),
              (std::vector<std::string>{std::to_string(singleList) + " beginscroll",
                                        std::to_string(singleList) + " endscroll"}));
    RECT bounds{};
    list.GetItemRect(0, &bounds, LVIR_BOUNDS);
    EXPECT_EQ(bounds.left, -40);
    // An overlong scroll stops where the last column meets the client's right edge. If all 330
    // pixels fit, it stops at 0.
    list.Scroll({10000, 0});
    list.GetItemRect(0, &bounds, LVIR_BOUNDS);
    EXPECT_EQ(bounds.left, -std::max(0, 330 - static_cast<int>(client.right)));
    list.Scroll({-10000, 0});
    list.GetItemRect(0, &bounds, LVIR_BOUNDS);
    EXPECT_EQ(bounds.left, 0);

    // Row perPage is the first row not wholly visible, so the operator refuses to click it.
    EXPECT_THROW(win32::perform(op::clickCell(win32::Target::dialog(listDialog).control(singleList),
                                              perPage, 1)),
                 win32::OperatorError);
    // EnsureVisible scrolls by one row, making row perPage the last whole row, so the same click
    // now selects it.
    list.EnsureVisible(perPage, FALSE);
    EXPECT_EQ(list.GetTopIndex(), 1);
    win32::perform(
        op::clickCell(win32::Target::dialog(listDialog).control(singleList), perPage, 1));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), perPage);
}

TEST_F(ListViewGeometryTest, TheSmallImageListSetsTheRowHeight) {
    // 18-pixel images are taller than the 16-pixel rows, so each row grows to 18.
    HIMAGELIST images = ImageList_Create(18, 18, ILC_COLOR24 | ILC_MASK, 2, 2);
    SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
    RECT bounds{};
    list.GetItemRect(3, &bounds, LVIR_BOUNDS);
    // Row 3 now starts at 20 + 3 * 18 = 74.
    EXPECT_EQ(bounds.top, 20 + 3 * 18);
    EXPECT_EQ(bounds.bottom - bounds.top, 18);
    ImageList_Destroy(images);
}

} // namespace
