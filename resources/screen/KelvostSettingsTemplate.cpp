// The template of Brevolt's screen settings window, registered in the plug-in module's resource
// tables when the library is loaded.
#include "KelvostSettingsIds.h"
#include "ScreenRowIds.h"

#include <win32/DialogControls.h>
#include <win32/Modules.h>

namespace {

using win32::DialogTemplate;
using win32::kNoControlId;

// Every label here is 8 units high. Callers set only the id, text, position and width.
win32::DialogControl Label(int id, const char* text, short x, short y, short cx) {
    return win32::staticText(id, text, x, y, cx, 8);
}

win32::DialogControl Button(int id, const char* text, short x, short y) {
    return win32::pushButton(id, text, x, y, 50, 14);
}

// The curve combos are drop-down lists, which accept no typed text. Their 80-unit height includes
// the opened list, and WS_VSCROLL lets that list scroll.
win32::DialogControl CurveList(int id, short x, short y) {
    return win32::comboBox(id, WS_VSCROLL | CBS_DROPDOWNLIST, x, y, 110, 80);
}

// Unlike the modal preflight templates, this style has no DS_MODALFRAME. The window is 560 by 250
// units, and the button row at y 226 ends at y 240.
DialogTemplate KelvostSettingsDialog() {
    DialogTemplate dialog =
        win32::dialogOf(WS_POPUP | WS_CAPTION | WS_SYSMENU, "Kelvost Settings", 560, 250);
    // The order of this list sets creation and tab order. The spot list covers most of the Spot
    // Parameters group: 534 by 112 inside the 546 by 130 group.
    dialog.controls = {
        Label(kNoControlId, "Color Mode:", 7, 9, 45),
        Label(IDC_COLOR_MODE_NAME, "CMYK", 55, 9, 60),
        win32::checkBox(IDC_SPOT_USE_DEFAULT, "Separation Use Defaute Params", 290, 7, 130, 10),
        win32::groupBox(kNoControlId, "Spot Parameters", 7, 22, 546, 130),
        win32::listView(IDC_SCREEN_LIST, LVS_REPORT | LVS_SINGLESEL, 13, 34, 534, 112),
        win32::groupBox(kNoControlId, "Curves", 7, 156, 546, 48),
        Label(kNoControlId, "Calibration:", 13, 170, 50),
        CurveList(IDC_CALIBRATION_CURVE, 65, 168),
        Label(kNoControlId, "Tune Curve:", 13, 186, 50),
        CurveList(IDC_TONE_CURVE, 65, 184),
        Label(kNoControlId, "Intended Press:", 285, 170, 55),
        CurveList(IDC_INTENDED_PRESS_CURVE, 345, 168),
        Label(kNoControlId, "Actual Press:", 285, 186, 55),
        CurveList(IDC_ACTUAL_PRESS_CURVE, 345, 184),
        Button(IDC_SETTINGS_RESET, "Reset", 7, 226),
        Button(IDOK, "Ok", 383, 226),
        Button(IDCANCEL, "Cancel", 443, 226),
        Button(IDC_SETTINGS_APPLY, "Apply", 503, 226),
        // Never shown and without behaviour.
        win32::hidden(win32::checkBox(IDC_PERMIT_SET_SCREEN, "Permit Set Screen Parameters", 130, 9,
                                      130, 10)),
    };
    return dialog;
}

// Registers the settings template once at load, under the module holding this code.
const bool registered = [] {
    win32::resourcesOf(win32::moduleOfAddress(&registered))
        .dialog(IDD_KELVOST_SETTINGS, KelvostSettingsDialog());
    return true;
}();

} // namespace
