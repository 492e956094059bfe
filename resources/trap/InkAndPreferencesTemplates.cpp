// The templates of the ink settings and trap preferences dialogs and the swatch picture,
// registered in the plug-in module's resource tables when the
// library is loaded.
#include "InkAndPreferencesIds.h"

#include <win32/DialogControls.h>
#include <win32/Modules.h>

namespace {

using win32::BitmapResource;
using win32::DialogTemplate;
using win32::kNoControlId;

// Labels always get kNoControlId and a height of 8; only the text, position and width vary.
win32::DialogControl Label(const char* text, short x, short y, short cx) {
    return win32::staticText(kNoControlId, text, x, y, cx, 8);
}

// All buttons here are 50 by 14. Only the OK buttons pass BS_DEFPUSHBUTTON, which makes them the
// Enter-key default.
win32::DialogControl Push(int id, const char* text, short x, short y, DWORD kind = BS_PUSHBUTTON) {
    return win32::pushButton(id, text, x, y, 50, 14, kind);
}

// The kind decides whether the user may type. CBS_DROPDOWNLIST allows picking only, while
// CBS_DROPDOWN also takes typed text. The height of 80 includes the open list, and without items
// the list starts empty.
win32::DialogControl Combo(int id, DWORD kind, short x, short y, short cx,
                           std::vector<std::string> items = {}) {
    return win32::comboBox(id, WS_VSCROLL | kind, x, y, cx, 80, std::move(items));
}

// A sunken colour field that reports clicks.
win32::DialogControl Swatch(int id, short x, short y) {
    // Each swatch is 40 by 20 with no text. In the trap preferences dialog the three swatches sit
    // 60 units apart, at x of 20, 80 and 140, each above its label.
    return win32::staticText(id, "", x, y, 40, 20, SS_NOTIFY | SS_SUNKEN);
}

// This dialog is built without DS_MODALFRAME, unlike a modal frame. The ink type items run Normal,
// Transparent, Opaque, OpaqueIgnore, so index 0 is "Normal".
DialogTemplate InkSettingsDialog() {
    DialogTemplate dialog =
        win32::dialogOf(WS_POPUP | WS_CAPTION | WS_SYSMENU, "Ink Settings", 300, 190);
    // dialogOf takes only the window style, so the extended style is set afterwards. WS_EX_TOPMOST
    // keeps the window above non-topmost windows.
    dialog.exStyle = WS_EX_TOPMOST;
    // The ink list allows a single selection, and LVS_SHOWSELALWAYS keeps that selection visible
    // while the density, type and arrow controls have focus. The up and down buttons carry no
    // text.
    dialog.controls = {
        Combo(IDC_INK_SET, CBS_DROPDOWNLIST, 20, 7, 200),
        win32::listView(IDC_INK_LIST, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 20, 25, 215,
                        140),
        win32::groupBox(IDC_SELECTED_INK, "Selected Color", 240, 25, 55, 70),
        win32::editBox(IDC_INK_DENSITY, 245, 40, 45, 12),
        Combo(IDC_INK_TYPE, CBS_DROPDOWN, 245, 60, 45,
              {"Normal", "Transparent", "Opaque", "OpaqueIgnore"}),
        Push(IDC_INK_UP, "", 245, 100),
        Push(IDC_INK_DOWN, "", 245, 120),
        Push(IDOK, "OK", 185, 170, BS_DEFPUSHBUTTON),
        Push(IDCANCEL, "Cancel", 245, 170),
    };
    return dialog;
}

// At 260 by 200 this dialog is a plain popup with a caption; unlike the ink settings dialog it is
// not topmost.
DialogTemplate TrapPreferencesDialog() {
    DialogTemplate dialog =
        win32::dialogOf(WS_POPUP | WS_CAPTION | WS_SYSMENU, "Trap Preferences", 260, 200);
    // The trackbar spans x 38 to 188, between the "0%" label at 20 and the "100%" label at 192.
    // The template sets no range, so the control starts with the trackbar default of 0 to 100.
    dialog.controls = {
        win32::groupBox(kNoControlId, "Settings", 7, 7, 246, 80),
        Label("Default Parameter:", 14, 20, 70),
        Combo(IDC_DEFAULT_PARAM, CBS_DROPDOWNLIST, 90, 18, 150),
        Label("Folder:", 14, 36, 70),
        win32::editBox(IDC_PARAM_FOLDER, 90, 34, 100, 12),
        Push(IDC_BROWSE_FOLDER, "Browse", 195, 33),
        Label("Spot Policy:", 14, 52, 70),
        Combo(IDC_SPOT_POLICY, CBS_DROPDOWN, 90, 50, 80, {"Keep", "Remove"}),
        Label("Global Zone to:", 14, 68, 70),
        Combo(IDC_GLOBAL_ZONE_BOX, CBS_DROPDOWN, 90, 66, 80,
              {"TrimBox", "MediaBox", "CropBox", "ArtBox", "BleedBox"}),
        win32::groupBox(kNoControlId, "Zone Area Color", 7, 92, 246, 80),
        Swatch(IDC_GLOBAL_ZONE_COLOR, 20, 105),
        Label("Global Zone", 20, 128, 50),
        Swatch(IDC_ZONE_COLOR, 80, 105),
        Label("Zones", 80, 128, 50),
        Swatch(IDC_HIGHLIGHTS_COLOR, 140, 105),
        Label("Trap Highlights", 140, 128, 60),
        Label("Zone Fill", 20, 142, 50),
        Label("0%", 20, 155, 15),
        win32::childControl(IDC_ZONE_FILL, TRACKBAR_CLASSA, WS_TABSTOP | TBS_HORZ, "", 38, 152, 150,
                            15),
        Label("100%", 192, 155, 20),
        Push(IDOK, "OK", 143, 179, BS_DEFPUSHBUTTON),
        Push(IDCANCEL, "Cancel", 203, 179),
    };
    return dialog;
}

// Both templates and the swatch picture are registered into the module found from this constant's
// address. The swatch is a 16 by 16 bitmap that is white at every pixel.
const bool registered = [] {
    win32::resourcesOf(win32::moduleOfAddress(&registered))
        .dialog(IDD_INK_SETTINGS, InkSettingsDialog())
        .dialog(IDD_TRAP_PREFERENCES, TrapPreferencesDialog())
        .bitmap(IDB_INK_SWATCH,
                BitmapResource::drawn(16, 16, [](int, int) { return RGB(255, 255, 255); }));
    return true;
}();

} // namespace
