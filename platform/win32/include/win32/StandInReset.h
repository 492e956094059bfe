// Puts the stand-in's process-wide state back to a fresh start between tests: windows, classes,
// hooks, timers, clock, queues and logs.
#pragma once

#include "win32/CxxApi.h"

namespace win32 {

WIN32_CXX_API void resetStandIn();

} // namespace win32
