// The process clock and the work scheduled on it.
#include "ClockWork.h"
#include "RunningPrograms.h"
#include "Timers.h"

#include "win32/Clock.h"
#include "win32/ModalLoop.h"
#include "win32/WinTime.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace win32 {
namespace {

using Steady = std::chrono::steady_clock;

struct ClockState {
    std::mutex mutex;
    bool isVirtual = false;
    uint64_t virtualNow = 0;
    Steady::time_point realStart = Steady::now();
    // Due time -> work, in the order scheduled for equal times.
    std::multimap<uint64_t, std::function<void()>> work;
};

ClockState& state() {
    static ClockState clockState;
    return clockState;
}

uint64_t currentTime(ClockState& s) {
    if (s.isVirtual)
        return s.virtualNow;
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - s.realStart).count());
}

// Takes the earliest work due at or before limit, if any.
bool takeWork(uint64_t limit, uint64_t& due, std::function<void()>& work) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.work.begin();
    if (it == s.work.end() || it->first > limit)
        return false;
    due = it->first;
    work = std::move(it->second);
    s.work.erase(it);
    return true;
}

void setVirtualNow(uint64_t time) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    if (time > s.virtualNow)
        s.virtualNow = time;
}

// Moves virtual time to target running scheduled work, and timers when wanted, in due order.
// A program started for real runs in real time: the span waits for it to end (at most as long
// in real time), so that what it writes before it ends is there when the span is over.
void advanceVirtual(uint64_t target, bool deliverTimers) {
    waitForRunningPrograms(target - clock::now());
    for (;;) {
        std::optional<uint64_t> nextTimer = deliverTimers ? nextTimerDue() : std::nullopt;
        uint64_t timerDue = nextTimer.value_or(UINT64_MAX);
        uint64_t workLimit = std::min(timerDue, target);
        uint64_t due = 0;
        std::function<void()> work;
        if (takeWork(workLimit, due, work)) {
            setVirtualNow(due);
            work();
            continue;
        }
        if (timerDue <= target) {
            setVirtualNow(timerDue);
            pumpUntilIdle();
            continue;
        }
        break;
    }
    setVirtualNow(target);
}

} // namespace

void runDueClockWork() {
    uint64_t due = 0;
    std::function<void()> work;
    while (takeWork(clock::now(), due, work))
        work();
}

bool waitForNextTimer() {
    std::optional<uint64_t> due = nextTimerDue();
    if (!due)
        return false;
    uint64_t now = clock::now();
    if (*due > now)
        clock::advance(*due - now);
    return true;
}

void resetClock() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.isVirtual = false;
    s.work.clear();
}

namespace clock {

void useVirtual(uint64_t startMs) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.isVirtual = true;
    s.virtualNow = startMs;
    s.work.clear();
}

void useReal() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.isVirtual = false;
}

bool isVirtual() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    return s.isVirtual;
}

uint64_t now() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    return currentTime(s);
}

void advance(uint64_t ms) {
    if (isVirtual()) {
        advanceVirtual(now() + ms, true);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    runDueClockWork();
    pumpUntilIdle();
}

void schedule(uint64_t delayMs, std::function<void()> work) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.work.emplace(currentTime(s) + delayMs, std::move(work));
}

} // namespace clock
} // namespace win32

void Sleep(DWORD milliseconds) {
    using namespace win32;
    // No message is pumped while sleeping; only scheduled work runs.
    if (clock::isVirtual()) {
        advanceVirtual(clock::now() + milliseconds, false);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    runDueClockWork();
}

DWORD GetTickCount(void) {
    return static_cast<DWORD>(win32::clock::now());
}
