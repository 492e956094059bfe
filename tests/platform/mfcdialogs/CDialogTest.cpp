/*
 * Drives a modal settings dialog through operator actions queued before DoModal, which consumes
 * them as its message loop runs. The tests check three things: fields are shown at init and read
 * back on OK; a density that fails to parse or is out of range raises one exclamation box and
 * keeps the dialog open with focus set; and an Enter key filtered in PreTranslateMessage never
 * reaches the dialog.
 */
#include "../dialogs/TestDialogs.h"
#include "../windows/StandInFixture.h"

#include <afx.h>

#include "win32/MessageBoxLog.h"
#include "win32/Operator.h"

using win32::operatorQueue;
using win32::Target;
namespace op = win32::op;

namespace {

const Target settings = Target::dialog(settingsDialog);

// A settings dialog with a whole-number density, a name and a check box; Enter is swallowed.
class SettingsDlg : public CDialog {
public:
    SettingsDlg() : CDialog(settingsDialog) {}
    // Read as a whole number and kept to 0..100 by the range check in DoDataExchange.
    int density = 50;
    double width = 0.25;
    CString name = "Cyan";
    // 1 means checked; one click unchecks it, and 0 is read back.
    int keep = 1;
    // Counts the Enter key-downs taken before the dialog manager sees them.
    int enterSwallowed = 0;

    void DoDataExchange(CDataExchange* exchange) override {
        DDX_Text(exchange, densityEdit, density);
        // The range check comes right after the read, so a value that parses but is out of range,
        // such as 101, is already stored in density when the prompt appears.
        DDV_MinMaxInt(exchange, density, 0, 100);
        DDX_Text(exchange, nameEdit, name);
        DDX_Check(exchange, keepCheck, keep);
    }
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
            ++enterSwallowed;
            return TRUE;
        }
        return CDialog::PreTranslateMessage(msg);
    }
};

class CDialogTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        registerTestDialogs();
    }
};

TEST_F(CDialogTest, FieldsAreShownAtInitAndReadBackOnOk) {
    SettingsDlg dialog;
    // Surrounding spaces still parse, giving 75.
    operatorQueue().push(op::replaceText(settings.control(densityEdit), " 75 "));
    operatorQueue().push(op::replaceText(settings.control(nameEdit), "Magenta"));
    operatorQueue().push(op::click(settings.control(keepCheck)));
    operatorQueue().push(op::click(settings.control(IDOK)));
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.density, 75);
    EXPECT_EQ(dialog.name, "Magenta");
    EXPECT_EQ(dialog.keep, 0);
    // The window is gone once DoModal returns.
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST_F(CDialogTest, AValueThatDoesNotParseOrFitPromptsFocusesAndKeepsTheDialogOpen) {
    struct Case {
        const char* typed;
        const char* prompt;
        int densityAfter; // a range check runs after the value was read
    };
    for (Case c :
         {Case{"12x", "Please enter an integer.", 50}, Case{" ", "Please enter an integer.", 50},
          Case{"", "Please enter an integer.", 50},
          Case{"101", "Please enter an integer between 0 and 100.", 101}}) {
        win32::clearMessageBoxLog();
        SettingsDlg dialog;
        HWND focusAfter = nullptr;
        operatorQueue().push(op::replaceText(settings.control(densityEdit), c.typed));
        operatorQueue().push(op::click(settings.control(IDOK)));
        // The failed OK left the dialog open, so the prompt is answered and Escape then closes it
        // with IDCANCEL.
        operatorQueue().push(win32::answerMessageBox(IDOK, std::string(c.prompt)));
        operatorQueue().push(op::pressKey(settings, VK_ESCAPE));
        // Records the focus at the moment Cancel arrives, then hands the command on to OnCommand,
        // or to Default if OnCommand declines it.
        dialog.OnMessage(WM_COMMAND, [&](WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (LOWORD(wParam) == IDCANCEL)
                focusAfter = ::GetFocus();
            return dialog.OnCommand(wParam, lParam) ? 0 : dialog.Default();
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << c.typed;
        ASSERT_EQ(win32::messageBoxLog().size(), 1u) << c.typed;
        EXPECT_EQ(win32::messageBoxLog()[0].style, UINT(MB_OK | MB_ICONEXCLAMATION));
        EXPECT_EQ(dialog.density, c.densityAfter) << c.typed;
        EXPECT_NE(focusAfter, nullptr);
    }
}

TEST_F(CDialogTest, EnterFilteredByPreTranslateMessageNeverReachesTheDialogManager) {
    SettingsDlg dialog;
    // The Enter is swallowed, so only the Escape closes the dialog.
    operatorQueue().push(op::pressKey(settings, VK_RETURN));
    operatorQueue().push(op::pressKey(settings, VK_ESCAPE));
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.enterSwallowed, 1);
}

} // namespace
