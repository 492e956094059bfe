#include "StandInFixture.h"

#include "win32/HookLog.h"

namespace {

std::vector<std::string> calls;
// Set from SetWindowsHookExA's result before any hook can run, since the procedures pass these
// handles to CallNextHookEx.
HHOOK first, second;

LRESULT firstHook(int code, WPARAM wParam, LPARAM lParam) {
    calls.push_back("first " + std::to_string(code));
    return CallNextHookEx(first, code, wParam, lParam);
}

LRESULT secondHookChains(int code, WPARAM wParam, LPARAM lParam) {
    calls.push_back("second " + std::to_string(code));
    return CallNextHookEx(second, code, wParam, lParam);
}

LRESULT secondHookStops(int code, WPARAM, LPARAM) {
    calls.push_back("second " + std::to_string(code));
    return 0;
}

LRESULT refuseActivation(int, WPARAM, LPARAM) {
    return 1;
}

// Reads lParam as a CBTACTIVATESTRUCT, so it is meant only for activation calls. It unhooks the
// handle in first, which is itself in the one test that installs it.
LRESULT unhookItself(int code, WPARAM wParam, LPARAM lParam) {
    calls.push_back(
        "once " + std::to_string(code) + " active before: " +
        std::to_string(reinterpret_cast<CBTACTIVATESTRUCT*>(lParam)->hWndActive != nullptr));
    (void)wParam;
    UnhookWindowsHookEx(first);
    return 0;
}

class HookTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        MessageRecorder::registerClass();
        calls.clear();
    }
};

TEST_F(HookTest, MostRecentHookRunsFirstAndChainingIsTheHooksChoice) {
    struct Case {
        HOOKPROC secondProc;
        std::vector<std::string> expected;
    };
    for (const Case& c :
         {Case{secondHookChains, {"second 5", "first 5"}}, Case{secondHookStops, {"second 5"}}}) {
        win32::resetStandIn();
        MessageRecorder::registerClass();
        calls.clear();
        first = SetWindowsHookExA(WH_CBT, firstHook, nullptr, 0);
        second = SetWindowsHookExA(WH_CBT, c.secondProc, nullptr, 0);
        createRecorder("frame");
        SetActiveWindow(createRecorder("box"));
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(HookTest, ActivationReachesTheHookBeforeTheWindowAndAHookCanRefuseIt) {
    // Static, so the capture-less lambda still converts to a HOOKPROC and can write to the
    // recorder's log.
    static std::vector<std::string>* log = &MessageRecorder::seen();
    first = SetWindowsHookExA(
        WH_CBT,
        [](int code, WPARAM, LPARAM) -> LRESULT {
            log->push_back("hook " + std::to_string(code));
            return 0;
        },
        nullptr, 0);
    HWND frame = createRecorder("frame");
    MessageRecorder::seen().clear();
    SetActiveWindow(frame);
    EXPECT_EQ(MessageRecorder::seen(), (std::vector<std::string>{"hook 5", "activate frame:1"}));

    // Installed last, this hook runs before the logging one and returns nonzero without chaining.
    // That refuses the activation, so frame stays active.
    SetWindowsHookExA(WH_CBT, refuseActivation, nullptr, 0);
    HWND other = createRecorder("other");
    EXPECT_EQ(SetActiveWindow(other), nullptr);
    EXPECT_EQ(GetActiveWindow(), frame);
}

TEST_F(HookTest, AHookRemovedInsideItsOwnCallIsNeverCalledAgain) {
    first = SetWindowsHookExA(WH_CBT, unhookItself, nullptr, 0);
    HWND a = createRecorder("a");
    HWND b = createRecorder("b");
    SetActiveWindow(a);
    SetActiveWindow(b);
    EXPECT_EQ(calls, (std::vector<std::string>{"once 5 active before: 0"}));
    EXPECT_EQ(win32::installedHookCount(WH_CBT), 0u);
    // Two log entries: the install and then the removal.
    ASSERT_EQ(win32::hookLog().size(), 2u);
    EXPECT_EQ(win32::hookLog()[1].kind, win32::HookEvent::Removed);
    EXPECT_FALSE(UnhookWindowsHookEx(first)) << "a removed hook is an unknown handle";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HOOK_HANDLE));
}

TEST_F(HookTest, AThreadHookSeesOnlyItsOwnThreadAndTheLogKeepsTheThread) {
    const DWORD self = GetCurrentThreadId();
    // self + 1 stands for another thread, so only the hook for self sees the activation.
    first = SetWindowsHookExA(WH_CBT, firstHook, nullptr, self + 1);
    second = SetWindowsHookExA(WH_CBT, secondHookChains, nullptr, self);
    SetActiveWindow(createRecorder("box"));
    EXPECT_EQ(calls, std::vector<std::string>{"second 5"}) << "another thread's hook is skipped";
    ASSERT_EQ(win32::hookLog().size(), 2u);
    EXPECT_EQ(win32::hookLog()[0].threadId, self + 1);
    EXPECT_EQ(win32::hookLog()[1].threadId, self);
}

TEST_F(HookTest, OnlyTheTrainingHookKindIsOffered) {
    // Any kind but WH_CBT is refused, and so is a null procedure.
    EXPECT_EQ(SetWindowsHookExA(2 /* keyboard */, firstHook, nullptr, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HOOK_FILTER));
    EXPECT_EQ(SetWindowsHookExA(WH_CBT, nullptr, nullptr, 0), nullptr);
}

} // namespace
