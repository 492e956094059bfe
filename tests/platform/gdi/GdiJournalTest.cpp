/*
 * Checks the GDI call journal and the live-handle counts through a popup window of class
 * "Picture", whose paint copies bitmap 112, a 500 by 300 picture in one colour, through a memory
 * context. SetUp registers the class, creates the window and resets leakTheBitmap, which
 * pictureProc reads on every paint to decide whether the bitmap it loaded is deleted. Tests send
 * WM_PAINT directly and then read gdiCallsOn, the whole journal or the counts of live objects.
 */
#include "StandInFixture.h"
#include "TestResources.h"

#include "win32/GdiLog.h"

namespace {

const bool registered = [] {
    win32::resourcesOf(testModule())
        .bitmap(112,
                win32::BitmapResource::drawn(500, 300, [](int, int) { return RGB(10, 20, 30); }));
    return true;
}();

// Global so that pictureProc can read it; a test sets it before painting to keep each loaded
// bitmap alive.
bool leakTheBitmap = false;

// The about picture's paint: the bitmap drawn through a memory context, everything released.
LRESULT pictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT)
        return DefWindowProcA(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    // Each paint loads a new bitmap object, so skipping the delete below leaves one more live
    // bitmap per paint.
    HBITMAP picture = LoadBitmapA(testModule(), MAKEINTRESOURCEA(112));
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, picture);
    BitBlt(dc, 0, 0, 200, 100, memory, 0, 0, SRCCOPY);
    // The old bitmap goes back in before DeleteDC, so the loaded bitmap is no longer selected when
    // DeleteObject runs.
    SelectObject(memory, old);
    DeleteDC(memory);
    if (!leakTheBitmap)
        DeleteObject(picture);
    EndPaint(window, &paint);
    return 0;
}

class GdiJournalTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        registerTestClass("Picture", pictureProc);
        window_ = CreateWindowExA(0, "Picture", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                  nullptr, nullptr, nullptr);
        // Reset for each test because the flag is global and a previous test may have left it
        // true.
        leakTheBitmap = false;
    }
    HWND window_ = nullptr;
};

TEST_F(GdiJournalTest, APaintIsJournalledWithItsArgumentsAndDrawnIntoTheWindow) {
    SendMessageA(window_, WM_PAINT, 0, 0);
    std::vector<std::string> calls;
    for (const win32::GdiCall& call : win32::gdiCallsOn(window_))
        calls.push_back(call.function);
    // Only calls on the window's own context are listed; those on the memory context do not
    // appear.
    EXPECT_EQ(calls, (std::vector<std::string>{"BeginPaint", "BitBlt", "EndPaint"}));
    // The BitBlt argument text begins with the destination x, y, width and height.
    EXPECT_EQ(win32::gdiCallsOn(window_)[1].arguments.substr(0, 14), "0, 0, 200, 100");
    EXPECT_NE(win32::gdiCallsOn(window_)[1].arguments.find("SRCCOPY"), std::string::npos);
    // The bitmap has one colour everywhere, so the window's last pixel, 199,99, shows it after the
    // 200 by 100 copy.
    EXPECT_EQ(win32::windowRaster(window_)->pixel(199, 99), RGB(10, 20, 30));
}

TEST_F(GdiJournalTest, RepeatedPaintsKeepTheHandleCountsOrShowTheLeak) {
    using win32::GdiKind;
    // The first pass deletes each bitmap and expects no growth; the second keeps three, one per
    // paint.
    for (bool leak : {false, true}) {
        leakTheBitmap = leak;
        size_t before = win32::liveGdiObjects(GdiKind::Bitmap, testModule());
        for (int paint = 0; paint < 3; ++paint)
            SendMessageA(window_, WM_PAINT, 0, 0);
        EXPECT_EQ(win32::liveGdiObjects(GdiKind::Bitmap, testModule()) - before, leak ? 3u : 0u);
        // Each paint deletes its memory context, so none remain in either pass.
        EXPECT_EQ(win32::liveGdiObjects(GdiKind::DeviceContext), 0u);
    }
}

// A window painted for a whole run keeps its recent calls, in order, and drops the oldest: the
// journal stays within twice its limit (a run has one unless it is lifted). With no limit,
// every call stays.
TEST_F(GdiJournalTest, ALongRunOfPaintsKeepsTheRecentCallsOnly) {
    // A run starts with some journal limit, which this test then replaces.
    ASSERT_GT(win32::gdiJournalLimit(), 0u);
    const size_t limit = 60;
    const size_t paints = 100; // seven calls each, three on the window
    win32::setGdiJournalLimit(limit);
    for (size_t paint = 0; paint < paints; ++paint)
        SendMessageA(window_, WM_PAINT, 0, 0);
    // 100 paints make 700 calls, far past the limit of 60, so the journal has been trimmed yet
    // still holds at least the limit.
    EXPECT_GE(win32::gdiJournal().size(), limit);
    EXPECT_LE(win32::gdiJournal().size(), 2 * limit);
    const std::vector<win32::GdiCall> calls = win32::gdiCallsOn(window_);
    ASSERT_GE(calls.size(), 3u);
    // The last three calls on the window are the latest paint's, in order.
    EXPECT_EQ(calls[calls.size() - 3].function, "BeginPaint");
    EXPECT_EQ(calls[calls.size() - 2].function, "BitBlt");
    EXPECT_EQ(calls.back().function, "EndPaint");

    win32::clearGdiJournal();
    win32::setGdiJournalLimit(0);
    for (size_t paint = 0; paint < paints; ++paint)
        SendMessageA(window_, WM_PAINT, 0, 0);
    // 3 calls × 100 paints = 300 expected on the window.
    EXPECT_EQ(win32::gdiCallsOn(window_).size(), 3 * paints);
}

TEST_F(GdiJournalTest, AnObjectSelectedIntoAContextIsNotDeleted) {
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(memory, 4, 4);
    HGDIOBJ old = SelectObject(memory, bitmap);
    // DeleteObject answers false while the bitmap is selected into memory.
    EXPECT_FALSE(DeleteObject(bitmap));
    HDC other = CreateCompatibleDC(nullptr);
    // Selecting the bitmap into a second context fails and answers null.
    EXPECT_EQ(SelectObject(other, bitmap), nullptr) << "a bitmap sits in one context at a time";
    SelectObject(memory, old);
    EXPECT_TRUE(DeleteObject(bitmap));
    // A second delete of the same handle answers false.
    EXPECT_FALSE(DeleteObject(bitmap)) << "already deleted";
    DeleteDC(memory);
    DeleteDC(other);
}

} // namespace
