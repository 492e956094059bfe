// The process clock: real time in a normal run, virtual under test. Virtual time moves only
// through Sleep, advance() (the operator's "advance the clock") or a modal loop waiting for a
// timer, so timed behaviour runs at once and in a fixed order. A program the stand-in started
// for real runs in real time: while one runs, virtual time waits for it to end, at most as long
// in real time as the span it moves on by.
#pragma once

#include "win32/CxxApi.h"

#include <cstdint>
#include <functional>

namespace win32::clock {

// Switches to virtual time starting at startMs; work scheduled before is dropped.
WIN32_CXX_API void useVirtual(uint64_t startMs = 0);
WIN32_CXX_API void useReal();
WIN32_CXX_API bool isVirtual();
// Milliseconds since the clock started.
WIN32_CXX_API uint64_t now();
// Moves time on by ms: scheduled work and window timers falling due run in due order, each
// timer's messages handled before the next event. With the real clock this waits.
WIN32_CXX_API void advance(uint64_t ms);
// Runs work once the clock reaches now() + delayMs (fakes of external programs use this).
WIN32_CXX_API void schedule(uint64_t delayMs, std::function<void()> work);

} // namespace win32::clock
