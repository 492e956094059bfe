#include "../dialogs/TestDialogs.h"
#include "../windows/StandInFixture.h"

#include <afx.h>

#include "HeldBytes.h"
#include "win32/GdiLog.h"

#include <algorithm>

namespace {

constexpr UINT squareBitmap = 910;
constexpr COLORREF red = RGB(255, 0, 0), white = RGB(255, 255, 255), marked = RGB(1, 2, 3);

// Paints a bitmap of the module through a memory context, once plainly and once with its white
// pixels transparent, after rewriting one of its pixels, plus a push-button frame with a focus
// rectangle; measures a glyph.
class PictureDlg : public CDialog {
public:
    PictureDlg() : CDialog(settingsDialog) {}
    CSize glyph;
    void OnPaint() override {
        CPaintDC dc(this);
        CBitmap bitmap;
        if (!bitmap.LoadBitmap(squareBitmap))
            return;
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        CBitmap* old = memory.SelectObject(&bitmap);
        memory.SetPixel(0, 0, marked);
        dc.BitBlt(0, 0, 16, 16, &memory, 0, 0, SRCCOPY);
        dc.TransparentBlt(20, 0, 16, 16, &memory, 0, 0, 16, 16, white);
        memory.SelectObject(old);
        glyph = dc.GetTextExtent("4");
        RECT button{40, 0, 70, 20};
        dc.DrawFrameControl(&button, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
        RECT focus{43, 3, 67, 17};
        dc.DrawFocusRect(&focus);
    }
};

class CDCTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        registerTestDialogs();
        win32::resourcesOf(testModule())
            .bitmap(squareBitmap, win32::BitmapResource::drawn(16, 16, [](int x, int y) {
                        return x >= 6 && x < 10 && y >= 6 && y < 10 ? red : white;
                    }));
        ASSERT_TRUE(dialog.Create(settingsDialog));
        dialog.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        dialog.DestroyWindow();
        StandInTest::TearDown();
    }
    void repaint() {
        dialog.Invalidate(FALSE);
        dialog.UpdateWindow();
    }
    PictureDlg dialog;
};

TEST_F(CDCTest, MemoryContextDrawingReachesTheWindowAndNothingLeaks) {
    repaint();
    const win32::Raster* raster = win32::windowRaster(dialog.m_hWnd);
    ASSERT_NE(raster, nullptr);
    struct Pixel {
        int x, y;
        COLORREF colour;
    };
    for (const Pixel& pixel : {Pixel{0, 0, marked}, Pixel{7, 7, red}, Pixel{1, 1, white},
                               Pixel{27, 7, red}, Pixel{20, 0, marked}})
        EXPECT_EQ(raster->pixel(pixel.x, pixel.y), pixel.colour) << pixel.x << "," << pixel.y;
    // The transparent copy left the dialog's background where the bitmap is white.
    EXPECT_NE(raster->pixel(21, 1), white);
    EXPECT_GT(dialog.glyph.cx, 0);
    EXPECT_GT(dialog.glyph.cy, 0);

    std::vector<std::string> calls;
    for (const win32::GdiCall& call : win32::gdiCallsOn(dialog.m_hWnd))
        calls.push_back(call.function);
    for (const char* function : {"BeginPaint", "BitBlt", "TransparentBlt", "DrawFrameControl",
                                 "DrawFocusRect", "EndPaint"})
        EXPECT_NE(std::find(calls.begin(), calls.end(), function), calls.end()) << function;

    size_t contexts = win32::liveGdiObjects(win32::GdiKind::DeviceContext);
    size_t bitmaps = win32::liveGdiObjects(win32::GdiKind::Bitmap);
    for (int i = 0; i < 3; ++i)
        repaint();
    EXPECT_EQ(win32::liveGdiObjects(win32::GdiKind::DeviceContext), contexts);
    EXPECT_EQ(win32::liveGdiObjects(win32::GdiKind::Bitmap), bitmaps);
}

TEST_F(CDCTest, ClientContextIsReleasedAndAttachedContextsAreNotDeleted) {
    size_t contexts = win32::liveGdiObjects(win32::GdiKind::DeviceContext);
    {
        CClientDC dc(&dialog);
        ASSERT_NE(dc.m_hDC, nullptr);
        dc.SetPixel(3, 3, marked);
        CDC borrowed;
        borrowed.Attach(dc.m_hDC);
        EXPECT_EQ(borrowed.GetPixel(3, 3), marked);
        EXPECT_FALSE(borrowed.DeleteDC()); // not its own
        borrowed.Detach();
    }
    EXPECT_EQ(win32::liveGdiObjects(win32::GdiKind::DeviceContext), contexts);
    EXPECT_EQ(win32::windowRaster(dialog.m_hWnd)->pixel(3, 3), marked);
    EXPECT_EQ(CSize(3, 4), CSize(SIZE{3, 4}));
}

// Temporary objects made for a context, a brush or a font stand for their handle while it lives
// (the same object at every asking) and do not add up once their handles are gone: a window
// painted for a whole run holds those of its live handles only.
TEST_F(CDCTest, TemporaryObjectsOfGoneHandlesDoNotAddUp) {
    HDC kept = ::GetDC(dialog.m_hWnd);
    CDC* keptTemporary = CDC::FromHandle(kept);
    const auto cycle = [&] {
        HDC dc = ::GetDC(dialog.m_hWnd);
        CDC::FromHandle(dc)->SetPixel(1, 1, marked);
        ::ReleaseDC(dialog.m_hWnd, dc);
        HBRUSH brush = ::CreateSolidBrush(red);
        EXPECT_EQ(CBrush::FromHandle(brush)->m_hObject, brush);
        ::DeleteObject(brush);
        win32::clearGdiJournal();
    };
    for (int i = 0; i < 200; ++i)
        cycle();
    const long before = heldBytes();
    for (int i = 0; i < 5000; ++i)
        cycle();
    EXPECT_LE(heldBytes() - before, 16 * 1024) << "bytes kept for 5,000 paints";
    EXPECT_EQ(CDC::FromHandle(kept), keptTemporary);
    EXPECT_EQ(keptTemporary->GetPixel(1, 1), marked);
    ::ReleaseDC(dialog.m_hWnd, kept);
}

// A temporary asked for a handle that names nothing any more (a deleted brush, a released
// context) is handed out whole, however many temporaries of gone handles are swept meanwhile.
TEST_F(CDCTest, TemporaryObjectOfAGoneHandleIsHandedOutWhole) {
    for (int i = 0; i < 5000; ++i) {
        HBRUSH brush = ::CreateSolidBrush(red);
        ::DeleteObject(brush);
        ASSERT_EQ(CBrush::FromHandle(brush)->m_hObject, brush) << "after " << i << " brushes";
        HDC dc = ::GetDC(dialog.m_hWnd);
        ::ReleaseDC(dialog.m_hWnd, dc);
        ASSERT_EQ(CDC::FromHandle(dc)->m_hDC, dc) << "after " << i << " contexts";
        win32::clearGdiJournal();
    }
}

} // namespace
