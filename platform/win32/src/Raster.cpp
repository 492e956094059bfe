/*
 * Keeps a picture as width × height pixels of three bytes each (red, green, blue), row by row from
 * the top, and writes it out as a PNG. Single-pixel reads and writes outside the picture are
 * ignored, and fill clips its rectangle to the picture. resize throws the old pixels away and
 * fills with one colour. savePng runs libpng inside a whole-file replacement.
 */
#include "win32/Raster.h"

#include "win32/FileReplacement.h"

#include <algorithm>
#include <cstdio>
#include <png.h>

namespace win32 {

Raster::Raster(int width, int height, COLORREF fill) {
    resize(width, height, fill);
}

COLORREF Raster::pixel(int x, int y) const {
    if (!contains(x, y))
        return CLR_INVALID;
    // Pixel (x, y) starts at byte (y × width + x) × 3: in a 10 px wide picture, (3, 2) starts at
    // byte 69. The size_t cast does the product outside int.
    const uint8_t* p = &rgb_[(static_cast<size_t>(y) * width_ + x) * 3];
    return RGB(p[0], p[1], p[2]);
}

void Raster::setPixel(int x, int y, COLORREF color) {
    if (!contains(x, y))
        return;
    uint8_t* p = &rgb_[(static_cast<size_t>(y) * width_ + x) * 3];
    p[0] = GetRValue(color);
    p[1] = GetGValue(color);
    p[2] = GetBValue(color);
}

void Raster::fill(const RECT& rect, COLORREF color) {
    // Right and bottom are exclusive: {-5, 1, 4, 3} on a 10 × 10 picture paints x 0..3 and y 1..2,
    // and a rectangle wholly outside leaves the loops empty.
    int left = std::max<int>(rect.left, 0), right = std::min<int>(rect.right, width_);
    int top = std::max<int>(rect.top, 0), bottom = std::min<int>(rect.bottom, height_);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            setPixel(x, y, color);
}

void Raster::resize(int width, int height, COLORREF fillColor) {
    // Negative sizes become 0, giving an empty picture that savePng refuses.
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    rgb_.assign(static_cast<size_t>(width_) * height_ * 3, 0);
    fill({0, 0, width_, height_}, fillColor);
}

namespace {

// Encodes rows of 8-bit RGB pixels as a PNG into file; false when libpng reports an error.
bool encodePng(std::FILE* file, int width, int height, const std::vector<uint8_t>& rgb) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = false;
    // A libpng error jumps back to this setjmp with a nonzero result, which skips the writing and
    // leaves written false; the structures made so far are freed below in either case.
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                     8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y)
            png_write_row(png, &rgb[static_cast<size_t>(y) * width * 3]);
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    return written;
}

} // namespace

// The picture replaces the file whole, as every other file written (win32/FileReplacement.h):
// a failed encoding leaves no half picture, and a pipe or device named as the file is refused.
bool Raster::savePng(const std::string& path) const {
    // A PNG header needs both sizes above zero, so an empty picture is refused before any file is
    // touched.
    if (width_ == 0 || height_ == 0)
        return false;
    try {
        replaceFile(path, [&](std::FILE* file) {
            if (!encodePng(file, width_, height_, rgb_))
                throw FileReplacementError("cannot encode the picture");
        });
        return true;
    } catch (const FileReplacementError&) {
        return false;
    }
}

} // namespace win32
