// The about box as the splash (it closes itself after 800 ms whatever the operator does) and as
// the about box (it stays until clicked), and the picture and build number it paints.
#include "OpenDialogChecks.h"

#include "CAboutKelvostDlg.h"
#include "ScreenDialogIds.h"

#include "windows/StandInFixture.h"

#include <win32/GdiLog.h>
#include <win32/TimerLog.h>

namespace {

using win32::Target;
namespace op = win32::op;

// Every queued click, key press and inspection in this file is aimed at the dialog through its
// resource id.
const Target kAbout = Target::dialog(IDD_ABOUT_KELVOST);

class AboutBoxTest : public StandInTest {
protected:
    // The flag decides whether the next dialog acts as the splash or as the about box, so it is
    // reset here and no test's setting carries into the next.
    void TearDown() override {
        g_bSplashShown = false;
        StandInTest::TearDown();
    }
    // Actions are taken from the shared operator queue in the order they were pushed, while the
    // modal dialog opened later runs.
    static void queue(std::unique_ptr<win32::OperatorAction> action) {
        win32::operatorQueue().push(std::move(action));
    }
};

TEST_F(AboutBoxTest, TheSplashIgnoresClicksAndKeysAndClosesItselfAfter800Ms) {
    // With the flag false the dialog opens as the splash. The click, Enter and Escape queued next
    // must not close it, so only its timer can end DoModal.
    g_bSplashShown = false;
    queue(op::click(kAbout));
    queue(op::pressKey(kAbout, VK_RETURN));
    queue(op::pressKey(kAbout, VK_ESCAPE));
    // The inspection runs while the splash is shown. It requires exactly one live timer, owned by
    // the dialog, with id 1 and an 800 ms interval.
    QueueInspection(IDD_ABOUT_KELVOST, [](HWND dialog) {
        EXPECT_TRUE(IsWindowVisible(dialog));
        const std::vector<win32::TimerInfo> timers = win32::liveTimers();
        ASSERT_EQ(timers.size(), 1u);
        EXPECT_EQ(timers[0].window, dialog);
        EXPECT_EQ(timers[0].id, 1u);
        EXPECT_EQ(timers[0].interval, 800u);
    });
    CAboutKelvostDlg splash;
    // IDCANCEL together with a clock at exactly 800 shows that the timer closed the dialog. The
    // empty timer list afterwards shows that the timer was killed on closing.
    EXPECT_EQ(splash.DoModal(), IDCANCEL);
    EXPECT_EQ(win32::clock::now(), 800u);
    EXPECT_TRUE(win32::liveTimers().empty());
}

TEST_F(AboutBoxTest, TheAboutBoxStaysUntilClickedAndTheKeyboardCannotCloseIt) {
    // With the flag true the dialog is the about box. Enter and Escape come before the inspection,
    // which still expects the box to be visible with no timer running.
    g_bSplashShown = true;
    queue(op::pressKey(kAbout, VK_RETURN));
    queue(op::pressKey(kAbout, VK_ESCAPE));
    QueueInspection(IDD_ABOUT_KELVOST, [](HWND dialog) {
        EXPECT_TRUE(IsWindowVisible(dialog));
        EXPECT_TRUE(win32::liveTimers().empty());
    });
    queue(op::click(kAbout));
    CAboutKelvostDlg about;
    EXPECT_EQ(about.DoModal(), IDOK);
    // The clock never moved from 0, so no timer took part in closing the about box.
    EXPECT_EQ(win32::clock::now(), 0u);
}

TEST_F(AboutBoxTest, EachPaintCopiesThePictureAndWritesTheBuildNumberAndFreesWhatItMade) {
    g_bSplashShown = true;
    QueueInspection(IDD_ABOUT_KELVOST, [](HWND dialog) {
        // Counts taken before both paints are compared afterwards, so any font, bitmap or device
        // context a paint makes must be freed by the end of that paint.
        const size_t fonts = win32::liveGdiObjects(win32::GdiKind::Font);
        const size_t bitmaps = win32::liveGdiObjects(win32::GdiKind::Bitmap);
        const size_t contexts = win32::liveGdiObjects(win32::GdiKind::DeviceContext);
        // The journal is cleared before each of the two paints, so each pass must make the same
        // calls again, not just the first.
        for (int paint = 0; paint < 2; ++paint) {
            win32::clearGdiJournal();
            InvalidateRect(dialog, nullptr, TRUE);
            UpdateWindow(dialog);
            std::vector<std::string> drawn;
            // Only the first 12 characters of each argument list are kept. This pins the order and
            // origin of the picture copy and the text, for example "0, 0, 498, 2" for the BitBlt.
            // The full build-number text is checked in the next loop.
            for (const win32::GdiCall& call : win32::gdiCallsOn(dialog))
                if (call.function == "BitBlt" || call.function == "TextOut")
                    drawn.push_back(call.function + " " + call.arguments.substr(0, 12));
            EXPECT_EQ(drawn,
                      (std::vector<std::string>{"BitBlt 0, 0, 498, 2", "TextOut 25, 252, \"Bu"}));
            bool numbered = false;
            for (const win32::GdiCall& call : win32::gdiCallsOn(dialog))
                numbered = numbered || call.arguments == "25, 252, \"Build Number: 1004\"";
            EXPECT_TRUE(numbered);
        }
        EXPECT_EQ(win32::liveGdiObjects(win32::GdiKind::Font), fonts);
        EXPECT_EQ(win32::liveGdiObjects(win32::GdiKind::Bitmap), bitmaps);
        EXPECT_EQ(win32::liveGdiObjects(win32::GdiKind::DeviceContext), contexts);
    });
    queue(op::click(kAbout));
    CAboutKelvostDlg about;
    EXPECT_EQ(about.DoModal(), IDOK);
}

} // namespace
