/*
 * Drives an MFC dialog whose swatch, when clicked, opens a colour chooser. Each test queues
 * operator actions before DoModal, such as clicking the swatch, answering or cancelling the
 * chooser, and clicking OK. It then checks the dialog's colour and the record the colour-dialog
 * log keeps for each chooser: its initial colour, flags, owner and answer. An action aimed at a
 * window that cannot take it comes out of DoModal as an OperatorError, which is how the disabled
 * owner is observed.
 */
#include "../dialogs/TestDialogs.h"
#include "../windows/StandInFixture.h"

#include <afx.h>

#include "win32/ColourDialogLog.h"
#include "win32/Operator.h"
#include "win32/OperatorError.h"

using win32::operatorQueue;
using win32::Target;
namespace op = win32::op;

namespace {

// The settings dialog as a target, so that actions can name its controls by id.
const Target settings = Target::dialog(settingsDialog);

// A click on the swatch asks for a new colour, starting from the current one.
class SwatchDlg : public CDialog {
public:
    SwatchDlg() : CDialog(settingsDialog) {}
    // Starts as red; the cancel case expects red again, and every logged record expects red as its
    // initial colour.
    COLORREF colour = RGB(255, 0, 0);
    HWND handle = nullptr;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == swatchStatic && HIWORD(wParam) == STN_CLICKED) {
            // Kept so the owner test can compare it with the owner the log records for the
            // chooser.
            handle = m_hWnd;
            CColorDialog chooser(colour, 0, this);
            // Only IDOK takes the chooser's colour, so a cancelled chooser leaves the old one.
            if (chooser.DoModal() == IDOK)
                colour = chooser.GetColor();
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }
};

class ColourDialogTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        registerTestDialogs();
    }
};

TEST_F(ColourDialogTest, TheOperatorsAnswerIsTheColourAndACancelKeepsTheOldOne) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<win32::OperatorAction>()> answer;
        COLORREF expected;
        std::optional<COLORREF> logged;
    };
    // Each case gives the action that answers the chooser, the colour the dialog should end with,
    // and the answer the log should hold; nullopt there means no colour was logged.
    const Case cases[] = {
        {"colour", [] { return op::answerColourDialog(RGB(10, 20, 30)); }, RGB(10, 20, 30),
         RGB(10, 20, 30)},
        {"cancel", [] { return op::cancelColourDialog(); }, RGB(255, 0, 0), std::nullopt},
    };
    for (const Case& c : cases) {
        // Cleared for every case, so a log size of 1 counts only this case's chooser.
        win32::clearColourDialogLog();
        SwatchDlg dialog;
        // The queue is filled in the order the modal loops need it: the swatch click, then the
        // chooser's answer, then OK on the settings dialog.
        operatorQueue().push(op::click(settings.control(swatchStatic)));
        operatorQueue().push(c.answer());
        operatorQueue().push(op::click(settings.control(IDOK)));
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.name;
        EXPECT_EQ(dialog.colour, c.expected) << c.name;
        ASSERT_EQ(win32::colourDialogLog().size(), 1u) << c.name;
        const win32::ColourDialogRecord& record = win32::colourDialogLog()[0];
        EXPECT_EQ(record.initial, RGB(255, 0, 0)) << c.name;
        EXPECT_EQ(record.flags, DWORD(CC_RGBINIT)) << c.name;
        EXPECT_EQ(record.answer, c.logged) << c.name;
    }
}

TEST_F(ColourDialogTest, TheOwnerIsDisabledWhileItRunsAndActionsForItFailAtOnce) {
    SwatchDlg dialog;
    operatorQueue().push(op::click(settings.control(swatchStatic)));
    // The settings dialog is disabled under the colour dialog, so a click on it cannot happen.
    operatorQueue().push(op::click(settings.control(applyButton)));
    EXPECT_THROW(dialog.DoModal(), win32::OperatorError);
    // The OK click was never queued here, but the throw can leave actions that the failed run
    // never used, so they are cleared before the checks.
    operatorQueue().clear();
    ASSERT_EQ(win32::colourDialogLog().size(), 1u);
    EXPECT_NE(dialog.handle, nullptr);
    EXPECT_EQ(win32::colourDialogLog()[0].owner, dialog.handle);
}

TEST_F(ColourDialogTest, AnUnansweredColourDialogFailsNamingItself) {
    CHOOSECOLORA choose{};
    choose.lStructSize = sizeof choose;
    try {
        // No answer is queued, so the chooser cannot return and must throw instead.
        ChooseColorA(&choose);
        FAIL() << "the colour dialog returned without an answer";
    } catch (const win32::OperatorError& error) {
        EXPECT_NE(std::string(error.what()).find("colour dialog"), std::string::npos)
            << error.what();
    }
    CHOOSECOLORA wrongSize{};
    // lStructSize is zero here; the log still holds one record afterwards, so this call fails
    // without being logged.
    EXPECT_FALSE(ChooseColorA(&wrongSize));
    EXPECT_EQ(win32::colourDialogLog().size(), 1u);
}

} // namespace
