/*
 * Tests the tooltip control that the ink dialog keeps for its list. The control has one tool
 * covering the list and is owned by the dialog. Its text follows the row under a hovered cursor,
 * and once it is deactivated it stops tracking the cursor.
 */
#include "InkDialogTest.h"

namespace op = win32::op;

namespace {

class ToolTipTest : public InkDialogTest {
protected:
    // Reads the text the tips control holds for the tool registered on the list window.
    CString tip() {
        CString text;
        dialog.tips.GetText(text, &dialog.list);
        return text;
    }
    bool overATool() {
        TOOLINFOA info{};
        // A nonzero answer means the control has a current tool, that is, the last relayed cursor
        // position was over the list.
        return dialog.tips.SendMessage(TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    }
};

TEST_F(ToolTipTest, RelayedMovesOverTheListSetTheTipOfTheRowUnderTheCursor) {
    EXPECT_EQ(dialog.tips.GetToolCount(), 1);
    EXPECT_EQ(tip(), "placeholder");
    EXPECT_EQ(::GetWindow(dialog.tips.m_hWnd, GW_OWNER), dialog.m_hWnd);
    EXPECT_FALSE(dialog.tips.IsWindowVisible()); // nothing is shown

    struct Step {
        int row;
        const char* text;
    };
    // Each hovered row sets the tip to that row's colorant, visited out of order so the text
    // cannot simply carry over from the previous step.
    for (const Step& step : {Step{1, "Magenta"}, Step{2, "Yellow"}, Step{0, "Cyan"}}) {
        win32::perform(op::hoverCell(inks.control(inkList), step.row, 0));
        EXPECT_EQ(tip(), step.text) << step.row;
        EXPECT_TRUE(overATool());
    }
    // Below the rows the list is still the tool, with no colorant.
    win32::perform(op::hover(inks.control(inkList)));
    EXPECT_EQ(tip(), "");
    // Over the OK button there is no tool, so the control reports none.
    win32::perform(op::hover(inks.control(IDOK)));
    EXPECT_FALSE(overATool());

    // After deactivation, hovering a list row no longer makes the list the current tool.
    dialog.tips.Activate(FALSE);
    win32::perform(op::hoverCell(inks.control(inkList), 1, 0));
    EXPECT_FALSE(overATool());
}

} // namespace
