// The about and splash box: a popup without caption or controls, and the picture it paints.
// The picture is a drawn stand-in of the product artwork, as large as the box's client area.
#include "ScreenDialogIds.h"

#include <win32/Modules.h>
#include <win32/ResourceTables.h>

namespace {

using win32::BitmapResource;
using win32::DialogTemplate;

// 332 x 180 dialog units.
constexpr int kWidth = 498;
constexpr int kHeight = 293;

DialogTemplate AboutDialog() {
    DialogTemplate dialog;
    dialog.style = DS_MODALFRAME | WS_POPUP;
    dialog.cx = 332;
    dialog.cy = 180;
    return dialog;
}

// A dark band across the top over a light field, with a thin frame.
BitmapResource AboutPicture() {
    return BitmapResource::drawn(kWidth, kHeight, [](int x, int y) {
        if (x < 2 || y < 2 || x >= kWidth - 2 || y >= kHeight - 2)
            return RGB(40, 60, 120);
        return y < 90 ? RGB(60, 90, 170) : RGB(235, 240, 250);
    });
}

const bool registered = [] {
    win32::resourcesOf(win32::moduleOfAddress(&registered))
        .dialog(IDD_ABOUT_KELVOST, AboutDialog())
        .bitmap(IDB_ABOUT_KELVOST, AboutPicture());
    return true;
}();

} // namespace
