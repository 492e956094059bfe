#include "../windows/GrayedWhenDisabled.h"
#include "InkDialogTest.h"

namespace op = win32::op;

namespace {

using TabControlTest = InkDialogTest;

TEST_F(TabControlTest, TabsSitInOneRowAndTheFirstIsSelectedOnceInserted) {
    EXPECT_EQ(dialog.sheet.GetItemCount(), 2);
    EXPECT_EQ(dialog.sheet.GetCurSel(), 0);
    EXPECT_EQ(dialog.sheet.GetCurFocus(), 0);
    struct Expected {
        int index;
        RECT rect;
    };
    // 6 px per title character + 12, from (2, 2), 20 px high.
    for (const Expected& tab :
         {Expected{0, {2, 2, 2 + 8 * 6 + 12, 22}}, Expected{1, {62, 2, 62 + 5 * 6 + 12, 22}}}) {
        RECT rect{};
        ASSERT_TRUE(dialog.sheet.GetItemRect(tab.index, &rect));
        EXPECT_EQ(rect.left, tab.rect.left) << tab.index;
        EXPECT_EQ(rect.top, tab.rect.top) << tab.index;
        EXPECT_EQ(rect.right, tab.rect.right) << tab.index;
        EXPECT_EQ(rect.bottom, tab.rect.bottom) << tab.index;
    }
    // The pages are placed under tab 0 and are children of the tab control.
    RECT page;
    GetWindowRect(dialog.first.m_hWnd, &page);
    POINT origin{page.left, page.top};
    dialog.sheet.ScreenToClient(&origin);
    EXPECT_EQ(origin.x, 2);
    EXPECT_EQ(origin.y, 23);
    EXPECT_EQ(::GetParent(dialog.first.m_hWnd), dialog.sheet.m_hWnd);
}

TEST_F(TabControlTest, AClickSelectsInsideTheDefaultHandlingThenTheSheetSwitchesPages) {
    SetFocus(GetDlgItem(dialog.m_hWnd, IDOK));
    win32::perform(op::clickTab(inks.control(pageTabs), 1));
    EXPECT_EQ(notes(), (Lines{"selchanging 0", "selchange 1", "sheet sees 1"}));
    EXPECT_EQ(GetFocus(), dialog.sheet.m_hWnd);
    EXPECT_FALSE(dialog.first.IsWindowVisible());
    EXPECT_TRUE(dialog.second.IsWindowVisible());
    // The selected tab clicked again: no change to report.
    win32::perform(op::clickTab(inks.control(pageTabs), 1));
    EXPECT_EQ(notes(), (Lines{"sheet sees 1"}));
    EXPECT_THROW(win32::perform(op::clickTab(inks.control(pageTabs), 2)), win32::OperatorError);
    EXPECT_THROW(win32::perform(op::clickTab(inks.control(fillSlider), 0)), win32::OperatorError);
}

TEST_F(TabControlTest, ArrowKeysChangeTheTabButNotThePage) {
    win32::perform(op::clickTab(inks.control(pageTabs), 0));
    notes();
    win32::perform(op::pressKey(inks, VK_RIGHT));
    EXPECT_EQ(notes(), (Lines{"selchanging 0", "selchange 1"}));
    EXPECT_EQ(dialog.sheet.GetCurFocus(), 1);
    EXPECT_TRUE(dialog.first.IsWindowVisible());
    win32::perform(op::pressKey(inks, VK_RIGHT)); // already the last tab
    EXPECT_EQ(notes(), Lines{});
    // Code's selection sends nothing.
    EXPECT_EQ(dialog.sheet.SetCurSel(0), 1);
    EXPECT_EQ(notes(), Lines{});
}

// A disabled tab control grays its titles, and is drawn again in each state as it is disabled
// and enabled.
TEST_F(TabControlTest, DisabledTabsGrayTheirTitlesAndAreDrawnAgainWhenEnabled) {
    RECT tab{};
    ASSERT_TRUE(dialog.sheet.GetItemRect(1, &tab));
    expectGrayedWhileDisabled(dialog.m_hWnd, dialog.sheet.m_hWnd,
                              {tab.left + 1, tab.top + 1, tab.right - 1, tab.bottom - 1});
}

} // namespace
