// What a window shows a script: its class name and its text.
#pragma once

#include <windows.h>

#include <string>

namespace plughost {

std::string classOf(HWND window);
std::string textOf(HWND window);

} // namespace plughost
