// The template of Brevolt's screen settings window, registered in the plug-in module's resource
// tables when the library is loaded.
#include "KelvostSettingsIds.h"
#include "ScreenRowList.h"

#include <win32/Modules.h>
#include <win32/ResourceTables.h>

namespace {

using win32::DialogControl;
using win32::DialogTemplate;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr int kNoId = -1;

DialogControl Label(int id, const char* text, short x, short y, short cx) {
    return {id, "Static", kChild | SS_LEFT, 0, text, x, y, cx, 8, {}};
}

DialogControl Group(const char* text, short x, short y, short cx, short cy) {
    return {kNoId, "Button", kChild | BS_GROUPBOX, 0, text, x, y, cx, cy, {}};
}

DialogControl Button(int id, const char* text, short x, short y) {
    return {id, "Button", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, text, x, y, 50, 14, {}};
}

DialogControl Check(int id, const char* text, short x, short y, DWORD shown) {
    const DWORD style = shown | WS_TABSTOP | BS_AUTOCHECKBOX;
    return {id, "Button", style, 0, text, x, y, 130, 10, {}};
}

DialogControl CurveList(int id, short x, short y) {
    return {id, "ComboBox", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, "", x, y, 110,
            80, {}};
}

DialogTemplate KelvostSettingsDialog() {
    DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    dialog.caption = "Kelvost Settings";
    dialog.cx = 560;
    dialog.cy = 250;
    dialog.controls = {
        Label(kNoId, "Color Mode:", 7, 9, 45),
        Label(IDC_COLOR_MODE_NAME, "CMYK", 55, 9, 60),
        Check(IDC_SPOT_USE_DEFAULT, "Separation Use Defaute Params", 290, 7, kChild),
        Group("Spot Parameters", 7, 22, 546, 130),
        {IDC_SCREEN_LIST,
         WC_LISTVIEWA,
         kChild | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL,
         0,
         "",
         13,
         34,
         534,
         112,
         {}},
        Group("Curves", 7, 156, 546, 48),
        Label(kNoId, "Calibration:", 13, 170, 50),
        CurveList(IDC_CALIBRATION_CURVE, 65, 168),
        Label(kNoId, "Tune Curve:", 13, 186, 50),
        CurveList(IDC_TONE_CURVE, 65, 184),
        Label(kNoId, "Intended Press:", 285, 170, 55),
        CurveList(IDC_INTENDED_PRESS_CURVE, 345, 168),
        Label(kNoId, "Actual Press:", 285, 186, 55),
        CurveList(IDC_ACTUAL_PRESS_CURVE, 345, 184),
        Button(IDC_SETTINGS_RESET, "Reset", 7, 226),
        Button(IDOK, "Ok", 383, 226),
        Button(IDCANCEL, "Cancel", 443, 226),
        Button(IDC_SETTINGS_APPLY, "Apply", 503, 226),
        // Never shown and without behaviour.
        Check(IDC_PERMIT_SET_SCREEN, "Permit Set Screen Parameters", 130, 9, WS_CHILD),
    };
    return dialog;
}

const bool registered = [] {
    win32::resourcesOf(win32::moduleOfAddress(&registered))
        .dialog(IDD_KELVOST_SETTINGS, KelvostSettingsDialog());
    return true;
}();

} // namespace
