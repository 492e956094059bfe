// The templates of the ink settings and trap preferences dialogs and the swatch picture,
// registered in the plug-in module's resource tables when the
// library is loaded.
#include "InkAndPreferencesIds.h"

#include <win32/Modules.h>
#include <win32/ResourceTables.h>

namespace {

using win32::BitmapResource;
using win32::DialogControl;
using win32::DialogTemplate;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr int kNoId = -1;

DialogControl Label(const char* text, short x, short y, short cx) {
    return {kNoId, "Static", kChild | SS_LEFT, 0, text, x, y, cx, 8, {}};
}

DialogControl Group(int id, const char* text, short x, short y, short cx, short cy) {
    return {id, "Button", kChild | BS_GROUPBOX, 0, text, x, y, cx, cy, {}};
}

DialogControl Push(int id, const char* text, short x, short y, DWORD kind = BS_PUSHBUTTON) {
    const DWORD style = kChild | WS_TABSTOP | kind;
    return {id, "Button", style, 0, text, x, y, 50, 14, {}};
}

DialogControl Combo(int id, DWORD kind, short x, short y, short cx,
                    std::vector<std::string> items = {}) {
    const DWORD style = kChild | WS_TABSTOP | WS_VSCROLL | kind;
    return {id, "ComboBox", style, 0, "", x, y, cx, 80, std::move(items)};
}

DialogControl Swatch(int id, short x, short y) {
    return {id, "Static", kChild | SS_NOTIFY | SS_SUNKEN, 0, "", x, y, 40, 20, {}};
}

DialogTemplate InkSettingsDialog() {
    DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    dialog.exStyle = WS_EX_TOPMOST;
    dialog.caption = "Ink Settings";
    dialog.cx = 300;
    dialog.cy = 190;
    constexpr DWORD list =
        kChild | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
    dialog.controls = {
        Combo(IDC_INK_SET, CBS_DROPDOWNLIST, 20, 7, 200),
        {IDC_INK_LIST, WC_LISTVIEWA, list, 0, "", 20, 25, 215, 140, {}},
        Group(IDC_SELECTED_INK, "Selected Color", 240, 25, 55, 70),
        {IDC_INK_DENSITY,
         "Edit",
         kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
         0,
         "",
         245,
         40,
         45,
         12,
         {}},
        Combo(IDC_INK_TYPE, CBS_DROPDOWN, 245, 60, 45,
              {"Normal", "Transparent", "Opaque", "OpaqueIgnore"}),
        Push(IDC_INK_UP, "", 245, 100),
        Push(IDC_INK_DOWN, "", 245, 120),
        Push(IDOK, "OK", 185, 170, BS_DEFPUSHBUTTON),
        Push(IDCANCEL, "Cancel", 245, 170),
    };
    return dialog;
}

DialogTemplate TrapPreferencesDialog() {
    DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    dialog.caption = "Trap Preferences";
    dialog.cx = 260;
    dialog.cy = 200;
    dialog.controls = {
        Group(kNoId, "Settings", 7, 7, 246, 80),
        Label("Default Parameter:", 14, 20, 70),
        Combo(IDC_DEFAULT_PARAM, CBS_DROPDOWNLIST, 90, 18, 150),
        Label("Folder:", 14, 36, 70),
        {IDC_PARAM_FOLDER,
         "Edit",
         kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
         0,
         "",
         90,
         34,
         100,
         12,
         {}},
        Push(IDC_BROWSE_FOLDER, "Browse", 195, 33),
        Label("Spot Policy:", 14, 52, 70),
        Combo(IDC_SPOT_POLICY, CBS_DROPDOWN, 90, 50, 80, {"Keep", "Remove"}),
        Label("Global Zone to:", 14, 68, 70),
        Combo(IDC_GLOBAL_ZONE_BOX, CBS_DROPDOWN, 90, 66, 80,
              {"TrimBox", "MediaBox", "CropBox", "ArtBox", "BleedBox"}),
        Group(kNoId, "Zone Area Color", 7, 92, 246, 80),
        Swatch(IDC_GLOBAL_ZONE_COLOR, 20, 105),
        Label("Global Zone", 20, 128, 50),
        Swatch(IDC_ZONE_COLOR, 80, 105),
        Label("Zones", 80, 128, 50),
        Swatch(IDC_HIGHLIGHTS_COLOR, 140, 105),
        Label("Trap Highlights", 140, 128, 60),
        Label("Zone Fill", 20, 142, 50),
        Label("0%", 20, 155, 15),
        {IDC_ZONE_FILL,
         TRACKBAR_CLASSA,
         kChild | WS_TABSTOP | TBS_HORZ,
         0,
         "",
         38,
         152,
         150,
         15,
         {}},
        Label("100%", 192, 155, 20),
        Push(IDOK, "OK", 143, 179, BS_DEFPUSHBUTTON),
        Push(IDCANCEL, "Cancel", 203, 179),
    };
    return dialog;
}

const bool registered = [] {
    win32::resourcesOf(win32::moduleOfAddress(&registered))
        .dialog(IDD_INK_SETTINGS, InkSettingsDialog())
        .dialog(IDD_TRAP_PREFERENCES, TrapPreferencesDialog())
        .bitmap(IDB_INK_SWATCH,
                BitmapResource::drawn(16, 16, [](int, int) { return RGB(255, 255, 255); }));
    return true;
}();

} // namespace
