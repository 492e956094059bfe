// The templates of the preferences dialog and of the HiFi colorants dialog it opens, registered
// in the plug-in module's resource tables when the library is loaded.
#include "ScreenDialogIds.h"

#include <win32/DialogControls.h>
#include <win32/Modules.h>

namespace {

using win32::DialogTemplate;
using win32::kNoControlId;

// Every label in this file is 9 units tall, so labels differ only in position and width.
win32::DialogControl Text(int id, const char* text, short x, short y, short cx) {
    return win32::staticText(id, text, x, y, cx, 9);
}

// Every frame gets kNoControlId, so callers give only a caption and a rectangle.
win32::DialogControl Frame(const char* text, short x, short y, short cx, short cy) {
    return win32::groupBox(kNoControlId, text, x, y, cx, cy);
}

// Buttons are 14 units tall. The Ok buttons pass BS_DEFPUSHBUTTON, which makes them the dialog's
// default button for the Enter key; all others keep the plain push style.
win32::DialogControl Push(int id, const char* text, short x, short y, short cx,
                          DWORD kind = BS_PUSHBUTTON) {
    return win32::pushButton(id, text, x, y, cx, 14, kind);
}

// Width 60 and height 80 are fixed. For a combo box template the height spans the dropped-down
// list, not just the closed field. CBS_DROPDOWNLIST lets the user pick only listed texts, never
// type one.
win32::DialogControl DropList(int id, short x, short y, std::vector<std::string> items) {
    return win32::comboBox(id, WS_VSCROLL | CBS_DROPDOWNLIST, x, y, 60, 80, std::move(items));
}

// Both dialogs here take this style (modal frame, popup, caption, system menu); only the caption
// and size differ.
DialogTemplate Modal(const char* caption, short cx, short cy) {
    return win32::dialogOf(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, caption, cx, cy);
}

// The outline colour field is a sunken static with SS_NOTIFY, so it sends click notifications to
// the dialog. The width list holds the texts "1" to "6" in order, so selected index i shows i + 1
// (index 2 shows "3"). The colour-mode list is given no items, so its template starts empty.
DialogTemplate PreferenceDialog() {
    DialogTemplate dialog = Modal("Preferences", 220, 180);
    // Win32 creates controls in list order, which also sets their tab and z-order, so reordering
    // entries changes keyboard navigation.
    dialog.controls = {
        Frame("Highlight", 7, 7, 206, 66),
        Text(kNoControlId, "Color", 14, 20, 40),
        win32::staticText(IDC_OUTLINE_COLOR, "", 14, 32, 30, 30, SS_NOTIFY | SS_SUNKEN),
        Text(kNoControlId, "Line shape:", 60, 22, 50),
        DropList(IDC_LINE_STYLE, 112, 20, {"solid", "dash"}),
        Text(kNoControlId, "Line width:", 60, 42, 50),
        DropList(IDC_LINE_WIDTH, 112, 40, {"1", "2", "3", "4", "5", "6"}),
        Text(kNoControlId, "Pixel(s)", 176, 42, 34),
        Text(kNoControlId, "Color Mode:", 14, 84, 50),
        DropList(IDC_COLOR_MODE, 66, 82, {}),
        Push(IDC_HIFI_SETTING, "HiFi Setting...", 134, 81, 70),
        Frame("Update", 7, 104, 206, 36),
        Push(IDC_SERVER_UPDATE, "Connet to the server and update", 14, 118, 150),
        Push(IDOK, "Ok", 103, 158, 50, BS_DEFPUSHBUTTON),
        Push(IDCANCEL, "Cancel", 163, 158, 50),
    };
    return dialog;
}

// LVS_SHOWSELALWAYS keeps the colour list's selection visible while focus is on the Add or Delete
// buttons. Each colour label sits 2 units below the top of its Add button so their texts line up.
DialogTemplate HiFiSettingDialog() {
    DialogTemplate dialog = Modal("Hifi Settings", 230, 170);
    dialog.controls = {
        win32::listView(IDC_HIFI_COLORS, LVS_REPORT | LVS_SHOWSELALWAYS, 7, 7, 110, 136),
        Frame("common colors:", 124, 7, 99, 76),
        Text(kNoControlId, "Cyan", 130, 21, 40),
        Push(IDC_ADD_CYAN, "Add", 174, 19, 40),
        Text(kNoControlId, "Magenta", 130, 37, 40),
        Push(IDC_ADD_MAGENTA, "Add", 174, 35, 40),
        Text(kNoControlId, "Yellow", 130, 53, 40),
        Push(IDC_ADD_YELLOW, "Add", 174, 51, 40),
        Text(kNoControlId, "Black", 130, 69, 40),
        Push(IDC_ADD_BLACK, "Add", 174, 67, 40),
        Text(kNoControlId, "Custom:", 124, 92, 40),
        win32::editBox(IDC_CUSTOM_COLOR, 124, 104, 54, 12),
        Push(IDC_ADD_CUSTOM, "Add", 183, 103, 40),
        Push(IDC_DELETE_COLOR, "Delete", 124, 129, 40),
        Push(IDOK, "Ok", 113, 150, 50, BS_DEFPUSHBUTTON),
        Push(IDCANCEL, "Cancel", 173, 150, 50),
    };
    return dialog;
}

// This namespace-scope constant is initialised by an immediately invoked lambda, so registration
// runs during the library's static initialisation. Taking the constant's own address lets
// moduleOfAddress name the module this file is linked into.
const bool registered = [] {
    win32::resourcesOf(win32::moduleOfAddress(&registered))
        .dialog(IDD_KELVOST_PREFERENCE, PreferenceDialog())
        .dialog(IDD_HIFI_SETTING, HiFiSettingDialog());
    return true;
}();

} // namespace
