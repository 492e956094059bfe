// The templates of the trap settings dialog and of its three tab pages, registered in the
// plug-in module's resource tables when the library is loaded.
#include "TrapSettingsIds.h"

#include <win32/DialogControls.h>
#include <win32/Modules.h>

namespace {

using win32::DialogTemplate;
using win32::kNoControlId;

// The page rows: a label, a number edit, a check box, an editable combo of choices.
win32::DialogControl Label(int id, const char* text, short x, short y, short cx) {
    // Every label is 8 high. The pages put one row of label and edit every 16 down, with the edit
    // raised by 2 (y 14 against 16) so the two line up.
    return win32::staticText(id, text, x, y, cx, 8);
}

// All number edits are 40 by 12, so a unit label 44 to the right of an edit's x sits just past it,
// as at 94 and 138 or 74 and 118.
win32::DialogControl NumberEdit(int id, short x, short y) {
    return win32::editBox(id, x, y, 40, 12);
}

// Check boxes are 10 high; each caller gives the width its caption needs.
win32::DialogControl Check(int id, const char* text, short x, short y, short cx) {
    return win32::checkBox(id, text, x, y, cx, 10);
}

// Only the first radio of a set gets WS_GROUP and WS_TABSTOP. The set runs from it to the next
// control with WS_GROUP, Tab stops on the set once, and the arrow keys move within it.
win32::DialogControl Radio(int id, const char* text, short x, short y, bool first) {
    return win32::radioButton(id, text, x, y, 50, 10, first ? WS_GROUP | WS_TABSTOP : 0);
}

// CBS_DROPDOWN gives a list whose text field can still be typed into. The 60 height includes the
// dropped list, and WS_GROUP starts a new group at the combo. The items are moved into the
// control's description.
win32::DialogControl EditableCombo(int id, short x, short y, std::vector<std::string> items) {
    return win32::comboBox(id, WS_VSCROLL | CBS_DROPDOWN | WS_GROUP, x, y, 60, 60,
                           std::move(items));
}

// Tab pages are caption-less child windows; 300 by 125 fits inside the main dialog's 306 by 150
// tab control.
DialogTemplate Page(short cx, short cy) {
    return win32::dialogOf(WS_CHILD, "", cx, cy);
}

// There are two side-by-side groups. On the left are the thresholds, one label, edit and optional
// % row every 16 from y 16 to 96. On the right are the image trap options. Only the Step Limit
// label has its own id.
DialogTemplate TrapRulesPage() {
    DialogTemplate page = Page(300, 125);
    page.controls = {
        win32::groupBox(IDC_THRESHOLDS_GROUP, "Trap Thresholds", 4, 2, 150, 118),
        Label(IDC_STEP_LIMIT_LABEL, "Default Step Limit:", 10, 16, 80),
        NumberEdit(IDC_STEP_LIMIT, 94, 14),
        Label(kNoControlId, "%", 138, 16, 10),
        Label(kNoControlId, "Common Density Limit:", 10, 32, 80),
        NumberEdit(IDC_COM_DENSITY_LIMIT, 94, 30),
        Label(kNoControlId, "Black Color Limit:", 10, 48, 80),
        NumberEdit(IDC_BLACK_COLOR_LIMIT, 94, 46),
        Label(kNoControlId, "%", 138, 48, 10),
        Label(kNoControlId, "Black Density Limit:", 10, 64, 80),
        NumberEdit(IDC_BLACK_DENSITY_LIMIT, 94, 62),
        Label(kNoControlId, "Sliding Trap Limit:", 10, 80, 80),
        NumberEdit(IDC_SLIDING_TRAP_LIMIT, 94, 78),
        Label(kNoControlId, "%", 138, 80, 10),
        Label(kNoControlId, "Default Color Scaling:", 10, 96, 80),
        NumberEdit(IDC_COLOR_SCALING, 94, 94),
        Label(kNoControlId, "%", 138, 96, 10),
        win32::groupBox(IDC_IMAGE_TRAP_GROUP, "Image Trap", 160, 2, 136, 118),
        Label(kNoControlId, "Placement:", 166, 16, 50),
        EditableCombo(IDC_PLACEMENT, 220, 14, {"Automatic", "Center", "Choke", "Spread"}),
        Label(kNoControlId, "Quality:", 166, 32, 50),
        EditableCombo(IDC_IMAGE_QUALITY, 220, 30, {"Normal", "Higher", "Best"}),
        Check(IDC_IMAGE_TO_OBJECT, "Trap image to object", 166, 50, 120),
        Check(IDC_IMAGE_TO_IMAGE, "Trap image to image", 166, 64, 120),
        Check(IDC_ONE_BIT_IMAGE, "Trap 1 Bit image", 166, 78, 120),
        Check(IDC_FINE_BITMAP, "Fine Bitmap", 178, 92, 108),
        Check(IDC_IMAGE_INTERNAL, " Image internal trapping", 166, 106, 120),
    };
    return page;
}

// The End radios, Miter and Overlap, share one row, and the Joint radios Bevel, Round and Miter
// form a column. Bevel's WS_GROUP closes the End set, so the Joint set needs a later WS_GROUP
// control to close it.
DialogTemplate GeometryPage() {
    DialogTemplate page = Page(300, 125);
    page.controls = {
        win32::groupBox(IDC_WIDTH_GROUP, "Trap Width", 4, 2, 150, 70),
        Label(kNoControlId, "Normal:", 10, 16, 50),
        NumberEdit(IDC_NORMAL_WIDTH, 64, 14),
        Label(kNoControlId, "Black:", 10, 32, 50),
        NumberEdit(IDC_BLACK_WIDTH, 64, 30),
        Label(kNoControlId, "Unit:", 10, 48, 50),
        EditableCombo(IDC_WIDTH_UNIT, 64, 46, {"pt", "mm", "inch"}),
        win32::groupBox(IDC_SHAPE_GROUP, "Trap Shape", 160, 2, 136, 70),
        Label(kNoControlId, "End:", 166, 16, 30),
        Label(kNoControlId, "Joint:", 166, 32, 30),
        Radio(IDC_END_MITER, "Miter", 200, 16, true),
        Radio(IDC_END_OVERLAP, "Overlap", 250, 16, false),
        Radio(IDC_JOINT_BEVEL, "Bevel", 200, 32, true),
        Radio(IDC_JOINT_ROUND, "Round", 200, 44, false),
        Radio(IDC_JOINT_MITER, "Miter", 200, 56, false),
        // Ends the joint group.
        win32::childControl(kNoControlId, "Static", WS_GROUP, "", 4, 80, 1, 1),
    };
    return page;
}

// Small Text and Thin Line mirror each other, each with a size limit in pt and a width scaling in
// %. Every control of the right group sits 156 to the right of its twin (10/166, 74/230, 118/274).
DialogTemplate SmallObjectsPage() {
    DialogTemplate page = Page(300, 125);
    page.controls = {
        win32::groupBox(IDC_SMALL_TEXT_GROUP, "Small Text", 4, 2, 150, 54),
        Label(IDC_ST_SIZE_LABEL, "Size Limit:", 10, 16, 60),
        NumberEdit(IDC_ST_SIZE_LIMIT, 74, 14),
        Label(kNoControlId, "pt", 118, 16, 20),
        Label(kNoControlId, "Width Scaling:", 10, 32, 60),
        NumberEdit(IDC_ST_WIDTH_SCALING, 74, 30),
        Label(kNoControlId, "%", 118, 32, 20),
        win32::groupBox(IDC_THIN_LINE_GROUP, "Thin Line", 160, 2, 136, 54),
        Label(kNoControlId, "Size Limit:", 166, 16, 60),
        NumberEdit(IDC_TL_SIZE_LIMIT, 230, 14),
        Label(kNoControlId, "pt", 274, 16, 20),
        Label(kNoControlId, "Width Scaling:", 166, 32, 60),
        NumberEdit(IDC_TL_WIDTH_SCALING, 230, 30),
        Label(kNoControlId, "%", 274, 32, 20),
    };
    return page;
}

// The main window is a popup with a caption and system menu. A tab control spans the top. Below it
// sit the Enabled check, a Set... button and three labels that start with no text, with OK as the
// default button beside Cancel.
DialogTemplate TrapSettingsDialog() {
    DialogTemplate dialog = win32::dialogOf(WS_POPUP | WS_CAPTION | WS_SYSMENU, "Dialog", 320, 220);
    // WS_EX_TOPMOST keeps the dialog above every non-topmost window, the host's own windows
    // included.
    dialog.exStyle = WS_EX_TOPMOST;
    dialog.controls = {
        win32::childControl(IDC_SETTINGS_TABS, WC_TABCONTROLA, WS_TABSTOP, "", 7, 7, 306, 150),
        Check(IDC_ZONE_ENABLED, "Enabled", 7, 164, 60),
        Label(IDC_SET_NAME, "", 75, 164, 170),
        win32::pushButton(IDC_SET_MENU, "Set...", 263, 162, 50, 14),
        Label(IDC_GLOBAL_STATE, "", 7, 182, 150),
        Label(IDC_ZONE_COUNT, "", 163, 182, 150),
        win32::pushButton(IDOK, "OK", 203, 200, 50, 14, BS_DEFPUSHBUTTON),
        win32::pushButton(IDCANCEL, "Cancel", 263, 200, 50, 14),
    };
    return dialog;
}

// This lambda runs during dynamic initialisation when the library loads. The address of this very
// variable finds the module that contains it, so the four templates go into this plug-in's tables
// under their ids.
const bool registered = [] {
    win32::resourcesOf(win32::moduleOfAddress(&registered))
        .dialog(IDD_TRAP_RULES, TrapRulesPage())
        .dialog(IDD_TRAP_GEOMETRY, GeometryPage())
        .dialog(IDD_TRAP_SETTINGS, TrapSettingsDialog())
        .dialog(IDD_SMALL_OBJECTS, SmallObjectsPage());
    return true;
}();

} // namespace
