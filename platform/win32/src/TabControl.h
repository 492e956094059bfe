// The geometry and state of a tab control that drawing and the operator read.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace win32::tabcontrol {

// Tab index's rectangle in the control's client area; empty for no such tab.
RECT tabRect(HWND control, int index);
int width(const std::string& title);
std::vector<std::string> titles(HWND control);
int selectedTab(HWND control);

} // namespace win32::tabcontrol
