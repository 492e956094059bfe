// The pictures of Tarnwick's menu items and toolbar buttons (16 x 16: a dark frame around a
// square in the command's own colour) and the two cursors of its Pointer tool, registered in
// the plug-in module's resource tables when the library is loaded.
#include <win32/Modules.h>
#include <win32/ResourceTables.h>

namespace {

struct Picture {
    UINT id;
    COLORREF color;
};

constexpr Picture kPictures[] = {
    {122, RGB(255, 0, 255)},   // Rectangular Zone
    {124, RGB(0, 0, 0)},       // Pointer
    {126, RGB(0, 128, 255)},   // Bring Forward
    {127, RGB(0, 64, 128)},    // Send Backward
    {128, RGB(255, 128, 0)},   // Trap Spotting Zones
    {129, RGB(0, 160, 160)},   // Ink Settings
    {130, RGB(160, 96, 0)},    // Trap Settings
    {131, RGB(255, 0, 255)},   // Zones
    {132, RGB(0, 255, 0)},     // Global Trap Zones
    {133, RGB(255, 160, 255)}, // Zones Fill
    {134, RGB(255, 0, 0)},     // Traps
    {135, RGB(255, 96, 96)},   // Trap Highlights
    {136, RGB(96, 96, 96)},    // All
    {137, RGB(255, 255, 255)}, // None
};

constexpr int kSize = 16;

win32::BitmapResource Draw(COLORREF color) {
    return win32::BitmapResource::drawn(kSize, kSize, [color](int x, int y) {
        const bool frame = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
        const bool inner = x >= 4 && y >= 4 && x < kSize - 4 && y < kSize - 4;
        return frame ? RGB(64, 64, 64) : inner ? color : RGB(255, 255, 255);
    });
}

const bool registered = [] {
    win32::ModuleResources& module = win32::resourcesOf(win32::moduleOfAddress(&registered));
    for (const Picture& picture : kPictures)
        module.bitmap(picture.id, Draw(picture.color));
    // The Pointer over empty page area and over a zone; both point with their tip.
    module.cursor(125, {}).cursor(138, {});
    return true;
}();

} // namespace
