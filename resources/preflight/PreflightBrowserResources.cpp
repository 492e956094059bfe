// The template of Osmundel's browser window: the rules group that steps through the result
// entries, the objects group and seven information rows. The code sets every text.
#include "PreflightResourceIds.h"
#include "PreflightTemplateParts.h"

#include "win32/Modules.h"

namespace {

using namespace preflight_templates;
using win32::DialogTemplate;

// Builds the browser window's template in dialog units, 240 wide and 242 high. The base controls
// are the three groups, the comment line and the highlight combo. The two navigation rows and the
// information rows are then appended to the end of the control list, so they follow those controls
// in creation and tab order.
DialogTemplate BrowserDialog() {
    DialogTemplate t = win32::dialogOf(
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT, "Browser", 240, 242,
        {
            win32::groupBox(IDC_BROWSER_RULES_GROUP, "Rules", 7, 7, 226, 70),
            win32::staticText(IDC_COMMENT_LABEL, "Comment:", 14, 42, 40, 9),
            win32::staticText(IDC_COMMENT_TEXT, "", 56, 42, 170, 9),
            win32::groupBox(IDC_BROWSER_OBJECTS_GROUP, "Objects", 7, 82, 226, 50),
            win32::staticText(IDC_BROWSER_HIGHLIGHT_LABEL, "Highlight:", 14, 96, 40, 9),
            win32::comboBox(IDC_BROWSER_HIGHLIGHT_COMBO, CBS_DROPDOWNLIST, 56, 94, 50, 60),
            win32::groupBox(IDC_BROWSER_INFORMATION_GROUP, "Information", 7, 137, 226, 98),
        });
    // Fills the rules group with the entries row at x 14, y 19. Its label text sits 3 units lower
    // at y 22. Its last button spans x 192 to 207, inside the group's right edge at 233.
    AddNavigationRow(t.controls,
                     {IDC_ENTRIES_LABEL, IDC_ENTRY_FIRST_BUTTON, IDC_ENTRY_PREVIOUS_BUTTON,
                      IDC_ENTRY_INDEX, IDC_ENTRY_COUNTER, IDC_ENTRY_GOTO_BUTTON,
                      IDC_ENTRY_NEXT_BUTTON, IDC_ENTRY_LAST_BUTTON},
                     "Entries:", 14, 19);
    // Places the objects row at y 112, inside the objects group, which spans y 82 to 132.
    AddNavigationRow(t.controls,
                     {IDC_BROWSER_COUNTER_LABEL, IDC_BROWSER_FIRST_BUTTON,
                      IDC_BROWSER_PREVIOUS_BUTTON, IDC_BROWSER_OBJECT_INDEX,
                      IDC_BROWSER_OBJECT_COUNTER, IDC_BROWSER_GOTO_BUTTON, IDC_BROWSER_NEXT_BUTTON,
                      IDC_BROWSER_LAST_BUTTON},
                     "Objects:", 14, 112);
    for (short row = 0; row < PF_BROWSER_INFO_ROWS; ++row) {
        // Rows are 12 units apart from y 150. For example, row 3 gets y 186.
        const short y = static_cast<short>(150 + 12 * row);
        // Caption and value ids step by 2 per row. Row 2 therefore uses IDC_BROWSER_INFO_CAPTION0
        // + 4 and IDC_BROWSER_INFO_VALUE0 + 4.
        t.controls.push_back(
            win32::staticText(IDC_BROWSER_INFO_CAPTION0 + 2 * row, "", 14, y, 70, 9));
        t.controls.push_back(
            win32::staticText(IDC_BROWSER_INFO_VALUE0 + 2 * row, "", 86, y, 140, 9));
    }
    return t;
}

// Runs once, during static initialization when the module loads. It registers the template under
// IDD_BROWSER_DIALOG in the resources of the module found from this variable's own address. The
// bool exists only so the lambda has something to initialize.
const bool registered = [] {
    win32::resourcesOf(win32::moduleOfAddress(&registered))
        .dialog(IDD_BROWSER_DIALOG, BrowserDialog());
    return true;
}();

} // namespace
