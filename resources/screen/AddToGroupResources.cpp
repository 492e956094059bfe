// The template of the add-to-group dialog and its right-click menu, registered in the plug-in
// module's resource tables when the library is loaded.
#include "AddToGroupIds.h"

#include <win32/DialogControls.h>
#include <win32/Modules.h>

namespace {

using win32::DialogTemplate;

// Every button of the group dialog sits on one row at y 146, 50 by 14 units. Only the id, text, x
// position and button style differ, and the style defaults to an ordinary push button.
win32::DialogControl Push(int id, const char* text, short x, DWORD kind = BS_PUSHBUTTON) {
    return win32::pushButton(id, text, x, 146, 50, 14, kind);
}

DialogTemplate GroupDialog() {
    DialogTemplate dialog =
        win32::dialogOf(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, "Group", 230, 168);
    // The list has no column header and allows one selection at a time.
    dialog.controls = {
        win32::groupBox(win32::kNoControlId, "Group List", 7, 7, 216, 132),
        win32::listView(IDC_GROUP_LIST,
                        LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER, 14, 19,
                        202, 113),
        Push(IDC_VIEW_GROUP, "View", 7),
        Push(IDOK, "Ok", 117, BS_DEFPUSHBUTTON),
        Push(IDCANCEL, "Cancel", 173),
    };
    return dialog;
}

win32::MenuTemplate GroupInfoViewMenu() {
    // The popup's only item sends IDC_VIEW_GROUP, the same command id as the View button. Both
    // therefore reach one command handler.
    return {{{"Group Info View Menu", 0, MF_POPUP, {{"View", IDC_VIEW_GROUP, 0, {}}}}}};
}

// Registers the dialog and the menu once at load, under the module holding this code.
const bool registered = [] {
    win32::resourcesOf(win32::moduleOfAddress(&registered))
        .dialog(IDD_ADD_TO_GROUP, GroupDialog())
        .menu(IDR_GROUP_INFO_VIEW_MENU, GroupInfoViewMenu());
    return true;
}();

} // namespace
