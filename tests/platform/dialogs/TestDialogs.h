// This test program's own dialog templates: a settings dialog with one control of each kind and
// a small modeless tool window.
#pragma once

#include <windows.h>

#include "win32/Modules.h"
#include "win32/ResourceTables.h"

// Template ids under which registerTestDialogs stores the two dialogs; the control ids are
// distinct, so GetDlgItem finds each control by its own id.
constexpr int settingsDialog = 300;
constexpr int toolWindow = 301;
constexpr int densityEdit = 1001, nameEdit = 1002, unitCombo = 1003, placementCombo = 1004;
constexpr int keepCheck = 1005, miterRadio = 1006, bevelRadio = 1007, roundRadio = 1008;
constexpr int swatchStatic = 1009, labelStatic = 1010, colourList = 1011, applyButton = 1012;
constexpr int toolButton = 1100;

// Asks win32::moduleOfAddress for the module that holds anchor; anchor is static, so its address
// is fixed and lies in this program.
inline HINSTANCE testModule() {
    static const int anchor = 0;
    return win32::moduleOfAddress(&anchor);
}

// Builds both templates and stores them with the test module; sizes and positions are in dialog
// units, which is how cx 200 and cy 160 become the 300 by 260 client area DialogTest checks.
inline void registerTestDialogs() {
    using win32::DialogControl;
    const DWORD child = WS_CHILD | WS_VISIBLE;
    win32::DialogTemplate settings;
    settings.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    settings.caption = "Test Settings";
    settings.cx = 200;
    settings.cy = 160;
    // Control order sets the tab order. The leading static, id -1, has no WS_TABSTOP, so
    // densityEdit gets the first focus. miterRadio's WS_GROUP opens the radio group and
    // swatchStatic's WS_GROUP closes it.
    settings.controls = {
        {-1, "Static", child, 0, "Density:", 4, 4, 40, 10, {}},
        {densityEdit, "Edit", child | WS_TABSTOP | ES_AUTOHSCROLL, 0, "50", 50, 4, 60, 12, {}},
        {nameEdit, "Edit", child | WS_TABSTOP | ES_AUTOHSCROLL, 0, "", 50, 20, 60, 12, {}},
        {unitCombo,
         "ComboBox",
         child | WS_TABSTOP | CBS_DROPDOWNLIST,
         0,
         "",
         50,
         36,
         60,
         60,
         {"pt", "mm", "inch"}},
        {placementCombo,
         "ComboBox",
         child | WS_TABSTOP | CBS_DROPDOWN,
         0,
         "",
         50,
         52,
         60,
         60,
         {"Automatic", "Center"}},
        {keepCheck, "Button", child | WS_TABSTOP | BS_AUTOCHECKBOX, 0, "Keep", 4, 70, 60, 10, {}},
        {miterRadio,
         "Button",
         child | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON,
         0,
         "Miter",
         4,
         84,
         40,
         10,
         {}},
        {bevelRadio, "Button", child | BS_AUTORADIOBUTTON, 0, "Bevel", 50, 84, 40, 10, {}},
        {roundRadio, "Button", child | BS_AUTORADIOBUTTON, 0, "Round", 96, 84, 40, 10, {}},
        {swatchStatic,
         "Static",
         child | WS_GROUP | SS_NOTIFY | SS_SUNKEN,
         0,
         "",
         4,
         98,
         20,
         12,
         {}},
        {labelStatic, "Static", child, 0, "Colour", 30, 98, 40, 12, {}},
        {colourList, "ListBox", child | WS_TABSTOP | LBS_NOTIFY, 0, "", 120, 4, 70, 60, {}},
        {applyButton, "Button", child | WS_TABSTOP, 0, "Apply", 4, 140, 50, 14, {}},
        {IDOK, "Button", child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, "OK", 90, 140, 50, 14, {}},
        {IDCANCEL, "Button", child | WS_TABSTOP, 0, "Cancel", 145, 140, 50, 14, {}},
    };
    win32::DialogTemplate tool;
    // WS_VISIBLE shows the tool window as soon as it is created, with no ShowWindow call.
    tool.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    tool.caption = "Tool";
    tool.x = 300;
    tool.cx = 80;
    tool.cy = 40;
    tool.controls = {{toolButton, "Button", child | WS_TABSTOP, 0, "Go", 10, 10, 50, 14, {}}};
    // Each DialogTest SetUp calls this, so the chained calls store both templates under their ids
    // again before every test.
    win32::resourcesOf(testModule()).dialog(settingsDialog, settings).dialog(toolWindow, tool);
}
