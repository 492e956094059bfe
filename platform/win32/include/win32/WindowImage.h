// A window as a person sees it: its client area with every visible child drawn over it at its
// place, after all pending painting. Controls show as simple boxes with their state and their
// text in glyphs (combo boxes closed, with their drop button).
#pragma once

#include "win32/CxxApi.h"
#include "win32/Raster.h"
#include "win32/WinUser.h"

#include <string>

namespace win32 {

WIN32_CXX_API Raster windowImage(HWND window);
// Writes windowImage(window) as a PNG; false when the window is unknown or the file cannot be
// written.
WIN32_CXX_API bool saveWindowPng(HWND window, const std::string& path);

} // namespace win32
