// Every box of the plug-in shows the fixed English button captions, each time anew.
#include "EnglishMessageBox.h"

#include <win32/Clock.h>
#include <win32/HookLog.h>
#include <win32/MessageBoxLog.h>
#include <win32/OperatorQueue.h>
#include <win32/StandInReset.h>
#include <win32/WindowCreationHook.h>

#include <gtest/gtest.h>

namespace {

using Buttons = std::vector<std::pair<int, std::string>>;

// Each test begins with the window environment reset and the virtual clock in use. TearDown resets
// again, so no hook or box log outlives the test.
class EnglishMessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32::resetStandIn();
        win32::clock::useVirtual();
    }
    void TearDown() override { win32::resetStandIn(); }
};

// The repeated MB_OK case shows that the hook is installed for every box, not once per kind. After
// every box, no CBT hook is left.
TEST_F(EnglishMessageBoxTest, EveryBoxGetsTheFixedCaptionsAndLeavesNoHookBehind) {
    struct Case {
        UINT style;
        int answer;
        Buttons buttons;
    };
    const Case cases[] = {
        {MB_OK, IDOK, {{IDOK, "&OK"}}},
        {MB_OKCANCEL, IDCANCEL, {{IDOK, "&OK"}, {IDCANCEL, "&Cancel"}}},
        {MB_YESNO, IDNO, {{IDYES, "&Yes"}, {IDNO, "&No"}}},
        {MB_OK, IDOK, {{IDOK, "&OK"}}}, // the second box of a kind is renamed as well
    };
    for (const Case& c : cases) {
        win32::clearMessageBoxLog();
        // The answer is queued before the call because the box is modal, and the call returns only
        // once the box is answered.
        win32::operatorQueue().push(win32::answerMessageBox(c.answer));
        EXPECT_EQ(ShowEnglishMessageBox(nullptr, "Sure to cancel?", "Note", c.style), c.answer);
        ASSERT_EQ(win32::messageBoxLog().size(), 1u);
        EXPECT_EQ(win32::messageBoxLog()[0].buttons, c.buttons) << c.style;
        EXPECT_EQ(win32::messageBoxLog()[0].title, "Note");
        EXPECT_EQ(win32::installedHookCount(WH_CBT), 0u);
    }
}

// The hook is the calling thread's, passes every event on to the hooks installed before it,
// and renames no window but its box: another dialog activated while the box is being made
// keeps its captions.
TEST_F(EnglishMessageBoxTest, TheHookRenamesOnlyItsOwnBoxAndPassesEveryEventOn) {
    // Static, so that the capture-free lambda, which converts to a hook procedure, can reach it.
    static std::vector<HWND> activations;
    activations.clear();
    static HHOOK earlier = nullptr;
    earlier = SetWindowsHookExA(
        WH_CBT,
        [](int code, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (code == HCBT_ACTIVATE)
                activations.push_back(reinterpret_cast<HWND>(wParam));
            return CallNextHookEx(earlier, code, wParam, lParam);
        },
        nullptr, GetCurrentThreadId());
    HWND other = CreateWindowExA(0, "#32770", "Other", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr,
                                 nullptr, nullptr, nullptr);
    CreateWindowExA(0, "Static", "Save the changes?", WS_CHILD, 0, 0, 10, 10, other,
                    reinterpret_cast<HMENU>(0xFFFF), nullptr, nullptr);
    HWND otherOk = CreateWindowExA(0, "Button", "OK", WS_CHILD, 0, 0, 10, 10, other,
                                   reinterpret_cast<HMENU>(IDOK), nullptr, nullptr);
    HWND box = nullptr;
    // Runs when the box's window is created and activates the other dialog at that moment, while
    // the box's hook is in place.
    win32::WindowCreationHook activateOther([&](HWND created) {
        box = created;
        SetActiveWindow(other);
    });
    win32::operatorQueue().push(win32::answerMessageBox(IDOK));
    ShowEnglishMessageBox(nullptr, "Sure to cancel?", "Note", MB_OK);

    char text[16] = "";
    GetWindowTextA(otherOk, text, sizeof text);
    EXPECT_STREQ(text, "OK") << "not the box: left as it was";
    ASSERT_EQ(win32::messageBoxLog().size(), 1u);
    EXPECT_EQ(win32::messageBoxLog()[0].buttons, (Buttons{{IDOK, "&OK"}}));
    // The earlier hook saw both activations, so the box's hook passed each event on.
    EXPECT_EQ(activations, (std::vector<HWND>{other, box}));
    // Entry 0 is the earlier hook's installation; entry 1 is the box's.
    const win32::HookEvent& installed = win32::hookLog().at(1);
    EXPECT_EQ(installed.kind, win32::HookEvent::Installed);
    EXPECT_EQ(installed.threadId, GetCurrentThreadId());
    EXPECT_EQ(win32::installedHookCount(WH_CBT), 1u) << "only the earlier hook stays";
    // The earlier hook is removed here, before the window it watched is destroyed.
    UnhookWindowsHookEx(earlier);
    DestroyWindow(other);
}

} // namespace
