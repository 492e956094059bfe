// The templates of Osmundel's settings dialog and about box, and the about pictures. The code
// sets every text in the language of the settings; the template texts are only a start.
#include "PreflightResourceIds.h"
#include "PreflightTemplateParts.h"

#include "win32/Modules.h"

namespace {

using namespace preflight_templates;
using win32::DialogTemplate;

constexpr DWORD ModalStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

DialogTemplate SettingsDialog() {
    return win32::dialogOf(
        ModalStyle, "Settings", 190, 130,
        {
            win32::groupBox(IDC_SETTING_LANGUAGE_GROUP, "Language", 7, 7, 176, 36),
            win32::staticText(IDC_SETTING_LANGUAGE_LABEL, "Language:", 15, 23, 50, 9),
            win32::comboBox(IDC_SETTING_LANGUAGE, CBS_DROPDOWNLIST, 70, 20, 100, 60),
            win32::groupBox(IDC_SETTING_HIGHLIGHT_GROUP, "Highlight", 7, 48, 176, 54),
            win32::staticText(IDC_SETTING_LINE_WIDTH_LABEL, "Line Width:", 15, 64, 50, 9),
            win32::comboBox(IDC_SETTING_LINE_WIDTH, CBS_DROPDOWNLIST, 70, 61, 100, 60),
            win32::staticText(IDC_SETTING_LINE_TYPE_LABEL, "Line Type:", 15, 83, 50, 9),
            win32::comboBox(IDC_SETTING_LINE_TYPE, CBS_DROPDOWNLIST, 70, 80, 100, 60),
            win32::pushButton(IDOK, "OK", 77, 109, 50, 14, BS_DEFPUSHBUTTON),
            win32::pushButton(IDCANCEL, "Cancel", 133, 109, 50, 14),
        });
}

// The about box: one picture over the whole client area (300 x 180 pixels).
DialogTemplate AboutDialog() {
    return win32::dialogOf(ModalStyle, "About...", 200, 111,
                           {win32::picture(IDC_ABOUT_PICTURE, 0, 0, 200, 111)});
}

const bool registered = [] {
    win32::resourcesOf(win32::moduleOfAddress(&registered))
        .dialog(IDD_SETTING_DIALOG, SettingsDialog())
        .dialog(IDD_ABOUT_DIALOG, AboutDialog())
        .bitmap(IDB_ABOUT_CHINESE, Framed(300, 180, RGB(0, 90, 170)))
        .bitmap(IDB_ABOUT_ENGLISH, Framed(300, 180, RGB(0, 120, 60)));
    return true;
}();

} // namespace
