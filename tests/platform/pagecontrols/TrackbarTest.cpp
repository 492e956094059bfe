/*
 * Tests the fill slider and the progress bar on the ink dialog. The fixture wraps the dialog's
 * slider in a CSliderCtrl for each test. The tests check that positions are clamped to the range
 * and read back into the dialog's fill value by data exchange. They also check the scroll
 * notifications the dialog records for drags and keys, and how the progress bar clamps and wraps.
 */
#include "InkDialogTest.h"

namespace op = win32::op;

namespace {

class TrackbarTest : public InkDialogTest {
protected:
    void SetUp() override {
        InkDialogTest::SetUp();
        // Attach only borrows the dialog's existing window; TearDown detaches it before the base
        // TearDown runs, so the wrapper holds the handle for one test only.
        slider.Attach(GetDlgItem(dialog.m_hWnd, fillSlider));
    }
    void TearDown() override {
        slider.Detach();
        InkDialogTest::TearDown();
    }
    CSliderCtrl slider;
};

TEST_F(TrackbarTest, DataExchangeShowsAndReadsThePositionInTheDefaultRange) {
    EXPECT_EQ(slider.GetRangeMin(), 0);
    EXPECT_EQ(slider.GetRangeMax(), 100);
    EXPECT_EQ(slider.GetPos(), 35); // shown at init
    // Setting the position directly sends no notification, so the note list stays empty.
    slider.SetPos(140);             // kept within the range, nothing sent
    EXPECT_EQ(slider.GetPos(), 100);
    EXPECT_EQ(notes(), Lines{});
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.fill, 100);
}

TEST_F(TrackbarTest, DraggingTheThumbReportsThePositionThenTheEndOfTracking) {
    win32::perform(op::setTrackbar(inks.control(fillSlider), 60));
    // Each line carries the scroll code and the position: a drag gives two codes with 60 and then
    // a closing code with 0, while the arrow key below gives one step code and the same closing
    // line.
    EXPECT_EQ(notes(), (Lines{"hscroll 5 60", "hscroll 4 60", "hscroll 8 0"}));
    EXPECT_EQ(GetFocus(), slider.m_hWnd);
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.fill, 60);

    win32::perform(op::pressKey(inks, VK_RIGHT));
    EXPECT_EQ(notes(), (Lines{"hscroll 1 0", "hscroll 8 0"}));
    EXPECT_EQ(slider.GetPos(), 61);

    // 101 lies outside the 0 to 100 range and the tab control is not a trackbar, so the operator
    // refuses both with an error.
    EXPECT_THROW(win32::perform(op::setTrackbar(inks.control(fillSlider), 101)),
                 win32::OperatorError);
    EXPECT_THROW(win32::perform(op::setTrackbar(inks.control(pageTabs), 1)), win32::OperatorError);
}

TEST_F(TrackbarTest, ProgressBarKeepsItsPositionWithinItsRangeAndWrapsWhenStepping) {
    HWND bar = GetDlgItem(dialog.m_hWnd, doneBar);
    struct Step {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        int position;
    };
    // Trace with the default step of 10: 40 plus 10 gives 50; shrinking the range to 0 to 55 keeps
    // 50; stepping to 60 passes the maximum and wraps to 60 minus 55, which is 5; minus 20 from 5
    // clamps at 0; 900 clamps at 55.
    const Step steps[] = {
        {PBM_SETPOS, 40, 0, 40},
        {PBM_STEPIT, 0, 0, 50},
        {PBM_SETRANGE, 0, MAKELPARAM(0, 55), 50},
        {PBM_STEPIT, 0, 0, 5},
        {PBM_DELTAPOS, WPARAM(-20), 0, 0},
        {PBM_SETPOS, 900, 0, 55},
    };
    for (const Step& step : steps) {
        SendMessageA(bar, step.message, step.wParam, step.lParam);
        EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), step.position) << step.message;
    }
}

} // namespace
