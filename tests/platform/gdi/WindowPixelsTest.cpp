// A window's pixels live as long as the window: a session that opens and closes windows for
// hours holds the pixels of the windows open now, not of every window it ever painted.
#include "HeldBytes.h"
#include "StandInFixture.h"

#include "win32/GdiLog.h"

#include <ostream>
#include <string>

namespace {

// How the window of a round is drawn before it is destroyed.
enum class Drawing {
    Painted,              // painted once, as a shown window is
    PaintedWithChildren,  // painted with two painted children, destroyed by its parent's going
    DrawnWhileDestroyed,  // never painted; its WM_DESTROY draws into it through a window context
    PaintedAndRedrawnLate // painted, then drawn into again by its WM_DESTROY
};

struct Case {
    const char* name;
    Drawing drawing;
};

const Case kCases[] = {
    {"Painted", Drawing::Painted},
    {"PaintedWithChildren", Drawing::PaintedWithChildren},
    {"DrawnWhileDestroyed", Drawing::DrawnWhileDestroyed},
    {"PaintedAndRedrawnLate", Drawing::PaintedAndRedrawnLate},
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

constexpr COLORREF kPaintColour = RGB(10, 20, 30);
constexpr COLORREF kLateColour = RGB(200, 100, 50);

// Whether the window had pixels once its WM_DESTROY had drawn into it.
bool hadPixelsWhenDestroyed = false;

void fill(HDC dc, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    RECT all{0, 0, 400, 300};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
}

LRESULT paintedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        fill(BeginPaint(window, &paint), kPaintColour);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY: {
        HDC dc = GetDC(window);
        fill(dc, kLateColour);
        ReleaseDC(window, dc);
        hadPixelsWhenDestroyed = win32::windowRaster(window) != nullptr;
        return 0;
    }
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

class WindowPixelsTest : public StandInTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        registerTestClass("Painted", paintedProc);
    }

    HWND create(HWND parent = nullptr) {
        const DWORD style = parent ? WS_CHILD | WS_VISIBLE : WS_POPUP | WS_VISIBLE;
        return CreateWindowExA(0, "Painted", "", style, 0, 0, parent ? 100 : 400, parent ? 50 : 300,
                               parent, reinterpret_cast<HMENU>(parent ? 1 : 0), nullptr, nullptr);
    }

    // One window made, drawn as the case says and destroyed; answers whether it was drawn.
    bool round() {
        const Drawing drawing = GetParam().drawing;
        HWND window = create();
        if (drawing == Drawing::PaintedWithChildren) {
            create(window);
            create(window);
        }
        if (drawing != Drawing::DrawnWhileDestroyed) {
            UpdateWindow(window);
            for (HWND child = GetWindow(window, GW_CHILD); child;
                 child = GetWindow(child, GW_HWNDNEXT))
                UpdateWindow(child);
        }
        const win32::Raster* shown = win32::windowRaster(window);
        const bool painted = shown && shown->pixel(5, 5) == kPaintColour;
        DestroyWindow(window);
        win32::clearGdiJournal();
        return painted;
    }
};

// A round's window keeps no pixels past its end: a 400 x 300 window's buffer alone takes 360
// KB, so 300 rounds that kept them would hold more than 100 MB.
TEST_P(WindowPixelsTest, ADestroyedWindowLeavesNoPixelsBehind) {
    const bool painted = GetParam().drawing != Drawing::DrawnWhileDestroyed;
    EXPECT_EQ(round(), painted) << "the window is drawn as a shown window is";
    EXPECT_EQ(hadPixelsWhenDestroyed, painted)
        << "a window on its way out draws only into the pixels it has";
    const long kept = bytesKeptBy([&] { round(); }, 300, 20);
    EXPECT_LE(kept, 16 * 1024) << "bytes kept by 300 windows made, drawn and destroyed";
}

INSTANTIATE_TEST_SUITE_P(Drawings, WindowPixelsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
