// How a standard control looks in its raster: a box with its text and state.
#pragma once

#include <windows.h>

#include <optional>

namespace win32 {

void drawControl(HWND control, HDC dc, std::optional<COLORREF> background);
void forgetControlColours(HWND control);

} // namespace win32
