// A hook that sees the next window created on the thread before its first message, so that an
// object can take the window over before WM_NCCREATE and WM_CREATE (the MFC layer's Create).
// Hooks nest: the innermost live hook takes the next window, once.
#pragma once

#include "win32/CxxApi.h"
#include "win32/WinUser.h"

#include <functional>

namespace win32 {

class WIN32_CXX_API WindowCreationHook {
public:
    explicit WindowCreationHook(std::function<void(HWND)> hook);
    ~WindowCreationHook();
    WindowCreationHook(const WindowCreationHook&) = delete;
    WindowCreationHook& operator=(const WindowCreationHook&) = delete;

    // Whether a window has been given to the hook.
    bool used() const { return used_; }

private:
    friend void runWindowCreationHook(HWND window);
    std::function<void(HWND)> hook_;
    bool used_ = false;
    WindowCreationHook* outer_;
};

// Called by window creation: gives the window to the innermost unused hook.
void runWindowCreationHook(HWND window);

} // namespace win32
