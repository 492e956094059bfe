// What tests read about timers: the timers set now and when each is next due.
#pragma once

#include "win32/CxxApi.h"
#include "win32/WinTime.h"

#include <cstdint>
#include <vector>

namespace win32 {

struct TimerInfo {
    HWND window;
    UINT_PTR id;
    UINT interval;
    uint64_t due; // clock time in milliseconds
};

WIN32_CXX_API std::vector<TimerInfo> liveTimers();

} // namespace win32
