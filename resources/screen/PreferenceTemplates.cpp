// The templates of the preferences dialog and of the HiFi colorants dialog it opens, registered
// in the plug-in module's resource tables when the library is loaded.
#include "ScreenDialogIds.h"

#include <win32/Modules.h>
#include <win32/ResourceTables.h>

namespace {

using win32::DialogControl;
using win32::DialogTemplate;

constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
constexpr int kNoId = -1;

DialogControl Text(int id, const char* text, short x, short y, short cx) {
    return {id, "Static", kShown | SS_LEFT, 0, text, x, y, cx, 9, {}};
}

DialogControl Frame(const char* text, short x, short y, short cx, short cy) {
    return {kNoId, "Button", kShown | BS_GROUPBOX, 0, text, x, y, cx, cy, {}};
}

DialogControl Push(int id, const char* text, short x, short y, short cx, DWORD kind = 0) {
    const DWORD style = kShown | WS_TABSTOP | kind;
    return {id, "Button", style, 0, text, x, y, cx, 14, {}};
}

DialogControl DropList(int id, short x, short y, std::vector<std::string> items) {
    return {
        id, "ComboBox",      kShown | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, "", x, y, 60,
        80, std::move(items)};
}

DialogTemplate Modal(const char* caption, short cx, short cy) {
    DialogTemplate dialog;
    dialog.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    dialog.caption = caption;
    dialog.cx = cx;
    dialog.cy = cy;
    return dialog;
}

DialogTemplate PreferenceDialog() {
    DialogTemplate dialog = Modal("Preferences", 220, 180);
    dialog.controls = {
        Frame("Highlight", 7, 7, 206, 66),
        Text(kNoId, "Color", 14, 20, 40),
        {IDC_OUTLINE_COLOR, "Static", kShown | SS_NOTIFY | SS_SUNKEN, 0, "", 14, 32, 30, 30, {}},
        Text(kNoId, "Line shape:", 60, 22, 50),
        DropList(IDC_LINE_STYLE, 112, 20, {"solid", "dash"}),
        Text(kNoId, "Line width:", 60, 42, 50),
        DropList(IDC_LINE_WIDTH, 112, 40, {"1", "2", "3", "4", "5", "6"}),
        Text(kNoId, "Pixel(s)", 176, 42, 34),
        Text(kNoId, "Color Mode:", 14, 84, 50),
        DropList(IDC_COLOR_MODE, 66, 82, {}),
        Push(IDC_HIFI_SETTING, "HiFi Setting...", 134, 81, 70),
        Frame("Update", 7, 104, 206, 36),
        Push(IDC_SERVER_UPDATE, "Connet to the server and update", 14, 118, 150),
        Push(IDOK, "Ok", 103, 158, 50, BS_DEFPUSHBUTTON),
        Push(IDCANCEL, "Cancel", 163, 158, 50),
    };
    return dialog;
}

DialogTemplate HiFiSettingDialog() {
    DialogTemplate dialog = Modal("Hifi Settings", 230, 170);
    dialog.controls = {
        {IDC_HIFI_COLORS,
         "SysListView32",
         kShown | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS,
         0,
         "",
         7,
         7,
         110,
         136,
         {}},
        Frame("common colors:", 124, 7, 99, 76),
        Text(kNoId, "Cyan", 130, 21, 40),
        Push(IDC_ADD_CYAN, "Add", 174, 19, 40),
        Text(kNoId, "Magenta", 130, 37, 40),
        Push(IDC_ADD_MAGENTA, "Add", 174, 35, 40),
        Text(kNoId, "Yellow", 130, 53, 40),
        Push(IDC_ADD_YELLOW, "Add", 174, 51, 40),
        Text(kNoId, "Black", 130, 69, 40),
        Push(IDC_ADD_BLACK, "Add", 174, 67, 40),
        Text(kNoId, "Custom:", 124, 92, 40),
        {IDC_CUSTOM_COLOR,
         "Edit",
         kShown | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
         0,
         "",
         124,
         104,
         54,
         12,
         {}},
        Push(IDC_ADD_CUSTOM, "Add", 183, 103, 40),
        Push(IDC_DELETE_COLOR, "Delete", 124, 129, 40),
        Push(IDOK, "Ok", 113, 150, 50, BS_DEFPUSHBUTTON),
        Push(IDCANCEL, "Cancel", 173, 150, 50),
    };
    return dialog;
}

const bool registered = [] {
    win32::resourcesOf(win32::moduleOfAddress(&registered))
        .dialog(IDD_KELVOST_PREFERENCE, PreferenceDialog())
        .dialog(IDD_HIFI_SETTING, HiFiSettingDialog());
    return true;
}();

} // namespace
