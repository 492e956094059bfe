/*
 * Checks image lists built from a bitmap strip that SetUp registers as resource 131 under the test
 * module. Each test builds a CImageList from that strip, and drawnPixel draws one image onto a
 * grey raster and reads one pixel back. A grey result means the pixel was masked out, and any
 * other colour is the image's own. The first test cuts the strip into images with white as the
 * mask colour, and the second adds the strip twice and then replaces one image.
 */
#include "../dialogs/TestDialogs.h"
#include "../windows/StandInFixture.h"

#include <afx.h>

#include "win32/GdiLog.h"

namespace {

// These values both draw the strip and are compared with drawn pixels, so changing one here
// changes both sides of each check.
constexpr COLORREF white = RGB(255, 255, 255), red = RGB(200, 0, 0), blue = RGB(0, 0, 200);

class ImageListTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        // A strip of three 4 x 4 images: red with a white corner, blue, and white only.
        win32::resourcesOf(testModule())
            .bitmap(131, win32::BitmapResource::drawn(12, 4, [](int x, int y) {
                        // Image 0 is red except its pixel (0, 0), which is white and so becomes
                        // transparent.
                        if (x < 4)
                            return x == 0 && y == 0 ? white : red;
                        return x < 8 ? blue : white;
                    }));
    }
    // The image drawn on a grey raster, read back.
    static COLORREF drawnPixel(HIMAGELIST images, int index, int x, int y) {
        // The grey background matches none of the strip's colours, so reading grey back can only
        // mean the image left that pixel undrawn.
        HDC dc = win32::createRasterDC(8, 8);
        HBRUSH grey = CreateSolidBrush(RGB(90, 90, 90));
        RECT all{0, 0, 8, 8};
        FillRect(dc, &all, grey);
        DeleteObject(grey);
        // ILD_TRANSPARENT leaves the masked pixels showing the grey beneath.
        ImageList_Draw(images, index, dc, 0, 0, ILD_TRANSPARENT);
        COLORREF pixel = win32::dcRaster(dc)->pixel(x, y);
        // The pixel is copied into a COLORREF before the DC goes, so it stays valid after
        // DeleteDC.
        DeleteDC(dc);
        return pixel;
    }
};

TEST_F(ImageListTest, AStripIsCutIntoImagesWithWhiteTransparent) {
    CImageList images;
    // The strip is loaded by resource id, cut into 4-pixel-wide images and masked on white: 12 / 4
    // gives the three images counted below.
    ASSERT_TRUE(images.Create(131, 4, 1, white));
    EXPECT_EQ(images.GetImageCount(), 3);
    // Image 0's white corner reads grey and its next pixel reads red; image 2 is all white, so all
    // of it is transparent.
    EXPECT_EQ(drawnPixel(images, 0, 0, 0), RGB(90, 90, 90));
    EXPECT_EQ(drawnPixel(images, 0, 1, 0), red);
    EXPECT_EQ(drawnPixel(images, 1, 2, 2), blue);
    EXPECT_EQ(drawnPixel(images, 2, 2, 2), RGB(90, 90, 90));
    // An id with no registered bitmap makes Create fail.
    EXPECT_FALSE(CImageList().Create(4242, 4, 1, white));
}

TEST_F(ImageListTest, ImagesKeepTheirIndexUntilReplaced) {
    CImageList images;
    ASSERT_TRUE(images.Create(4, 4, ILC_COLOR24 | ILC_MASK, 2, 1));
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(131));
    // Add answers the index of the first image it appends: the first strip fills 0-2, so the
    // second copy starts at 3 and the count reaches 6.
    EXPECT_EQ(images.Add(&strip, white), 0);
    EXPECT_EQ(images.Add(&strip, white), 3);
    EXPECT_EQ(images.GetImageCount(), 6);
    CBitmap blueOnly;
    // The bitmap is filled through a memory DC and selected out again before DeleteDC, so Replace
    // gets a bitmap that no DC holds.
    blueOnly.Attach(CreateCompatibleBitmap(nullptr, 4, 4));
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, blueOnly.m_hObject);
    HBRUSH brush = CreateSolidBrush(blue);
    RECT all{0, 0, 4, 4};
    FillRect(memory, &all, brush);
    DeleteObject(brush);
    SelectObject(memory, old);
    DeleteDC(memory);
    // Image 0's corner drew grey before; after the replacement it reads blue.
    EXPECT_TRUE(images.Replace(0, &blueOnly, nullptr));
    EXPECT_EQ(drawnPixel(images, 0, 0, 0), blue);
    // Image 3, the second copy's red image, keeps its index and pixels.
    EXPECT_EQ(drawnPixel(images, 3, 1, 1), red);
    // With six images, 6 is one past the last index, so the replacement fails.
    EXPECT_FALSE(images.Replace(6, &blueOnly, nullptr));
}

} // namespace
