// The trapping plug-in's about box: its picture, and that only a click closes it.
#include "TrapHostFixture.h"

#include "CAboutStelvarTrapDlg.h"
#include "SpottingZonesIds.h"

#include <win32/GdiLog.h>
#include <win32/Modules.h>
#include <win32/Operator.h>
#include <win32/OperatorQueue.h>
#include <win32/ResourceTables.h>

#include <algorithm>
#include <functional>

namespace op = win32::op;

namespace {

// The about box is found by its dialog resource id for the queued operator actions.
const win32::Target kAbout = win32::Target::dialog(IDD_TRAP_ABOUT);

// Counts the BitBlt calls the GDI log holds for this window, so a paint can be measured by how
// many copies it made.
size_t BitBltsOn(HWND window) {
    const auto calls = win32::gdiCallsOn(window);
    return static_cast<size_t>(std::count_if(
        calls.begin(), calls.end(), [](const auto& call) { return call.function == "BitBlt"; }));
}

} // namespace

class AboutBoxTest : public TrapHostTest {};

// The queued actions run in order while the box is open. Each look counts only if the box is still
// there after Enter and after Escape, and the click is the last action.
TEST_F(AboutBoxTest, EnterAndEscapeLeaveTheBoxOpenAndAClickClosesIt) {
    int looks = 0;
    auto& queue = win32::operatorQueue();
    queue.push(op::pressKey(kAbout, VK_RETURN));
    queue.push(op::look(kAbout, [&](HWND) { ++looks; }));
    queue.push(op::pressKey(kAbout, VK_ESCAPE));
    queue.push(op::look(kAbout, [&](HWND) { ++looks; }));
    queue.push(op::click(kAbout));
    // The box runs modally against the queue, and the checks below run once it has closed.
    ShowAboutStelvarTrapDlg();
    EXPECT_EQ(looks, 2);
    EXPECT_EQ(queue.size(), 0u);
    EXPECT_EQ(win32::findDialog(kAbout), nullptr);
}

TEST_F(AboutBoxTest, EveryPaintCopiesThePictureUnscaledAndKeepsNoDrawingObjects) {
    const win32::BitmapResource* picture = nullptr;
    // The picture is taken from the resource tables of the module that holds kAbout, and the test
    // cannot go on without it.
    if (const auto* tables = win32::findResources(win32::moduleOfAddress(&kAbout)))
        picture = tables->findBitmap(MAKEINTRESOURCEA(IDB_TRAP_ABOUT));
    ASSERT_NE(picture, nullptr);
    auto& queue = win32::operatorQueue();
    queue.push(op::look(kAbout, [&](HWND box) {
        // The live object counts and the BitBlt count are taken before the paints, so only what
        // the three paints add shows up.
        const size_t bitmaps = win32::liveGdiObjects(win32::GdiKind::Bitmap);
        const size_t contexts = win32::liveGdiObjects(win32::GdiKind::DeviceContext);
        const size_t blits = BitBltsOn(box);
        for (int paint = 0; paint < 3; ++paint) {
            // Invalidating and then updating forces a synchronous paint each time, so three loops
            // give three paints.
            InvalidateRect(box, nullptr, TRUE);
            UpdateWindow(box);
        }
        // Each paint copies the picture with exactly one BitBlt.
        EXPECT_EQ(BitBltsOn(box), blits + 3);
        EXPECT_EQ(win32::liveGdiObjects(win32::GdiKind::Bitmap), bitmaps);
        EXPECT_EQ(win32::liveGdiObjects(win32::GdiKind::DeviceContext), contexts);

        const win32::Raster* shown = win32::windowRaster(box);
        ASSERT_NE(shown, nullptr);
        RECT client{};
        GetClientRect(box, &client);
        // Only the part covered by both the picture and the client area is compared. Unscaled
        // means window pixel (x,y) equals picture pixel (x,y), read from a row-major array of
        // picture->width pixels per row.
        const int width = std::min<int>(picture->width, client.right);
        const int height = std::min<int>(picture->height, client.bottom);
        // The samples are the top-left corner, an inner point and the far corner of that shared
        // area.
        for (auto [x, y] : {std::pair{0, 0}, {width / 2, height / 3}, {width - 1, height - 1}})
            EXPECT_EQ(shown->pixel(x, y), picture->pixels[y * picture->width + x]) << x << "," << y;
    }));
    queue.push(op::click(kAbout));
    ShowAboutStelvarTrapDlg();
    EXPECT_EQ(queue.size(), 0u);
}
