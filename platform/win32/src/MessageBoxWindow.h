// The window procedure of message boxes: a button's command ends the box with its id.
#pragma once

#include <windows.h>

namespace win32 {

LRESULT messageBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace win32
