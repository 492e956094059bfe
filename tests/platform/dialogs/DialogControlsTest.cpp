/*
 * Checks the control and dialog builders against the fields that a resource compiler would give
 * the same controls. Each BuilderCase pairs a built control with its expected window class, style,
 * text and combo items. One parameterised test compares those, along with the id, position and
 * size that every case shares. A separate test checks the defaults that dialogOf fills in for the
 * dialog itself.
 */
#include "win32/DialogControls.h"
#include "win32/WinTrackbar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using win32::DialogControl;

// name labels the case and becomes the test name's suffix; built is the builder's result, and the
// remaining fields are what it should hold.
struct BuilderCase {
    const char* name;
    DialogControl built;
    std::string className;
    DWORD style;
    std::string text;
    std::vector<std::string> items;
};

// Every builder adds these two styles; hidden() is the only case without WS_VISIBLE.
constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;

class DialogControlsTest : public testing::TestWithParam<BuilderCase> {};

// Every case is built with id 1042 at 3,5 with size 70 by 11, so those are checked as constants
// rather than per case.
TEST_P(DialogControlsTest, BuildsTheControlAsAResourceCompilerWritesIt) {
    const BuilderCase& c = GetParam();
    EXPECT_EQ(c.built.id, 1042);
    EXPECT_EQ(c.built.className, c.className);
    EXPECT_EQ(c.built.style, c.style);
    EXPECT_EQ(c.built.exStyle, 0u);
    EXPECT_EQ(c.built.text, c.text);
    EXPECT_EQ(c.built.x, 3);
    EXPECT_EQ(c.built.y, 5);
    EXPECT_EQ(c.built.cx, 70);
    EXPECT_EQ(c.built.cy, 11);
    EXPECT_EQ(c.built.items, c.items);
}

// The cases show which styles each builder adds by itself. Push buttons, check boxes, edits,
// combos and list views get WS_TABSTOP, while labels, pictures and group boxes do not. A later
// radio button gets none, so only a first radio given WS_GROUP | WS_TABSTOP starts a tab stop.
// editBox adds WS_BORDER | ES_AUTOHSCROLL and listView adds WS_BORDER. childControl adds only
// WS_CHILD | WS_VISIBLE to the style it is given. The lambda turns each case's name into the test
// name, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, DialogControlsTest,
    testing::Values(
        BuilderCase{"Label",
                    win32::staticText(1042, "Name:", 3, 5, 70, 11),
                    "Static",
                    kShown | SS_LEFT,
                    "Name:",
                    {}},
        BuilderCase{"Swatch",
                    win32::staticText(1042, "", 3, 5, 70, 11, SS_NOTIFY | SS_SUNKEN),
                    "Static",
                    kShown | SS_NOTIFY | SS_SUNKEN,
                    "",
                    {}},
        BuilderCase{
            "Picture", win32::picture(1042, 3, 5, 70, 11), "Static", kShown | SS_BITMAP, "", {}},
        BuilderCase{"Frame",
                    win32::groupBox(1042, "Options", 3, 5, 70, 11),
                    "Button",
                    kShown | BS_GROUPBOX,
                    "Options",
                    {}},
        BuilderCase{"Push",
                    win32::pushButton(1042, "Apply", 3, 5, 70, 11),
                    "Button",
                    kShown | WS_TABSTOP | BS_PUSHBUTTON,
                    "Apply",
                    {}},
        BuilderCase{"Default",
                    win32::pushButton(1042, "OK", 3, 5, 70, 11, BS_DEFPUSHBUTTON),
                    "Button",
                    kShown | WS_TABSTOP | BS_DEFPUSHBUTTON,
                    "OK",
                    {}},
        BuilderCase{"OwnerDrawn",
                    win32::pushButton(1042, "", 3, 5, 70, 11, BS_OWNERDRAW),
                    "Button",
                    kShown | WS_TABSTOP | BS_OWNERDRAW,
                    "",
                    {}},
        BuilderCase{"Check",
                    win32::checkBox(1042, "Show", 3, 5, 70, 11),
                    "Button",
                    kShown | WS_TABSTOP | BS_AUTOCHECKBOX,
                    "Show",
                    {}},
        BuilderCase{"FirstRadio",
                    win32::radioButton(1042, "Miter", 3, 5, 70, 11, WS_GROUP | WS_TABSTOP),
                    "Button",
                    kShown | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON,
                    "Miter",
                    {}},
        BuilderCase{"NextRadio",
                    win32::radioButton(1042, "Round", 3, 5, 70, 11),
                    "Button",
                    kShown | BS_AUTORADIOBUTTON,
                    "Round",
                    {}},
        BuilderCase{"Edit",
                    win32::editBox(1042, 3, 5, 70, 11),
                    "Edit",
                    kShown | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
                    "",
                    {}},
        BuilderCase{"DropDown",
                    win32::comboBox(1042, WS_VSCROLL | CBS_DROPDOWN, 3, 5, 70, 11, {"pt", "mm"}),
                    "ComboBox",
                    kShown | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN,
                    "",
                    {"pt", "mm"}},
        BuilderCase{"DropDownList",
                    win32::comboBox(1042, CBS_DROPDOWNLIST, 3, 5, 70, 11),
                    "ComboBox",
                    kShown | WS_TABSTOP | CBS_DROPDOWNLIST,
                    "",
                    {}},
        BuilderCase{"Report",
                    win32::listView(1042, LVS_REPORT | LVS_SINGLESEL, 3, 5, 70, 11),
                    "SysListView32",
                    kShown | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL,
                    "",
                    {}},
        BuilderCase{
            "Trackbar",
            win32::childControl(1042, TRACKBAR_CLASSA, WS_TABSTOP | TBS_HORZ, "", 3, 5, 70, 11),
            "msctls_trackbar32",
            kShown | WS_TABSTOP | TBS_HORZ,
            "",
            {}},
        BuilderCase{"HiddenCheck",
                    win32::hidden(win32::checkBox(1042, "Later", 3, 5, 70, 11)),
                    "Button",
                    WS_CHILD | WS_TABSTOP | BS_AUTOCHECKBOX,
                    "Later",
                    {}}),
    [](const testing::TestParamInfo<BuilderCase>& info) { return std::string(info.param.name); });

// dialogOf is given no position or font, so the test expects 0,0 and an 8-point "MS Shell Dlg",
// with the controls kept in the order passed.
TEST(DialogOfTest, KeepsTheDefaultPlaceAndFontAndTheControlsInOrder) {
    const win32::DialogTemplate dialog =
        win32::dialogOf(WS_POPUP | WS_CAPTION, "Settings", 200, 120,
                        {win32::checkBox(1, "A", 7, 7, 50, 10), win32::editBox(2, 7, 20, 50, 12)});
    EXPECT_EQ(dialog.style, static_cast<DWORD>(WS_POPUP | WS_CAPTION));
    EXPECT_EQ(dialog.exStyle, 0u);
    EXPECT_EQ(dialog.caption, "Settings");
    EXPECT_EQ(dialog.fontFace, "MS Shell Dlg");
    EXPECT_EQ(dialog.fontPoints, 8);
    EXPECT_EQ(dialog.x, 0);
    EXPECT_EQ(dialog.y, 0);
    EXPECT_EQ(dialog.cx, 200);
    EXPECT_EQ(dialog.cy, 120);
    ASSERT_EQ(dialog.controls.size(), 2u);
    EXPECT_EQ(dialog.controls[0].id, 1);
    EXPECT_EQ(dialog.controls[1].className, "Edit");
}

} // namespace
