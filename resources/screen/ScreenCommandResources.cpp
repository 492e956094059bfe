// Brevolt's command resources, registered under its module at load: the two tool cursors, the
// toolbar, menu and popup bitmaps (simple drawn stand-ins of the product artwork, 16 x 16). The
// texts of the menus, buttons and popup items are in the string table.
#include "ScreenCommandIds.h"

#include <windows.h>

#include "win32/Modules.h"
#include "win32/ResourceTables.h"

namespace {

using win32::BitmapResource;

// A white 16 x 16 square framed in the colour, with a block of the colour in its middle.
BitmapResource Icon(COLORREF colour) {
    return BitmapResource::drawn(16, 16, [=](int x, int y) {
        const bool frame = x == 0 || y == 0 || x == 15 || y == 15;
        const bool middle = x >= 5 && x <= 10 && y >= 5 && y <= 10;
        return frame || middle ? colour : RGB(255, 255, 255);
    });
}

const bool registered = [] {
    win32::resourcesOf(win32::moduleOfAddress(&registered))
        .cursor(IDC_SCREEN_POINTER, {32, 32, 1, 1})
        .cursor(IDC_SCREEN_RECT, {32, 32, 15, 15})
        .bitmap(IDB_SCREEN_MANAGER, Icon(RGB(0, 90, 170)))
        .bitmap(IDB_SELECT_OBJECT, Icon(RGB(0, 0, 0)))
        .bitmap(IDB_SELECT_RECT, Icon(RGB(80, 80, 80)))
        .bitmap(IDB_SCREEN_PREFERENCE, Icon(RGB(0, 140, 60)))
        .bitmap(IDB_OBJECT_SETTINGS, Icon(RGB(200, 120, 0)))
        .bitmap(IDB_ADD_TO_GROUP, Icon(RGB(160, 0, 160)))
        .bitmap(IDB_OBJECT_PROPERTIES, Icon(RGB(0, 140, 140)));
    return true;
}();

} // namespace
