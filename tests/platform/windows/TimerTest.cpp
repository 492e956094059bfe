/*
 * Tests the virtual clock. clock::advance delivers due WM_TIMER messages at their due times, in
 * time order. Sleep moves time and runs scheduled work but pumps no messages, and the next pump
 * delivers one overdue tick. An idle ModalLoop either runs the clock forward to its next timer or
 * throws OperatorError when nothing can end it. Recorder windows stamp each "timer" record with
 * the time it fired.
 */
#include "StandInFixture.h"

#include "win32/ModalLoop.h"
#include "win32/OperatorError.h"

namespace {

class TimerTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        MessageRecorder::registerClass();
    }
};

TEST_F(TimerTest, AdvancingTheClockFiresTimersInDueOrder) {
    HWND slow = createRecorder("slow");
    HWND fast = createRecorder("fast");
    SetTimer(slow, 1, 800, nullptr);
    SetTimer(fast, 2, 300, nullptr);
    // Worked: fast is due every 300 and slow every 800, up to 1700; fast fires at 300, 600, 900,
    // 1200 and 1500, slow at 800 and 1600, and merged by time they give the seven records below.
    win32::clock::advance(1700);
    EXPECT_EQ(MessageRecorder::seen(),
              (std::vector<std::string>{"timer fast:2@300", "timer fast:2@600", "timer slow:1@800",
                                        "timer fast:2@900", "timer fast:2@1200",
                                        "timer fast:2@1500", "timer slow:1@1600"}));
    EXPECT_EQ(win32::clock::now(), 1700u);
}

TEST_F(TimerTest, SleepPumpsNothingAndTheNextPumpDeliversOneOverdueTimer) {
    HWND window = createRecorder("w");
    SetTimer(window, 1, 800, nullptr);
    // 3000 ms covers three periods of the 800 ms timer, yet the pump afterwards delivers a single
    // tick stamped 3000.
    Sleep(1500 * 2);
    EXPECT_TRUE(MessageRecorder::seen().empty()) << "no handler runs during Sleep";
    win32::pumpUntilIdle();
    EXPECT_EQ(MessageRecorder::seen(), (std::vector<std::string>{"timer w:1@3000"}));
}

TEST_F(TimerTest, ScheduledWorkRunsAtItsTimeDuringSleep) {
    std::vector<uint64_t> ranAt;
    win32::clock::schedule(2000, [&] { ranAt.push_back(win32::clock::now()); });
    win32::clock::schedule(4000, [&] { ranAt.push_back(win32::clock::now()); });
    // Two 1500 ms sleeps reach 3000; the work due at 2000 runs during the second sleep and reads
    // 2000, not 3000, and the work due at 4000 waits for the third sleep.
    for (int poll = 0; poll < 2; ++poll)
        Sleep(1500);
    EXPECT_EQ(ranAt, (std::vector<uint64_t>{2000}));
    Sleep(1500);
    EXPECT_EQ(ranAt, (std::vector<uint64_t>{2000, 4000}));
    EXPECT_EQ(GetTickCount(), 4500u);
}

TEST_F(TimerTest, AKilledTimerSendsNothingEvenWhenAlreadyDue) {
    HWND window = createRecorder("w");
    SetTimer(window, 1, 800, nullptr);
    // At 900 the timer is due but not yet delivered; killing it drops the pending tick, and a
    // second kill returns false.
    Sleep(900);
    EXPECT_TRUE(KillTimer(window, 1));
    win32::pumpUntilIdle();
    EXPECT_TRUE(MessageRecorder::seen().empty());
    EXPECT_FALSE(KillTimer(window, 1));
}

// The splash: a modal loop with no operator action waits for its timer, which ends it.
LRESULT splashProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        KillTimer(window, 1);
        // innermost() is the loop now running; ending it with IDCANCEL makes run() return that
        // value.
        win32::ModalLoop::innermost()->end(IDCANCEL);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(TimerTest, AnIdleModalLoopRunsTheClockToItsTimer) {
    registerTestClass("Splash", splashProc);
    HWND splash =
        CreateWindowExA(0, "Splash", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    SetTimer(splash, 1, 800, nullptr);
    win32::ModalLoop loop("dialog", splash);
    // No action is queued, so the loop moves the clock straight to 800, where the timer ends it.
    EXPECT_EQ(loop.run(), IDCANCEL);
    EXPECT_EQ(win32::clock::now(), 800u);
}

TEST_F(TimerTest, AnIdleModalLoopWithoutTimerOrActionFailsInsteadOfWaiting) {
    HWND about = createRecorder("About Screen");
    win32::ModalLoop loop("dialog", about);
    try {
        // The window has no timer and the queue is empty, so the loop throws, naming its kind and
        // the window's title.
        loop.run();
        FAIL() << "the loop should have failed";
    } catch (const win32::OperatorError& error) {
        EXPECT_NE(std::string(error.what()).find("dialog \"About Screen\""), std::string::npos)
            << error.what();
    }
}

TEST_F(TimerTest, GetMessageWithNothingToWaitForFails) {
    MSG msg;
    // An empty queue with no timer throws; after PostQuitMessage, GetMessageA returns false with
    // the exit code in wParam.
    EXPECT_THROW(GetMessageA(&msg, nullptr, 0, 0), win32::OperatorError);
    PostQuitMessage(3);
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.wParam, 3u);
}

} // namespace
