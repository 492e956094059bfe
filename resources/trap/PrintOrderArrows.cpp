// The arrow bitmaps of the buttons that move an entry up or down a list ("UP", "DOWN" and their
// pushed and disabled faces), registered in the plug-in module's resource tables when the
// library is loaded.
#include <win32/Modules.h>
#include <win32/ResourceTables.h>

namespace {

using win32::BitmapResource;

// A grey arrow on a face of the given colour, pointing up or down.
BitmapResource Arrow(bool up, COLORREF face) {
    return BitmapResource::drawn(16, 16, [=](int x, int y) {
        const int row = up ? y : 15 - y;
        const bool inside = row >= 4 && row <= 11 && x >= 8 - (row - 4) && x <= 7 + (row - 4);
        return inside ? RGB(64, 64, 64) : face;
    });
}

const bool registered = [] {
    const COLORREF normal = RGB(240, 240, 240);
    const COLORREF pushed = RGB(200, 200, 200);
    const COLORREF disabled = RGB(250, 250, 250);
    win32::resourcesOf(win32::moduleOfAddress(&registered))
        .bitmap("UP", Arrow(true, normal))
        .bitmap("UPD", Arrow(true, pushed))
        .bitmap("UPX", Arrow(true, disabled))
        .bitmap("DOWN", Arrow(false, normal))
        .bitmap("DOWND", Arrow(false, pushed))
        .bitmap("DOWNX", Arrow(false, disabled));
    return true;
}();

} // namespace
