// Window timers: kept here, turned into WM_TIMER by the message queue when due.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

namespace win32 {

// Takes the earliest due timer of window (null: any) and fills msg; the timer is due again
// one interval later.
bool takeDueTimer(HWND window, MSG* msg);
std::optional<uint64_t> nextTimerDue();
void removeTimersOf(HWND window);
void resetTimers();

} // namespace win32
