// Every box of the plug-in shows the fixed English button captions, each time anew.
#include "EnglishMessageBox.h"

#include <win32/Clock.h>
#include <win32/HookLog.h>
#include <win32/MessageBoxLog.h>
#include <win32/OperatorQueue.h>
#include <win32/StandInReset.h>

#include <gtest/gtest.h>

namespace {

using Buttons = std::vector<std::pair<int, std::string>>;

class EnglishMessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32::resetStandIn();
        win32::clock::useVirtual();
    }
    void TearDown() override { win32::resetStandIn(); }
};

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
        // The answer is queued before the box opens, so the modal call returns with it.
        win32::operatorQueue().push(win32::answerMessageBox(c.answer));
        EXPECT_EQ(ShowEnglishMessageBox(nullptr, "Sure to cancel?", "Note", c.style), c.answer);
        ASSERT_EQ(win32::messageBoxLog().size(), 1u);
        EXPECT_EQ(win32::messageBoxLog()[0].buttons, c.buttons) << c.style;
        EXPECT_EQ(win32::messageBoxLog()[0].title, "Note");
        // No CBT hook may remain once the box has returned, including after the repeated OK box.
        EXPECT_EQ(win32::installedHookCount(WH_CBT), 0u);
    }
}

TEST_F(EnglishMessageBoxTest, TheHookIgnoresEverythingButActivation) {
    HWND box = CreateWindowExA(0, "Static", "box", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               nullptr, nullptr);
    HWND ok = CreateWindowExA(0, "Button", "OK", WS_CHILD, 0, 0, 10, 10, box,
                              reinterpret_cast<HMENU>(IDOK), nullptr, nullptr);
    char text[16] = "";
    // Any code other than HCBT_ACTIVATE leaves the button text as it was, and the hook returns 0
    // either way.
    EXPECT_EQ(EnglishButtonsHook(HCBT_ACTIVATE + 1, reinterpret_cast<WPARAM>(box), 0), 0);
    GetWindowTextA(ok, text, sizeof text);
    EXPECT_STREQ(text, "OK");
    EXPECT_EQ(EnglishButtonsHook(HCBT_ACTIVATE, reinterpret_cast<WPARAM>(box), 0), 0);
    GetWindowTextA(ok, text, sizeof text);
    EXPECT_STREQ(text, "&OK");
}

} // namespace
