// An RGB image that device contexts draw into: a window's client area, a bitmap, a page view.
#pragma once

#include "win32/CxxApi.h"
#include "win32/WinGdi.h"

#include <cstdint>
#include <string>
#include <vector>

namespace win32 {

class WIN32_CXX_API Raster {
public:
    Raster() = default;
    Raster(int width, int height, COLORREF fill = RGB(255, 255, 255));

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Outside the raster: CLR_INVALID, and writes are dropped (clipping).
    COLORREF pixel(int x, int y) const;
    void setPixel(int x, int y, COLORREF color);
    void fill(const RECT& rect, COLORREF color);
    void resize(int width, int height, COLORREF fill = RGB(255, 255, 255));
    // Writes an 8-bit RGB PNG; false when the file cannot be written.
    bool savePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> rgb_;
};

} // namespace win32
