// What tests read about GDI: every call with its arguments, per device context and window, the
// rasters drawn into, and the live objects per kind and module (to see leaks).
#pragma once

#include "win32/CxxApi.h"
#include "win32/Raster.h"
#include "win32/WinGdi.h"

#include <cstddef>
#include <string>
#include <vector>

namespace win32 {

enum class GdiKind { DeviceContext, Bitmap, Brush, Font, Pen };

struct GdiCall {
    HDC dc;
    HWND window; // the window a window or paint context draws on; null otherwise
    std::string function;
    std::string arguments; // as written in the call, e.g. "0, 0, 500, 300, SRCCOPY"
};

// The calls made on any device context since the last reset, in order: at least the last
// gdiJournalLimit() of them (and at most twice as many), so that windows painted for hours do
// not grow it for the whole run. A limit of 0 keeps every call.
WIN32_CXX_API const std::vector<GdiCall>& gdiJournal();
WIN32_CXX_API size_t gdiJournalLimit();
WIN32_CXX_API void setGdiJournalLimit(size_t calls);
WIN32_CXX_API std::vector<GdiCall> gdiCallsOf(HDC dc);
WIN32_CXX_API std::vector<GdiCall> gdiCallsOn(HWND window);
WIN32_CXX_API void clearGdiJournal();

// Live objects of a kind made by a module (null: by every module); stock objects not counted.
WIN32_CXX_API size_t liveGdiObjects(GdiKind kind, HINSTANCE module = nullptr);

// The raster a window's contexts draw into (its client area), or null before any drawing.
WIN32_CXX_API const Raster* windowRaster(HWND window);
// The raster of a bitmap, or null for another handle.
WIN32_CXX_API const Raster* bitmapRaster(HBITMAP bitmap);
// A device context over a raster of its own (a page view); DeleteDC frees it.
WIN32_CXX_API HDC createRasterDC(int width, int height);
WIN32_CXX_API const Raster* dcRaster(HDC dc);

} // namespace win32
