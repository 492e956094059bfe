// Activation and focus of the user-interface thread.
#pragma once

#include <windows.h>

namespace win32 {

// A window is going away: the activation moves to its owner, the focus is dropped.
void forgetActivation(HWND destroyed, HWND owner);
void resetActivation();

} // namespace win32
