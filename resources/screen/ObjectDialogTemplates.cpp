// The templates of the object-or-group dialog with its popup menu and of the object properties
// viewer, registered in the plug-in module's resource tables when the library is loaded.
#include "ObjectDialogIds.h"

#include <win32/DialogControls.h>
#include <win32/Modules.h>

namespace {

using win32::DialogTemplate;
using win32::kNoControlId;
using win32::MenuItemTemplate;
using win32::MenuTemplate;

// Every label in these two templates is 8 units high.
win32::DialogControl Label(int id, const char* text, short x, short y, short cx) {
    return win32::staticText(id, text, x, y, cx, 8);
}

// Buttons are 14 units high and 50 wide unless a width is given. The object-or-group dialog passes
// 110 to its side buttons so they fill the information frame's width.
win32::DialogControl Button(int id, const char* text, short x, short y, short cx = 50) {
    return win32::pushButton(id, text, x, y, cx, 14);
}

// Both templates use IDC_OBJECT_LIST and differ only in the selection flag added here. Passing 0
// allows several objects to be selected, and LVS_SINGLESEL allows one.
win32::DialogControl ObjectList(DWORD selection, short x, short y, short cx, short cy) {
    return win32::listView(IDC_OBJECT_LIST, LVS_REPORT | LVS_SHOWSELALWAYS | selection, x, y, cx,
                           cy);
}

// Cancel uses IDC_GROUP_CANCEL, not IDCANCEL, so pressing it sends that command id instead of the
// standard cancel id.
DialogTemplate ObjectGroupDialog() {
    DialogTemplate dialog = win32::dialogOf(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                            "Object(Group)", 420, 220);
    dialog.controls = {
        Label(kNoControlId, "Objectt(Group) name:", 7, 9, 75),
        win32::editBox(IDC_GROUP_NAME, 85, 7, 120, 12),
        ObjectList(0, 7, 26, 290, 160),
        win32::groupBox(IDC_INFO_FRAME, "Infomation", 303, 22, 110, 70),
        Label(IDC_INFO_LABEL1, "", 309, 36, 98),
        Label(IDC_INFO_VALUE1, "", 309, 48, 98),
        Label(IDC_INFO_LABEL2, "", 309, 62, 98),
        Label(IDC_INFO_VALUE2, "", 309, 74, 98),
        Button(IDC_GROUP_SETTING, "Setting", 303, 100, 110),
        Button(IDC_GROUP_NEW, "New", 303, 120, 110),
        Button(IDC_GROUP_DELETE, "Delete", 303, 140, 110),
        Button(IDOK, "Ok", 303, 196),
        Button(IDC_GROUP_CANCEL, "Cancel", 363, 196),
    };
    return dialog;
}

MenuTemplate ObjectGroupMenu() {
    // One separator value is copied into the popup at each of its three places.
    const MenuItemTemplate separator{"", 0, MF_SEPARATOR, {}};
    MenuTemplate menu;
    // Setting, New and Delete send the same ids as the dialog's buttons, so the menu and the
    // buttons lead to the same commands. The other three items use their own command ids.
    menu.items = {{"Object(Group) Manage Menu",
                   0,
                   MF_POPUP,
                   {{"Setting", IDC_GROUP_SETTING, 0, {}},
                    separator,
                    {"New", IDC_GROUP_NEW, 0, {}},
                    {"Delete", IDC_GROUP_DELETE, 0, {}},
                    separator,
                    {"SelectAll", ID_GROUP_SELECT_ALL, 0, {}},
                    {"Deselect", ID_GROUP_DESELECT, 0, {}},
                    separator,
                    {"Property", ID_GROUP_PROPERTY, 0, {}}}}};
    return menu;
}

// A label and its value on one line of a panel.
void AddLine(DialogTemplate& dialog, int label, int value, short x, short y) {
    // The label is 70 units wide and the value starts 72 units to the right. For x 199, the value
    // spans 271 to 381, inside the information frame's right edge at 393.
    dialog.controls.push_back(Label(label, "", x, y, 70));
    dialog.controls.push_back(Label(value, "", static_cast<short>(x + 72), y, 110));
}

DialogTemplate PropertiesDialog() {
    DialogTemplate dialog =
        win32::dialogOf(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "Properties", 400, 230);
    // These base controls are created first. The lines appended below follow them in creation
    // order.
    dialog.controls = {
        win32::groupBox(kNoControlId, "Objects list", 7, 7, 180, 196),
        ObjectList(LVS_SINGLESEL, 13, 19, 168, 166),
        Label(IDC_OBJECT_COUNT, "All 0 object(s)", 13, 189, 168),
        win32::groupBox(IDC_INFO_FRAME, "Infomation", 193, 7, 200, 196),
        win32::groupBox(IDC_FILL_FRAME, "Fill", 199, 60, 188, 40),
        win32::groupBox(IDC_STROKE_FRAME, "Stroke", 199, 104, 188, 40),
        Button(IDC_PREV_RUN, "<=", 199, 150, 30),
        Button(IDC_NEXT_RUN, "=>", 235, 150, 30),
        Button(IDC_ATTR_CLOSE, "Close", 343, 209),
    };
    const int image[][2] = {{IDC_INFO_LABEL1, IDC_INFO_VALUE1}, {IDC_INFO_LABEL2, IDC_INFO_VALUE2},
                            {IDC_INFO_LABEL3, IDC_INFO_VALUE3}, {IDC_INFO_LABEL4, IDC_INFO_VALUE4},
                            {IDC_INFO_LABEL5, IDC_INFO_VALUE5}, {IDC_INFO_LABEL6, IDC_INFO_VALUE6}};
    // The six image lines step 14 units from y 20, giving y 20, 34, 48, 62, 76 and 90.
    for (int line = 0; line < 6; ++line)
        AddLine(dialog, image[line][0], image[line][1], 199, static_cast<short>(20 + 14 * line));
    // The font name and font type lines take the same positions as the first two image lines, at y
    // 20 and 34.
    AddLine(dialog, IDC_FONT_NAME_LABEL, IDC_FONT_NAME, 199, 20);
    AddLine(dialog, IDC_FONT_TYPE_LABEL, IDC_FONT_TYPE, 199, 34);
    // The fill lines are indented to x 205 and placed at y 72 and 84, inside the Fill frame, which
    // spans y 60 to 100.
    AddLine(dialog, IDC_FILL_SPACE_LABEL, IDC_FILL_SPACE, 205, 72);
    AddLine(dialog, IDC_FILL_COLOR_LABEL, IDC_FILL_COLOR, 205, 84);
    // The stroke lines are placed at y 116 and 128, inside the Stroke frame, which spans y 104 to
    // 144.
    AddLine(dialog, IDC_STROKE_SPACE_LABEL, IDC_STROKE_SPACE, 205, 116);
    AddLine(dialog, IDC_STROKE_COLOR_LABEL, IDC_STROKE_COLOR, 205, 128);
    return dialog;
}

// Registers both dialogs and the popup menu once at load, under the module holding this code.
const bool registered = [] {
    win32::resourcesOf(win32::moduleOfAddress(&registered))
        .dialog(IDD_OBJECT_GROUP, ObjectGroupDialog())
        .menu(IDR_OBJECT_GROUP_MENU, ObjectGroupMenu())
        .dialog(IDD_OBJECTS_ATTRIBUTE, PropertiesDialog());
    return true;
}();

} // namespace
