// The thread's current module state, shared by every module of the process: each plug-in's MFC
// layer keeps its own state and makes it current with a scoped guard. The guard's entries and
// exits are counted so tests can see that every way out restored the previous state.
#pragma once

#include "win32/CxxApi.h"

namespace win32 {

// The current state, or null when no guard is active.
WIN32_CXX_API void* currentModuleState();
// Makes state current; answers the previous one.
WIN32_CXX_API void* exchangeModuleState(void* state);

struct ModuleStateGuardCounts {
    long entered = 0;
    long left = 0;
};
WIN32_CXX_API ModuleStateGuardCounts moduleStateGuardCounts();
WIN32_CXX_API void noteModuleStateGuard(bool entering);
void resetModuleStateSlot();

} // namespace win32
