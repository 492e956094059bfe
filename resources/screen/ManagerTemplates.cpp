// The templates of Brevolt's screen manager, edit-group and new-group dialogs and group
// settings view, registered in the plug-in module's resource tables when the library is loaded.
#include "ManagerDialogIds.h"
#include "ScreenRowList.h"
#include "TemplateControls.h"

#include <win32/Modules.h>

namespace {

using namespace screen_templates;
using win32::DialogTemplate;

DialogTemplate Dialog(const char* caption, short cx, short cy) {
    DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    dialog.caption = caption;
    dialog.cx = cx;
    dialog.cy = cy;
    return dialog;
}

DialogTemplate ManagerDialog() {
    DialogTemplate dialog = Dialog("Kelvost Management", 560, 330);
    dialog.controls = {
        GroupBox(kNoId, "Object(Group)", 7, 7, 180, 150),
        ReportList(IDC_ENTRY_LIST, LVS_SINGLESEL, 13, 19, 168, 132),
        GroupBox(IDC_INFO_GROUP, "Information", 193, 7, 360, 40),
        StaticText(IDC_INFO_LABEL, "", 199, 19, 80),
        StaticText(IDC_INFO_VALUE, "", 285, 19, 120),
        StaticText(IDC_INFO_LABEL2, "", 199, 31, 80),
        StaticText(IDC_INFO_VALUE2, "", 285, 31, 120),
        GroupBox(kNoId, "SCreen Parameters", 193, 50, 360, 107),
        ReportList(IDC_SCREEN_LIST, LVS_SINGLESEL, 199, 62, 348, 89),
        GroupBox(kNoId, "Curves", 7, 162, 546, 48),
        StaticText(kNoId, "Calibration:", 13, 176, 50),
        EditableCombo(IDC_CALIBRATION_CURVE, 65, 174),
        StaticText(kNoId, "Tune Curve:", 13, 192, 50),
        EditableCombo(IDC_TONE_CURVE, 65, 190),
        StaticText(kNoId, "Intended Press:", 285, 176, 55),
        EditableCombo(IDC_INTENDED_PRESS_CURVE, 345, 174),
        StaticText(kNoId, "Actual Press:", 285, 192, 55),
        EditableCombo(IDC_ACTUAL_PRESS_CURVE, 345, 190),
        PushButton(IDC_MANAGER_EDIT, "Edit", 7, 306),
        PushButton(IDC_DELETE_ENTRY, "Delete", 63, 306),
        PushButton(IDOK, "Ok", 383, 306),
        PushButton(IDCANCEL, "Cancel", 443, 306),
        PushButton(IDC_MANAGER_APPLY, "Apply", 503, 306),
    };
    return dialog;
}

DialogTemplate EditGroupDialog() {
    DialogTemplate dialog = Dialog("Edit Group", 260, 230);
    dialog.controls = {
        StaticText(kNoId, "Group name:", 7, 9, 45),
        EditField(IDC_GROUP_NAME, 55, 7, 140),
        ReportList(IDC_ENTRY_LIST, 0, 7, 24, 246, 110),
        GroupBox(IDC_INFO_GROUP, "Infomation", 7, 138, 246, 40),
        StaticText(IDC_INFO_LABEL, "", 13, 150, 70),
        StaticText(IDC_INFO_VALUE, "", 89, 150, 150),
        StaticText(IDC_INFO_LABEL2, "", 13, 162, 70),
        StaticText(IDC_INFO_VALUE2, "", 89, 162, 150),
        PushButton(IDC_NEW_GROUP, "New group", 7, 206),
        PushButton(IDC_DELETE_ENTRY, "Delete", 63, 206),
        PushButton(IDOK, "Ok", 147, 206),
        PushButton(IDCANCEL, "Cancel", 203, 206),
    };
    return dialog;
}

DialogTemplate GroupSettingsView() {
    DialogTemplate dialog = Dialog("Group settings", 560, 230);
    dialog.controls = {
        StaticText(kNoId, "Group name:", 7, 9, 45),
        StaticText(IDC_SETTINGS_GROUP_NAME, "", 55, 9, 200),
        GroupBox(kNoId, "Screen Parameters", 7, 22, 546, 120),
        ReportList(IDC_SCREEN_LIST, LVS_SINGLESEL, 13, 34, 534, 102),
        GroupBox(kNoId, "Curves", 7, 146, 546, 48),
        StaticText(kNoId, "Calibration:", 13, 160, 55),
        StaticText(IDC_SHOWN_CALIBRATION, "", 70, 160, 200),
        StaticText(kNoId, "Intended Press:", 285, 160, 55),
        StaticText(IDC_SHOWN_INTENDED_PRESS, "", 345, 160, 200),
        StaticText(kNoId, "Tune Curve:", 13, 176, 55),
        StaticText(IDC_SHOWN_TONE, "", 70, 176, 200),
        StaticText(kNoId, "Actual Press:", 285, 176, 55),
        StaticText(IDC_SHOWN_ACTUAL_PRESS, "", 345, 176, 200),
        PushButton(IDC_CLOSE_VIEW, "Close", 503, 206),
    };
    return dialog;
}

DialogTemplate NewGroupDialog() {
    DialogTemplate dialog = Dialog("New group", 200, 70);
    dialog.controls = {
        StaticText(kNoId, "Group name:", 7, 9, 45),  EditField(IDC_GROUP_NAME, 55, 7, 138),
        CheckBox(IDC_INHERITS, "  Inherits", 7, 26), PushButton(IDOK, "Ok", 87, 50),
        PushButton(IDCANCEL, "Cancel", 143, 50),
    };
    return dialog;
}

const bool registered = [] {
    win32::resourcesOf(win32::moduleOfAddress(&registered))
        .dialog(IDD_KELVOST_MANAGER, ManagerDialog())
        .dialog(IDD_EDIT_GROUP, EditGroupDialog())
        .dialog(IDD_GROUP_SETTINGS, GroupSettingsView())
        .dialog(IDD_NEW_GROUP, NewGroupDialog());
    return true;
}();

} // namespace
