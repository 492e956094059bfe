/*
 * Keeps every window timer and thread timer in one list, keyed by (window, id), and hands out the
 * earliest due one as a WM_TIMER message when the message queue asks. SetTimer adds an entry or
 * replaces one in place, and KillTimer, removeTimersOf and resetTimers remove entries. A due time
 * is clock::now() plus the interval. A taken timer is due one interval after the moment it was
 * taken, not after its old due time, so a late take never yields a burst of missed ticks.
 */
#include "Timers.h"

#include "WindowTable.h"
#include "win32/Clock.h"
#include "win32/TimerLog.h"

#include <algorithm>
#include <vector>

using namespace win32;

namespace {

struct Timer {
    HWND window;
    UINT_PTR id;
    UINT interval;
    TIMERPROC proc;
    // Absolute due time on the scale of clock::now(), compared directly with now.
    uint64_t due;
};

std::vector<Timer> timers;
UINT_PTR nextThreadTimerId = 1;

auto findTimer(HWND window, UINT_PTR id) {
    return std::find_if(timers.begin(), timers.end(),
                        [&](const Timer& t) { return t.window == window && t.id == id; });
}

} // namespace

namespace win32 {

bool takeDueTimer(HWND window, MSG* msg) {
    uint64_t now = clock::now();
    auto best = timers.end();
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        // A timer is passed over while it is not yet due. When a window is given, a timer of
        // another window is also passed over unless isDescendant(window, that timer's window)
        // holds.
        if (it->due > now || (window && it->window != window && !isDescendant(window, it->window)))
            continue;
        if (best == timers.end() || it->due < best->due)
            best = it;
    }
    if (best == timers.end())
        return false;
    // Rescheduled before the message is built. The proc travels in lParam and the time field holds
    // now cut to 32 bits.
    best->due = now + best->interval;
    *msg = {best->window,
            WM_TIMER,
            best->id,
            reinterpret_cast<LPARAM>(best->proc),
            static_cast<DWORD>(now),
            {0, 0}};
    return true;
}

std::optional<uint64_t> nextTimerDue() {
    if (timers.empty())
        return std::nullopt;
    return std::min_element(timers.begin(), timers.end(),
                            [](const Timer& a, const Timer& b) { return a.due < b.due; })
        ->due;
}

void removeTimersOf(HWND window) {
    timers.erase(std::remove_if(timers.begin(), timers.end(),
                                [&](const Timer& t) { return t.window == window; }),
                 timers.end());
}

void resetTimers() {
    timers.clear();
}

std::vector<TimerInfo> liveTimers() {
    std::vector<TimerInfo> result;
    for (const Timer& t : timers)
        result.push_back({t.window, t.id, t.interval, t.due});
    return result;
}

} // namespace win32

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    // A window timer needs a window known to the window table; otherwise 0, the failure value, is
    // returned and nothing is stored.
    if (window && !findWindow(window))
        return 0;
    // Out-of-range intervals are pulled into the user timer limits. For example, 0 becomes
    // USER_TIMER_MINIMUM.
    elapse = std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    if (!window) {
        // A timer without a window gets a new id unless it replaces one of the thread's.
        if (id == 0 || findTimer(nullptr, id) == timers.end())
            id = nextThreadTimerId++;
    }
    uint64_t due = clock::now() + elapse;
    auto existing = findTimer(window, id);
    if (existing != timers.end())
        *existing = {window, id, elapse, proc, due};
    else
        timers.push_back({window, id, elapse, proc, due});
    // A window timer set with id 0 returns 1, so the result still reads as success. A thread timer
    // returns the id it kept or was given.
    return window ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
    auto existing = findTimer(window, id);
    if (existing == timers.end()) {
        // An unknown (window, id) pair fails with ERROR_INVALID_PARAMETER. Killing the same timer
        // twice fails the second time.
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    timers.erase(existing);
    return TRUE;
}
