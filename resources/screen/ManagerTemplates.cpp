// The templates of Brevolt's screen manager, edit-group and new-group dialogs and group
// settings view, registered in the plug-in module's resource tables when the library is loaded.
#include "ManagerDialogIds.h"
#include "ScreenRowIds.h"

#include <win32/DialogControls.h>
#include <win32/Modules.h>

namespace {

using win32::DialogTemplate;
using win32::kNoControlId;

// Gives all four templates here the same caption and system-menu style, without DS_MODALFRAME.
DialogTemplate Dialog(const char* caption, short cx, short cy) {
    return win32::dialogOf(WS_POPUP | WS_CAPTION | WS_SYSMENU, caption, cx, cy);
}

// The manager is 560 by 330 units. It shows the entry list on the left and the information frame
// with two label and value lines on the right. The screen list sits under the frame, the curve
// group spans the full width below, and the command buttons are at y 306.
DialogTemplate ManagerDialog() {
    DialogTemplate dialog = Dialog("Kelvost Management", 560, 330);
    // Control ids only have to be unique within one template. IDC_ENTRY_LIST, the information
    // lines and IDC_SCREEN_LIST recur across the templates in this file, and the code finds them
    // by id in whichever dialog is open.
    dialog.controls = {
        win32::groupBox(kNoControlId, "Object(Group)", 7, 7, 180, 150),
        win32::listView(IDC_ENTRY_LIST, LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL, 13, 19, 168,
                        132),
        win32::groupBox(IDC_INFO_FRAME, "Information", 193, 7, 360, 40),
        win32::staticText(IDC_INFO_LABEL1, "", 199, 19, 80, 8),
        win32::staticText(IDC_INFO_VALUE1, "", 285, 19, 120, 8),
        win32::staticText(IDC_INFO_LABEL2, "", 199, 31, 80, 8),
        win32::staticText(IDC_INFO_VALUE2, "", 285, 31, 120, 8),
        win32::groupBox(kNoControlId, "SCreen Parameters", 193, 50, 360, 107),
        win32::listView(IDC_SCREEN_LIST, LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL, 199, 62,
                        348, 89),
        win32::groupBox(kNoControlId, "Curves", 7, 162, 546, 48),
        win32::staticText(kNoControlId, "Calibration:", 13, 176, 50, 8),
        win32::comboBox(IDC_CALIBRATION_CURVE, WS_VSCROLL | CBS_DROPDOWN, 65, 174, 110, 80),
        win32::staticText(kNoControlId, "Tune Curve:", 13, 192, 50, 8),
        win32::comboBox(IDC_TONE_CURVE, WS_VSCROLL | CBS_DROPDOWN, 65, 190, 110, 80),
        win32::staticText(kNoControlId, "Intended Press:", 285, 176, 55, 8),
        win32::comboBox(IDC_INTENDED_PRESS_CURVE, WS_VSCROLL | CBS_DROPDOWN, 345, 174, 110, 80),
        win32::staticText(kNoControlId, "Actual Press:", 285, 192, 55, 8),
        win32::comboBox(IDC_ACTUAL_PRESS_CURVE, WS_VSCROLL | CBS_DROPDOWN, 345, 190, 110, 80),
        win32::pushButton(IDC_MANAGER_EDIT, "Edit", 7, 306, 50, 14),
        win32::pushButton(IDC_DELETE_ENTRY, "Delete", 63, 306, 50, 14),
        win32::pushButton(IDOK, "Ok", 383, 306, 50, 14),
        win32::pushButton(IDCANCEL, "Cancel", 443, 306, 50, 14),
        win32::pushButton(IDC_MANAGER_APPLY, "Apply", 503, 306, 50, 14),
    };
    return dialog;
}

// The member list has no LVS_SINGLESEL, so several members can be selected at once. The
// information frame starts at y 138, under the 110-unit-high list that begins at y 24.
DialogTemplate EditGroupDialog() {
    DialogTemplate dialog = Dialog("Edit Group", 260, 230);
    dialog.controls = {
        win32::staticText(kNoControlId, "Group name:", 7, 9, 45, 8),
        win32::editBox(IDC_GROUP_NAME, 55, 7, 140, 12),
        win32::listView(IDC_ENTRY_LIST, LVS_REPORT | LVS_SHOWSELALWAYS, 7, 24, 246, 110),
        win32::groupBox(IDC_INFO_FRAME, "Infomation", 7, 138, 246, 40),
        win32::staticText(IDC_INFO_LABEL1, "", 13, 150, 70, 8),
        win32::staticText(IDC_INFO_VALUE1, "", 89, 150, 150, 8),
        win32::staticText(IDC_INFO_LABEL2, "", 13, 162, 70, 8),
        win32::staticText(IDC_INFO_VALUE2, "", 89, 162, 150, 8),
        win32::pushButton(IDC_NEW_GROUP, "New group", 7, 206, 50, 14),
        win32::pushButton(IDC_DELETE_ENTRY, "Delete", 63, 206, 50, 14),
        win32::pushButton(IDOK, "Ok", 147, 206, 50, 14),
        win32::pushButton(IDCANCEL, "Cancel", 203, 206, 50, 14),
    };
    return dialog;
}

// A read-only view. The group name and the four curve names are static texts that the code fills
// in. Only the screen list and the Close button can be interacted with.
DialogTemplate GroupSettingsView() {
    DialogTemplate dialog = Dialog("Group settings", 560, 230);
    dialog.controls = {
        win32::staticText(kNoControlId, "Group name:", 7, 9, 45, 8),
        win32::staticText(IDC_SETTINGS_GROUP_NAME, "", 55, 9, 200, 8),
        win32::groupBox(kNoControlId, "Screen Parameters", 7, 22, 546, 120),
        win32::listView(IDC_SCREEN_LIST, LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL, 13, 34,
                        534, 102),
        win32::groupBox(kNoControlId, "Curves", 7, 146, 546, 48),
        win32::staticText(kNoControlId, "Calibration:", 13, 160, 55, 8),
        win32::staticText(IDC_SHOWN_CALIBRATION, "", 70, 160, 200, 8),
        win32::staticText(kNoControlId, "Intended Press:", 285, 160, 55, 8),
        win32::staticText(IDC_SHOWN_INTENDED_PRESS, "", 345, 160, 200, 8),
        win32::staticText(kNoControlId, "Tune Curve:", 13, 176, 55, 8),
        win32::staticText(IDC_SHOWN_TONE, "", 70, 176, 200, 8),
        win32::staticText(kNoControlId, "Actual Press:", 285, 176, 55, 8),
        win32::staticText(IDC_SHOWN_ACTUAL_PRESS, "", 345, 176, 200, 8),
        win32::pushButton(IDC_CLOSE_VIEW, "Close", 503, 206, 50, 14),
    };
    return dialog;
}

// A small 200 by 70 window holding the group name edit, the Inherits check box and the OK and
// Cancel buttons.
DialogTemplate NewGroupDialog() {
    DialogTemplate dialog = Dialog("New group", 200, 70);
    dialog.controls = {
        win32::staticText(kNoControlId, "Group name:", 7, 9, 45, 8),
        win32::editBox(IDC_GROUP_NAME, 55, 7, 138, 12),
        win32::checkBox(IDC_INHERITS, "  Inherits", 7, 26, 100, 10),
        win32::pushButton(IDOK, "Ok", 87, 50, 50, 14),
        win32::pushButton(IDCANCEL, "Cancel", 143, 50, 50, 14),
    };
    return dialog;
}

// Registers all four templates in one chain at load, under the module found from this variable's
// address.
const bool registered = [] {
    win32::resourcesOf(win32::moduleOfAddress(&registered))
        .dialog(IDD_KELVOST_MANAGER, ManagerDialog())
        .dialog(IDD_EDIT_GROUP, EditGroupDialog())
        .dialog(IDD_GROUP_SETTINGS, GroupSettingsView())
        .dialog(IDD_NEW_GROUP, NewGroupDialog());
    return true;
}();

} // namespace
