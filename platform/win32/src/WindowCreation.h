// Window creation with a step between making the record and its first message, so that dialogs
// and controls can set their procedure and data before WM_NCCREATE.
#pragma once

#include "WindowTable.h"

#include <functional>

namespace win32 {

HWND createWindow(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                  int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param,
                  const std::function<void(Window&)>& prepare);

} // namespace win32
