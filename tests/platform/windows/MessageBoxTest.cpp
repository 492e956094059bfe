/*
 * Tests MessageBoxA by queueing one operator answer per box before the call. The box runs that
 * answer inside its loop, records its buttons, owner, caption, title and answer in the message-box
 * log, and returns the answered id. A CBT hook that renames the buttons at activation runs before
 * the buttons are recorded. An empty queue, or an answer the box cannot take, ends the box with
 * win32::OperatorError instead of a wait. The fixture's TearDown expects an empty queue, so each
 * test queues exactly as many actions as its boxes consume.
 */
#include "StandInFixture.h"

#include "win32/MessageBoxLog.h"
#include "win32/OperatorError.h"

namespace {

using Buttons = std::vector<std::pair<int, std::string>>;

class MessageBoxTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        MessageRecorder::registerClass();
    }
    // Queues the answer for the next box; without it MessageBoxA throws rather than waiting, as
    // the unanswered-box test shows.
    void answer(int id) { win32::operatorQueue().push(win32::answerMessageBox(id)); }
};

TEST_F(MessageBoxTest, ButtonsFollowTheStyleAndTheAnswerIsTheButtonId) {
    struct Case {
        UINT style;
        int answer;
        Buttons buttons;
    };
    // Each case pairs a style with the buttons it must show, in order, and an answer among them;
    // for example, MB_YESNOCANCEL answered IDNO must log Yes, No, Cancel and return IDNO.
    for (const Case& c : {
             Case{MB_OK, IDOK, {{IDOK, "OK"}}},
             Case{MB_OKCANCEL, IDCANCEL, {{IDOK, "OK"}, {IDCANCEL, "Cancel"}}},
             Case{MB_YESNOCANCEL, IDNO, {{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}}},
             Case{MB_YESNO, IDYES, {{IDYES, "Yes"}, {IDNO, "No"}}},
         }) {
        // Cleared for each case, so index 0 is always this case's box.
        win32::clearMessageBoxLog();
        answer(c.answer);
        EXPECT_EQ(MessageBoxA(nullptr, "Sure to cancel?", "Note", c.style), c.answer);
        ASSERT_EQ(win32::messageBoxLog().size(), 1u);
        // Streams the style, so a failure names the case it came from.
        EXPECT_EQ(win32::messageBoxLog()[0].buttons, c.buttons) << c.style;
        EXPECT_EQ(win32::messageBoxLog()[0].answer, c.answer);
    }
}

// Global because the hook procedure gets no user data and needs this handle to unhook itself.
HHOOK englishHook;

// Renames the box's buttons and removes itself at its first activation, as B's hook does.
LRESULT englishButtons(int code, WPARAM wParam, LPARAM) {
    // At HCBT_ACTIVATE, wParam is the box being activated, and its buttons can still be renamed
    // before it is answered; ids the box lacks make SetDlgItemTextA return false and change
    // nothing.
    if (code == HCBT_ACTIVATE) {
        HWND box = reinterpret_cast<HWND>(wParam);
        SetDlgItemTextA(box, IDYES, "&Yes");
        SetDlgItemTextA(box, IDNO, "&No");
        SetDlgItemTextA(box, IDOK, "&OK");
        SetDlgItemTextA(box, IDCANCEL, "&Cancel");
        // Unhooking at the first activation limits the renaming to one box; the second box in the
        // test checks this.
        UnhookWindowsHookEx(englishHook);
    }
    return 0;
}

TEST_F(MessageBoxTest, ATrainingHookRenamesTheButtonsBeforeTheBoxIsAnswered) {
    // Installed before the box opens, so the box's activation reaches englishButtons.
    englishHook = SetWindowsHookExA(WH_CBT, englishButtons, nullptr, 0);
    answer(IDCANCEL);
    EXPECT_EQ(MessageBoxA(nullptr, "Sure to Delte A?", "Note", MB_OKCANCEL), IDCANCEL);
    const win32::MessageBoxRecord& record = win32::messageBoxLog().at(0);
    // The log holds the renamed captions, so the buttons are recorded after the hook has run.
    EXPECT_EQ(record.buttons, (Buttons{{IDOK, "&OK"}, {IDCANCEL, "&Cancel"}}));
    EXPECT_EQ(record.title, "Note");

    // The hook is gone: the next box keeps its own captions.
    answer(IDOK);
    // The log is not cleared between the two boxes, so this one is at index 1.
    MessageBoxA(nullptr, "x", "Note", MB_OK);
    EXPECT_EQ(win32::messageBoxLog().at(1).buttons, (Buttons{{IDOK, "OK"}}));
}

TEST_F(MessageBoxTest, TheOwnerIsDisabledWhileTheBoxRunsAndActiveAgainAfter) {
    HWND dialog = createRecorder("Preferences");
    SetActiveWindow(dialog);
    // A hook lambda must be captureless to convert to a hook procedure, so the owner and the flag
    // are statics; the flag starts true, so a hook that never samples fails the check.
    static HWND owner;
    owner = dialog;
    static bool ownerEnabledDuringBox = true;
    SetWindowsHookExA(
        WH_CBT,
        [](int, WPARAM activated, LPARAM) -> LRESULT {
            // Skips the owner's own activation, so only the box's activation samples whether the
            // owner is enabled.
            if (reinterpret_cast<HWND>(activated) != owner)
                ownerEnabledDuringBox = IsWindowEnabled(owner);
            return 0;
        },
        nullptr, 0);
    answer(IDOK);
    // A null title is logged as no caption and shown as "Error", as the checks on record.caption
    // and record.title below require.
    MessageBoxA(dialog, "It has connected to the Stelvar server!", nullptr, MB_OK);
    EXPECT_FALSE(ownerEnabledDuringBox);
    EXPECT_TRUE(IsWindowEnabled(dialog));
    // Once the box ends, the owner is enabled and active again.
    EXPECT_EQ(GetActiveWindow(), dialog);
    const win32::MessageBoxRecord& record = win32::messageBoxLog().at(0);
    EXPECT_EQ(record.owner, dialog);
    EXPECT_FALSE(record.caption.has_value());
    EXPECT_EQ(record.title, "Error");
}

TEST_F(MessageBoxTest, AnUnansweredBoxFailsNamingItsTextAndPutsTheOwnerBack) {
    HWND dialog = createRecorder("Kelvost Management");
    // Nothing is queued, so the box has no action to run and must throw.
    try {
        MessageBoxA(dialog, "Cannot connect to Stelvar server", "Note", MB_OK);
        FAIL() << "an unanswered box must fail";
    } catch (const win32::OperatorError& error) {
        std::string what = error.what();
        EXPECT_NE(what.find("\"Cannot connect to Stelvar server\""), std::string::npos) << what;
        EXPECT_NE(what.find("no action is queued"), std::string::npos) << what;
    }
    // Even after the throw, the owner is enabled again and the record keeps answer 0.
    EXPECT_TRUE(IsWindowEnabled(dialog));
    EXPECT_EQ(win32::messageBoxLog().at(0).answer, 0);
}

TEST_F(MessageBoxTest, AnAnswerTheBoxCannotTakeFailsTheAction) {
    struct Case {
        std::unique_ptr<win32::OperatorAction> action;
        const char* expectedInError;
    };
    std::vector<Case> cases;
    // IDYES on an MB_OK box names a missing button; the next two cases expect a text or a title
    // that the open box does not have, and both fail naming "the open box".
    cases.push_back({win32::answerMessageBox(IDYES), "has no such button"});
    cases.push_back({win32::answerMessageBox(IDOK, std::string("Other text")), "the open box"});
    cases.push_back(
        {win32::answerMessageBox(IDOK, std::nullopt, std::string("Warning")), "the open box"});
    for (Case& c : cases) {
        // Moving the action leaves c.action null; TearDown's empty-queue check shows that each
        // failed action has been taken from the queue.
        win32::operatorQueue().push(std::move(c.action));
        try {
            MessageBoxA(nullptr, "Invalid input!", "Note", MB_OK);
            ADD_FAILURE() << "the action should have failed";
        } catch (const win32::OperatorError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expectedInError), std::string::npos)
                << error.what();
        }
    }
}

TEST_F(MessageBoxTest, QueuedActionsRunInOrderInsideTheBoxLoop) {
    // The clock action is queued ahead of the answer; the clock starts at 0 after the fixture's
    // reset, so it must read exactly 100 afterwards.
    win32::operatorQueue().push(win32::advanceClock(100));
    answer(IDOK);
    // The clock action is at the head and runs first; then the answer ends the box.
    EXPECT_EQ(MessageBoxA(nullptr, "x", "y", MB_OK), IDOK);
    EXPECT_EQ(win32::clock::now(), 100u);
}

} // namespace
