// What tests read about hooks: every installation and removal, and the hooks installed now.
#pragma once

#include "win32/CxxApi.h"
#include "win32/WinHooks.h"

#include <cstddef>
#include <vector>

namespace win32 {

struct HookEvent {
    enum Kind { Installed, Removed } kind;
    HHOOK hook;
    int idHook;
    HINSTANCE module; // as given at installation
    DWORD threadId;   // the thread whose events the hook sees; 0 for every thread
};

WIN32_CXX_API const std::vector<HookEvent>& hookLog();
WIN32_CXX_API size_t installedHookCount(int idHook);

} // namespace win32
