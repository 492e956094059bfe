// The templates of the spotting zones dialog and the about box, and the pictures they show,
// registered in the plug-in module's resource tables when the library is loaded.
#include "SpottingZonesIds.h"

#include <win32/DialogControls.h>
#include <win32/Modules.h>

namespace {

using win32::BitmapResource;
using win32::DialogTemplate;

constexpr COLORREF kWhite = RGB(255, 255, 255);

win32::DialogControl ZoneList(int id, short x, short cx) {
    return win32::listView(id, LVS_REPORT | LVS_SHOWSELALWAYS, x, 7, cx, 150);
}

win32::DialogControl Push(int id, const char* text, short y) {
    return win32::pushButton(id, text, 200, y, 60, 14);
}

// A button that draws its own arrow face.
win32::DialogControl Arrow(int id, short y) {
    return win32::pushButton(id, "", 200, y, 20, 20, BS_OWNERDRAW);
}

win32::DialogControl Label(int id, short x, short cx) {
    return win32::staticText(id, "", x, 164, cx, 8);
}

DialogTemplate SpottingZonesDialog() {
    DialogTemplate dialog =
        win32::dialogOf(WS_POPUP | WS_CAPTION | WS_SYSMENU, "Trap Spotting Zones", 268, 180);
    dialog.exStyle = WS_EX_TOPMOST;
    dialog.controls = {
        ZoneList(IDC_PAGE_LIST, 7, 90),
        ZoneList(IDC_ZONE_LIST, 102, 90),
        Push(IDC_DELETE_ZONES, "Delete", 7),
        Push(IDC_ENABLE_ZONES, "Enable", 25),
        Push(IDC_ADD_GLOBAL, "Add Global", 43),
        Push(IDC_GO_TO_ZONE, "Go To", 61),
        Arrow(IDC_ZONE_FORWARD, 85),
        Arrow(IDC_ZONE_BACKWARD, 109),
        Label(IDC_ZONE_SET_LABEL, 7, 60),
        Label(IDC_ZONE_SET_NAME, 70, 190),
    };
    return dialog;
}

DialogTemplate AboutBox() {
    DialogTemplate dialog;
    dialog.style = WS_POPUP;
    dialog.cx = 331;
    dialog.cy = 185;
    return dialog;
}

// The about picture: bands of blue shading from top to bottom.
BitmapResource AboutPicture() {
    return BitmapResource::drawn(
        500, 300, [](int x, int y) { return RGB(x * 255 / 500, 80 + y * 100 / 300, 200); });
}

// A 16-pixel mark on white: a filled disc in the colour.
BitmapResource Mark(COLORREF colour) {
    return BitmapResource::drawn(16, 16, [=](int x, int y) {
        const int dx = 2 * x - 15;
        const int dy = 2 * y - 15;
        return dx * dx + dy * dy <= 144 ? colour : kWhite;
    });
}

// An arrow button face: a triangle pointing up or down in the colour.
BitmapResource ArrowFace(bool up, COLORREF colour) {
    return BitmapResource::drawn(24, 24, [=](int x, int y) {
        const int row = up ? y : 23 - y;
        const int half = row / 2;
        return row >= 4 && row < 20 && x >= 12 - half && x <= 12 + half ? colour : kWhite;
    });
}

const bool registered = [] {
    win32::resourcesOf(win32::moduleOfAddress(&registered))
        .dialog(IDD_TRAP_ABOUT, AboutBox())
        .dialog(IDD_SPOTTING_ZONES, SpottingZonesDialog())
        .bitmap(IDB_TRAP_ABOUT, AboutPicture())
        .bitmap(IDB_ZONE_ENABLED, Mark(RGB(0, 160, 0)))
        .bitmap(IDB_ZONE_DISABLED, Mark(RGB(200, 0, 0)))
        .bitmap("UP", ArrowFace(true, RGB(0, 0, 0)))
        .bitmap("UPD", ArrowFace(true, RGB(0, 0, 160)))
        .bitmap("UPX", ArrowFace(true, RGB(160, 160, 160)))
        .bitmap("DOWN", ArrowFace(false, RGB(0, 0, 0)))
        .bitmap("DOWND", ArrowFace(false, RGB(0, 0, 160)))
        .bitmap("DOWNX", ArrowFace(false, RGB(160, 160, 160)));
    return true;
}();

} // namespace
