// Osmundel's resources, registered under its module at load: the results dialog's template, its
// icon, and the bitmaps of the toolbar, the header and the result tree. The pictures are simple
// drawn stand-ins of the product artwork with the sizes the dialogs rely on.
#include "PreflightResourceIds.h"
#include "PreflightTemplateParts.h"

#include <windows.h>

#include "win32/Modules.h"
#include "win32/ResourceTables.h"
#include "win32/WinTreeView.h"

namespace {

using namespace preflight_templates;
using win32::DialogTemplate;

// A white square of the size with a filled disc of the colour in its middle.
BitmapResource Disc(int size, COLORREF colour) {
    return BitmapResource::drawn(size, size, [=](int x, int y) {
        const int dx = 2 * x + 1 - size;
        const int dy = 2 * y + 1 - size;
        return dx * dx + dy * dy <= (size - 2) * (size - 2) ? colour : White;
    });
}

// The tree's strip of seven 12-pixel images: the group folder, then the normal and selected
// images of errors, warnings and notifications.
BitmapResource TreeImages() {
    static const COLORREF colours[7] = {RGB(200, 160, 40), RGB(255, 0, 0),   RGB(160, 0, 0),
                                        RGB(255, 0, 255),  RGB(140, 0, 140), RGB(0, 0, 255),
                                        RGB(0, 0, 140)};
    return BitmapResource::drawn(7 * 12, 12, [](int x, int y) {
        const int dx = 2 * (x % 12) - 11;
        const int dy = 2 * y - 11;
        return dx * dx + dy * dy <= 100 ? colours[x / 12] : White;
    });
}

// The results dialog; the code places its controls in pixels from the client size, so the
// positions here only give each control a start.
DialogTemplate ResultsDialog() {
    DialogTemplate t = win32::dialogOf(
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT,
        "Stelvar Preflight Positioning", 385, 355,
        {
            win32::staticText(IDC_HEADER_CAPTION, "Configuration:", 7, 9, 60, 9),
            win32::staticText(IDC_PROFILE_NAME, "", 70, 9, 150, 9),
            win32::picture(IDC_LOGO, 258, 9, 120, 25),
            win32::picture(IDC_ERROR_ICON, 7, 27, 11, 10),
            win32::staticText(IDC_ERROR_LABEL, "Errors: ", 21, 27, 40, 9),
            win32::staticText(IDC_ERROR_COUNT, "0", 62, 27, 20, 9),
            win32::picture(IDC_WARNING_ICON, 90, 27, 11, 10),
            win32::staticText(IDC_WARNING_LABEL, "Warnings: ", 104, 27, 40, 9),
            win32::staticText(IDC_WARNING_COUNT, "0", 145, 27, 20, 9),
            win32::picture(IDC_NOTIFICATION_ICON, 173, 27, 11, 10),
            win32::staticText(IDC_NOTIFICATION_LABEL, "Notifications: ", 187, 27, 60, 9),
            win32::staticText(IDC_NOTIFICATION_COUNT, "0", 248, 27, 20, 9),
            win32::radioButton(IDC_RADIO_RESULTS, "Results", 7, 46, 50, 10, WS_GROUP | WS_TABSTOP),
            win32::radioButton(IDC_RADIO_RULES, "Rules", 90, 46, 50, 10),
            win32::staticText(IDC_BLENDING_LABEL, "", 200, 46, 180, 9),
            win32::childControl(IDC_RESULT_TREE, WC_TREEVIEWA,
                                WS_TABSTOP | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES |
                                    TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                                "", 7, 64, 370, 190),
            win32::checkBox(IDC_BROWSER_CHECK, "Individual Browser", 7, 258, 100, 10),
            win32::groupBox(IDC_OBJECTS_GROUP, "Objects", 7, 272, 203, 74),
            win32::staticText(IDC_HIGHLIGHT_LABEL, "Highlight:", 13, 285, 40, 9),
            win32::comboBox(IDC_HIGHLIGHT_COMBO, CBS_DROPDOWNLIST, 55, 283, 40, 60),
            win32::groupBox(IDC_INFORMATION_GROUP, "Information", 213, 272, 165, 74),
        });
    AddNavigationRow(t.controls,
                     {IDC_COUNTER_LABEL, IDC_FIRST_BUTTON, IDC_PREVIOUS_BUTTON, IDC_OBJECT_INDEX,
                      IDC_OBJECT_COUNTER, IDC_GOTO_BUTTON, IDC_NEXT_BUTTON, IDC_LAST_BUTTON},
                     "Objects:", 13, 306);
    for (short row = 0; row < PF_INFO_ROWS; ++row) {
        t.controls.push_back(
            win32::staticText(IDC_INFO_CAPTION0 + row, "", 219, 285 + 11 * row, 50, 9));
        t.controls.push_back(
            win32::staticText(IDC_INFO_VALUE0 + row, "", 270, 285 + 11 * row, 100, 9));
    }
    return t;
}

const bool registered = [] {
    win32::resourcesOf(win32::moduleOfAddress(&registered))
        .dialog(IDD_PFMAIN_DIALOG, ResultsDialog())
        .icon(IDI_PFMAIN_SMALL, win32::CursorResource{16, 16, 0, 0})
        .bitmap(IDB_LOGO_CHINESE, Framed(180, 41, RGB(0, 90, 170)))
        .bitmap(IDB_LOGO_ENGLISH, Framed(180, 41, RGB(0, 120, 60)))
        .bitmap(IDB_SEVERITY_ERROR, Disc(16, RGB(255, 0, 0)))
        .bitmap(IDB_SEVERITY_WARNING, Disc(16, RGB(255, 0, 255)))
        .bitmap(IDB_SEVERITY_NOTIFICATION, Disc(16, RGB(0, 0, 255)))
        .bitmap(IDB_POSITIONING, Disc(16, RGB(0, 150, 0)))
        .bitmap(IDB_SETTINGS, Framed(16, 16, RGB(80, 80, 80)))
        .bitmap(IDB_TREE_IMAGES, TreeImages());
    return true;
}();

} // namespace
