// Calls into the installed hooks of a kind.
#pragma once

#include <windows.h>

namespace win32 {

// Calls the most recent hook of that kind; 0 when none is installed.
LRESULT callHooks(int idHook, int code, WPARAM wParam, LPARAM lParam);
void resetHooks();

} // namespace win32
