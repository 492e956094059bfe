/*
 * Draws into memory device contexts and checks the result pixel by pixel through the raster behind
 * each context. Covered are transparent and plain copies of bitmap 118, single pixels, text, and
 * saving a raster as PNG. The bitmap is stored with the test module once, at static
 * initialisation, before any test loads it. Tests start from blueCanvas, which fills a new bitmap
 * with blue inside a new context, or from createRasterDC, and the PNG tests read the file back
 * with libpng or check that a FIFO received nothing.
 */
#include "StandInFixture.h"
#include "TestResources.h"

#include "win32/GdiLog.h"

#include <fcntl.h>
#include <filesystem>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs once during static initialisation, so bitmap 118 exists before any test loads it.
const bool registered = [] {
    win32::resourcesOf(testModule()).bitmap(118, redSquare());
    return true;
}();

class GdiDrawingTest : public StandInTest {
protected:
    // A memory context over a new blue bitmap of the given size.
    HDC blueCanvas(int width, int height) {
        // Until the new bitmap is selected, the context has only the one-pixel surface of a fresh
        // memory context.
        HDC dc = CreateCompatibleDC(nullptr);
        canvas_ = CreateCompatibleBitmap(dc, width, height);
        SelectObject(dc, canvas_);
        HBRUSH brush = CreateSolidBrush(blue);
        RECT all{0, 0, width, height};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        return dc;
    }
    // Handle of the bitmap made by the most recent blueCanvas call.
    HBITMAP canvas_ = nullptr;
};

TEST_F(GdiDrawingTest, TransparentBltLeavesTheTransparentColourUntouched) {
    HDC target = blueCanvas(32, 32);
    HDC source = CreateCompatibleDC(target);
    HBITMAP picture = LoadBitmapA(testModule(), MAKEINTRESOURCEA(118));
    HGDIOBJ old = SelectObject(source, picture);
    // White is the transparent colour: white source pixels leave the blue underneath and all
    // others are copied. The 16 by 16 source lands on target 8..23.
    ASSERT_TRUE(TransparentBlt(target, 8, 8, 16, 16, source, 0, 0, 16, 16, white));
    const win32::Raster* raster = win32::dcRaster(target);
    struct Case {
        int x, y;
        COLORREF expected;
    };
    // (8,8) is source (0,0), white, so blue shows; (14,14) and (17,17) are source (6,6) and (9,9),
    // red; (18,18) is source (10,10), left blue; (0,0) lies outside the copy.
    for (Case c : {Case{8, 8, blue}, Case{14, 14, red}, Case{17, 17, red}, Case{18, 18, blue},
                   Case{0, 0, blue}})
        EXPECT_EQ(raster->pixel(c.x, c.y), c.expected) << c.x << "," << c.y;

    // Stretched to twice the size, the square doubles too.
    ASSERT_TRUE(TransparentBlt(target, 0, 0, 32, 32, source, 0, 0, 16, 16, white));
    // Doubled, source x covers target 2x and 2x + 1: target 12 and 19 come from source 6 and 9,
    // red, and target 20 from source 10, so blue remains.
    EXPECT_EQ(raster->pixel(12, 12), red);
    EXPECT_EQ(raster->pixel(19, 19), red);
    EXPECT_EQ(raster->pixel(20, 20), blue);
    SelectObject(source, old);
    DeleteDC(source);
    DeleteObject(picture);
}

TEST_F(GdiDrawingTest, BitBltCopiesAndClipsAtTheEdges) {
    HDC target = blueCanvas(10, 10);
    HDC source = CreateCompatibleDC(target);
    HBITMAP picture = LoadBitmapA(testModule(), MAKEINTRESOURCEA(118));
    SelectObject(source, picture);
    // Starting at -2,-2, target (0,0) shows source (2,2) and target (9,9) shows source (11,11);
    // the oversized width and height are cut to the 10 by 10 target and the call still succeeds.
    EXPECT_TRUE(BitBlt(target, -2, -2, 500, 300, source, 0, 0, SRCCOPY));
    const win32::Raster* raster = win32::dcRaster(target);
    EXPECT_EQ(raster->pixel(0, 0), white);
    EXPECT_EQ(raster->pixel(4, 4), red);
    EXPECT_EQ(raster->pixel(9, 9), white);
}

TEST_F(GdiDrawingTest, SetPixelAnswersTheColourSetOrInvalidOutside) {
    HDC dc = blueCanvas(4, 4);
    // SetPixel answers the colour it actually set, and 254,254,254 comes back unchanged.
    EXPECT_EQ(SetPixel(dc, 1, 1, RGB(254, 254, 254)), RGB(254, 254, 254));
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(254, 254, 254));
    // x 4 is one past the last column of the 4 by 4 canvas.
    EXPECT_EQ(SetPixel(dc, 4, 0, red), CLR_INVALID);
    HDC empty = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SetPixel(empty, 1, 1, red), CLR_INVALID) << "a new memory context has one pixel";
    DeleteDC(empty);
}

TEST_F(GdiDrawingTest, TextIsDrawnInTheTextColourWhereItStarts) {
    HDC dc = blueCanvas(200, 40);
    HFONT font =
        CreateFontA(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, FF_SWISS, "Marlett");
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32A(dc, "4", 1, &size);
    // The requested font height of 12 is expected back as the text height.
    EXPECT_EQ(size.cy, 12);
    // TRANSPARENT keeps the blue behind the glyphs, so any pixel that is not blue counts as ink.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    TextOutA(dc, 10, 10, "Build", 5);
    const win32::Raster* raster = win32::dcRaster(dc);
    // Each character's glyph lies in its own cell: pixels it covers take the text colour,
    // blended into the blue by how much it covers them, and none lies outside.
    auto count = [&](RECT box, auto counted) {
        int found = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                found += counted(raster->pixel(x, y));
        return found;
    };
    auto inked = [&](RECT box) { return count(box, [](COLORREF c) { return c != blue; }); };
    for (int cell = 0; cell < 5; ++cell) {
        // Cell n spans x 10 + n·cx to 10 + (n + 1)·cx, which takes every character to be as wide
        // as "4".
        const RECT box{10 + cell * size.cx, 10, 10 + (cell + 1) * size.cx, 10 + size.cy};
        // A blue channel of at most 64 marks a pixel mostly covered by black ink over the blue.
        EXPECT_GT(count(box, [](COLORREF c) { return GetBValue(c) <= 64; }), 0)
            << "no pixel mostly black in cell " << cell;
    }
    // The bands above y 10 and from 10 + cy down must stay pure blue.
    EXPECT_EQ(inked({0, 0, 200, 10}) + inked({0, 10 + size.cy, 200, 40}), 0);
    EXPECT_EQ(inked({0, 0, 10, 40}) + inked({10 + 5 * size.cx, 0, 200, 40}), 0)
        << "nothing before or past the text";
    SelectObject(dc, old);
    EXPECT_TRUE(DeleteObject(font));
}

TEST_F(GdiDrawingTest, ARasterSavesAsAPngWithItsPixels) {
    // A 3 by 2 raster context of its own, with no window behind it.
    HDC dc = win32::createRasterDC(3, 2);
    SetPixel(dc, 2, 1, red);
    auto path = std::filesystem::temp_directory_path() / "win32_raster_test.png";
    ASSERT_TRUE(win32::dcRaster(dc)->savePng(path.string()));

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    // Read back as 8-bit RGB: three bytes per pixel, rows three pixels wide.
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(image.width, 3u);
    EXPECT_EQ(image.height, 2u);
    // Pixel (2,1) starts at byte (1·3 + 2)·3 = 15: red 255 there and blue 0 at byte 17.
    EXPECT_EQ(pixels[(1 * 3 + 2) * 3], 255);
    EXPECT_EQ(pixels[(1 * 3 + 2) * 3 + 2], 0);
    // Byte 0, the red of pixel (0,0), is 255, as a new raster is expected to be white.
    EXPECT_EQ(pixels[0], 255) << "white elsewhere";
    std::filesystem::remove(path);
    // A folder that does not exist must make the save answer false.
    EXPECT_FALSE(win32::dcRaster(dc)->savePng("/nonexistent-folder/x.png"));
    DeleteDC(dc);
}

// A picture is saved only into a file: a pipe named as the file (with a reader waiting on it)
// is refused, gets no byte and stays a pipe.
TEST_F(GdiDrawingTest, APictureIsNeverWrittenIntoAPipe) {
    HDC dc = win32::createRasterDC(3, 2);
    std::string folder =
        (std::filesystem::temp_directory_path() / "win32_raster_pipe_XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so folder then holds the name of the new directory.
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::string pipe = folder + "/picture.png";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // O_NONBLOCK lets this open return at once with no writer yet, and leaves a reader in place
    // while the save runs.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(win32::dcRaster(dc)->savePng(pipe));
    char byte = 0;
    // A non-blocking read of an empty FIFO returns 0 or -1, so anything above 0 means a byte
    // arrived.
    EXPECT_LE(::read(reader, &byte, 1), 0) << "bytes were written into the pipe";
    ::close(reader);
    // The save must not have replaced the FIFO with a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    std::filesystem::remove_all(folder);
    DeleteDC(dc);
}

} // namespace
