// The templates of the trap settings dialog and of its three tab pages, registered in the
// plug-in module's resource tables when the library is loaded.
#include "TrapSettingsIds.h"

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

DialogControl Group(int id, const char* text, short x, short y, short cx, short cy) {
    return {id, "Button", kChild | BS_GROUPBOX, 0, text, x, y, cx, cy, {}};
}

DialogControl NumberEdit(int id, short x, short y) {
    return {id, "Edit", kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, "", x, y, 40, 12, {}};
}

DialogControl Check(int id, const char* text, short x, short y, short cx) {
    return {id, "Button", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 0, text, x, y, cx, 10, {}};
}

DialogControl Radio(int id, const char* text, short x, short y, bool first) {
    const DWORD group = first ? WS_GROUP | WS_TABSTOP : 0;
    const DWORD style = kChild | BS_AUTORADIOBUTTON | group;
    return {id, "Button", style, 0, text, x, y, 50, 10, {}};
}

DialogControl EditableCombo(int id, short x, short y, std::vector<std::string> items) {
    return {id,
            "ComboBox",
            kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | WS_GROUP,
            0,
            "",
            x,
            y,
            60,
            60,
            std::move(items)};
}

DialogTemplate Page(short cx, short cy) {
    DialogTemplate page;
    page.style = WS_CHILD;
    page.cx = cx;
    page.cy = cy;
    return page;
}

DialogTemplate TrapRulesPage() {
    DialogTemplate page = Page(300, 125);
    page.controls = {
        Group(IDC_THRESHOLDS_GROUP, "Trap Thresholds", 4, 2, 150, 118),
        Label(IDC_STEP_LIMIT_LABEL, "Default Step Limit:", 10, 16, 80),
        NumberEdit(IDC_STEP_LIMIT, 94, 14),
        Label(kNoId, "%", 138, 16, 10),
        Label(kNoId, "Common Density Limit:", 10, 32, 80),
        NumberEdit(IDC_COM_DENSITY_LIMIT, 94, 30),
        Label(kNoId, "Black Color Limit:", 10, 48, 80),
        NumberEdit(IDC_BLACK_COLOR_LIMIT, 94, 46),
        Label(kNoId, "%", 138, 48, 10),
        Label(kNoId, "Black Density Limit:", 10, 64, 80),
        NumberEdit(IDC_BLACK_DENSITY_LIMIT, 94, 62),
        Label(kNoId, "Sliding Trap Limit:", 10, 80, 80),
        NumberEdit(IDC_SLIDING_TRAP_LIMIT, 94, 78),
        Label(kNoId, "%", 138, 80, 10),
        Label(kNoId, "Default Color Scaling:", 10, 96, 80),
        NumberEdit(IDC_COLOR_SCALING, 94, 94),
        Label(kNoId, "%", 138, 96, 10),
        Group(IDC_IMAGE_TRAP_GROUP, "Image Trap", 160, 2, 136, 118),
        Label(kNoId, "Placement:", 166, 16, 50),
        EditableCombo(IDC_PLACEMENT, 220, 14, {"Automatic", "Center", "Choke", "Spread"}),
        Label(kNoId, "Quality:", 166, 32, 50),
        EditableCombo(IDC_IMAGE_QUALITY, 220, 30, {"Normal", "Higher", "Best"}),
        Check(IDC_IMAGE_TO_OBJECT, "Trap image to object", 166, 50, 120),
        Check(IDC_IMAGE_TO_IMAGE, "Trap image to image", 166, 64, 120),
        Check(IDC_ONE_BIT_IMAGE, "Trap 1 Bit image", 166, 78, 120),
        Check(IDC_FINE_BITMAP, "Fine Bitmap", 178, 92, 108),
        Check(IDC_IMAGE_INTERNAL, " Image internal trapping", 166, 106, 120),
    };
    return page;
}

DialogTemplate GeometryPage() {
    DialogTemplate page = Page(300, 125);
    page.controls = {
        Group(IDC_WIDTH_GROUP, "Trap Width", 4, 2, 150, 70),
        Label(kNoId, "Normal:", 10, 16, 50),
        NumberEdit(IDC_NORMAL_WIDTH, 64, 14),
        Label(kNoId, "Black:", 10, 32, 50),
        NumberEdit(IDC_BLACK_WIDTH, 64, 30),
        Label(kNoId, "Unit:", 10, 48, 50),
        EditableCombo(IDC_WIDTH_UNIT, 64, 46, {"pt", "mm", "inch"}),
        Group(IDC_SHAPE_GROUP, "Trap Shape", 160, 2, 136, 70),
        Label(kNoId, "End:", 166, 16, 30),
        Label(kNoId, "Joint:", 166, 32, 30),
        Radio(IDC_END_MITER, "Miter", 200, 16, true),
        Radio(IDC_END_OVERLAP, "Overlap", 250, 16, false),
        Radio(IDC_JOINT_BEVEL, "Bevel", 200, 32, true),
        Radio(IDC_JOINT_ROUND, "Round", 200, 44, false),
        Radio(IDC_JOINT_MITER, "Miter", 200, 56, false),
        // Ends the joint group.
        {kNoId, "Static", kChild | WS_GROUP, 0, "", 4, 80, 1, 1, {}},
    };
    return page;
}

DialogTemplate SmallObjectsPage() {
    DialogTemplate page = Page(300, 125);
    page.controls = {
        Group(IDC_SMALL_TEXT_GROUP, "Small Text", 4, 2, 150, 54),
        Label(IDC_ST_SIZE_LABEL, "Size Limit:", 10, 16, 60),
        NumberEdit(IDC_ST_SIZE_LIMIT, 74, 14),
        Label(kNoId, "pt", 118, 16, 20),
        Label(kNoId, "Width Scaling:", 10, 32, 60),
        NumberEdit(IDC_ST_WIDTH_SCALING, 74, 30),
        Label(kNoId, "%", 118, 32, 20),
        Group(IDC_THIN_LINE_GROUP, "Thin Line", 160, 2, 136, 54),
        Label(kNoId, "Size Limit:", 166, 16, 60),
        NumberEdit(IDC_TL_SIZE_LIMIT, 230, 14),
        Label(kNoId, "pt", 274, 16, 20),
        Label(kNoId, "Width Scaling:", 166, 32, 60),
        NumberEdit(IDC_TL_WIDTH_SCALING, 230, 30),
        Label(kNoId, "%", 274, 32, 20),
    };
    return page;
}

DialogTemplate TrapSettingsDialog() {
    DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    dialog.exStyle = WS_EX_TOPMOST;
    dialog.caption = "Dialog";
    dialog.cx = 320;
    dialog.cy = 220;
    dialog.controls = {
        {IDC_SETTINGS_TABS, WC_TABCONTROLA, kChild | WS_TABSTOP, 0, "", 7, 7, 306, 150, {}},
        Check(IDC_ZONE_ENABLED, "Enabled", 7, 164, 60),
        Label(IDC_SET_NAME, "", 75, 164, 170),
        {IDC_SET_MENU,
         "Button",
         kChild | WS_TABSTOP | BS_PUSHBUTTON,
         0,
         "Set...",
         263,
         162,
         50,
         14,
         {}},
        Label(IDC_GLOBAL_STATE, "", 7, 182, 150),
        Label(IDC_ZONE_COUNT, "", 163, 182, 150),
        {IDOK, "Button", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, "OK", 203, 200, 50, 14, {}},
        {IDCANCEL,
         "Button",
         kChild | WS_TABSTOP | BS_PUSHBUTTON,
         0,
         "Cancel",
         263,
         200,
         50,
         14,
         {}},
    };
    return dialog;
}

const bool registered = [] {
    win32::resourcesOf(win32::moduleOfAddress(&registered))
        .dialog(IDD_TRAP_RULES, TrapRulesPage())
        .dialog(IDD_TRAP_GEOMETRY, GeometryPage())
        .dialog(IDD_TRAP_SETTINGS, TrapSettingsDialog())
        .dialog(IDD_SMALL_OBJECTS, SmallObjectsPage());
    return true;
}();

} // namespace
