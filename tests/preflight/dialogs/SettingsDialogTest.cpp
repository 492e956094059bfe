// The settings dialog and the about box as the operator meets them: run from the menu and the
// toolbar, their texts in the language in force, the chosen settings shown again and kept for the
// next start.
#include "OperatorLook.h"
#include "PreflightHostFixture.h"
#include "PreflightRegistryValues.h"

#include "GbkText.h"
#include "PreflightResourceIds.h"

#include "view/Alerts.h"
#include "view/Menus.h"
#include "view/Toolbars.h"

#include <win32/GdiLog.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace {

using win32::Target;
namespace op = win32::op;
using namespace preflight_registry;

const Target Settings = Target::dialog(IDD_SETTING_DIALOG);

std::string textOf(HWND window) {
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

std::vector<std::string> itemsOf(HWND combo) {
    std::vector<std::string> items;
    const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[64] = {};
        SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

int selectionOf(HWND dialog, int id) {
    return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
}

void runSettingsFromMenu() {
    host::menus().choose(host::menus().findItem("ADBE:QMVSettings"));
}

// One run of the settings dialog: the selections shown at its start, the choices made and how it
// ends, and the relaunch message when one is expected.
enum Ending { Ok, Cancel, CloseBox, Escape };

struct SettingsRun {
    int shown[3]; // language, width and type list selections
    int chosen[3];
    Ending end;
    bool message;
};

// Runs of the dialog in one host session, the English defaults in force (language 1, width 2,
// type 0), and the values written at unload.
struct SettingsSession {
    const char* label;
    std::vector<SettingsRun> runs;
    DWORD written[3];
};

const SettingsSession Sessions[] = {
    {"same values", {{{1, 1, 0}, {1, 1, 0}, Ok, false}}, {1, 2, 0}},
    {"only the line type", {{{1, 1, 0}, {1, 1, 1}, Ok, true}}, {1, 2, 1}},
    {"cancelled", {{{1, 1, 0}, {0, 3, 1}, Cancel, false}}, {1, 2, 0}},
    // A second run shows the first run's choices, and its own choices replace them.
    {"changed twice",
     {{{1, 1, 0}, {0, 0, 0}, Ok, true}, {{0, 0, 0}, {0, 3, 1}, Ok, true}},
     {0, 4, 1}},
    // Opening the dialog again only to look and pressing OK keeps the change made before.
    {"looked at again",
     {{{1, 1, 0}, {0, 2, 0}, Ok, true}, {{0, 2, 0}, {0, 2, 0}, Ok, false}},
     {0, 3, 0}},
    // Choosing the values in force again takes the earlier choice back, and a third run shows
    // them.
    {"chosen back",
     {{{1, 1, 0}, {0, 2, 0}, Ok, true},
      {{0, 2, 0}, {1, 1, 0}, Ok, true},
      {{1, 1, 0}, {1, 1, 0}, Ok, false}},
     {1, 2, 0}},
    {"one value chosen back",
     {{{1, 1, 0}, {0, 2, 1}, Ok, true}, {{0, 2, 1}, {1, 2, 1}, Ok, true}},
     {1, 3, 1}},
    // Cancel after a change keeps that change, and the dialog opened again shows it.
    {"cancelled after a change",
     {{{1, 1, 0}, {0, 2, 0}, Ok, true},
      {{0, 2, 0}, {1, 0, 1}, Cancel, false},
      {{0, 2, 0}, {0, 2, 0}, Ok, false}},
     {0, 3, 0}},
    // Closing the dialog by its box or by Escape is a Cancel too.
    {"closed after a change",
     {{{1, 1, 0}, {1, 3, 1}, Ok, true},
      {{1, 3, 1}, {0, 0, 0}, CloseBox, false},
      {{1, 3, 1}, {0, 0, 0}, Escape, false},
      {{1, 3, 1}, {1, 3, 1}, Ok, false}},
     {1, 4, 1}},
    {"another value changed later",
     {{{1, 1, 0}, {1, 3, 0}, Ok, true}, {{1, 3, 0}, {1, 3, 1}, Ok, true}},
     {1, 4, 1}},
};

class SettingsSessions : public PreflightHostTest,
                         public ::testing::WithParamInterface<SettingsSession> {};

TEST_P(SettingsSessions, ChoicesAreKeptForTheNextStart) {
    const SettingsSession& session = GetParam();
    size_t messages = 0;
    for (const SettingsRun& run : session.runs) {
        const int ids[] = {IDC_SETTING_LANGUAGE, IDC_SETTING_LINE_WIDTH, IDC_SETTING_LINE_TYPE};
        std::vector<int> shown;
        win32::operatorQueue().push(look(Settings, [&](HWND dialog) {
            for (int id : ids)
                shown.push_back(selectionOf(dialog, id));
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_SETTING_LANGUAGE));
        }));
        for (int i = 0; i < 3; ++i)
            win32::operatorQueue().push(op::choose(Settings.control(ids[i]), run.chosen[i]));
        switch (run.end) {
        case Ok:
        case Cancel:
            win32::operatorQueue().push(
                op::click(Settings.control(run.end == Ok ? IDOK : IDCANCEL)));
            break;
        case CloseBox:
            win32::operatorQueue().push(op::closeBox(Settings));
            break;
        case Escape:
            win32::operatorQueue().push(op::pressKey(Settings, VK_ESCAPE));
            break;
        }
        runSettingsFromMenu();
        EXPECT_EQ(shown, std::vector<int>(run.shown, run.shown + 3));
        EXPECT_EQ(win32::findDialog(Settings), nullptr);
        messages += run.message ? 1 : 0;
        ASSERT_EQ(host::alerts().log().size(), messages);
        if (run.message) {
            EXPECT_EQ(host::alerts().log().back().text,
                      "Please quit and relaunch Acrobat to activate setting change!");
        }
    }
    // The values in force stay until the next start.
    EXPECT_EQ(g_PreflightSettings.nLanguage, 1);
    EXPECT_EQ(g_PreflightSettings.nHILTLW, 2);
    EXPECT_EQ(g_PreflightSettings.nHILTLT, 0);
    loader_.shutdown();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(readValue(ValueNames[i]), std::optional<DWORD>(session.written[i]))
            << ValueNames[i];
}

// Named by the label in camel case ("only the line type": OnlyTheLineType).
INSTANTIATE_TEST_SUITE_P(Runs, SettingsSessions, ::testing::ValuesIn(Sessions),
                         [](const auto& info) {
                             std::string name;
                             bool upper = true;
                             for (const char* c = info.param.label; *c; ++c) {
                                 if (*c == ' ') {
                                     upper = true;
                                     continue;
                                 }
                                 name += upper ? static_cast<char>(std::toupper(*c)) : *c;
                                 upper = false;
                             }
                             return name;
                         });

class SettingsDialog : public PreflightHostTest {};

TEST_F(SettingsDialog, ItsTextsFollowTheLanguageInForce) {
    struct Case {
        int language;
        const char* title;
        std::vector<std::string> languages;
        std::vector<std::string> types;
        const char* ok;
        const char* message;
    };
    const Case cases[] = {
        {1,
         "Settings",
         {"Simple Chinese", "English"},
         {"Solid", "Dash"},
         "OK",
         "Please quit and relaunch Acrobat to activate setting change!"},
        {0,
         "设置",
         {"简体中文", "英文"},
         {"实线", "虚线"},
         "确定",
         "要使更改生效, 请退出并重启Acrobat!"},
    };
    for (const Case& c : cases) {
        useLanguage(c.language);
        // As at a start of the host: nothing chosen yet for the next one.
        g_PendingPreflightSettings = g_PreflightSettings;
        host::alerts().reset();
        win32::operatorQueue().push(look(Settings, [&](HWND dialog) {
            EXPECT_EQ(textOf(dialog), gbk(c.title));
            std::vector<std::string> languages, types;
            for (const std::string& text : c.languages)
                languages.push_back(gbk(text));
            for (const std::string& text : c.types)
                types.push_back(gbk(text));
            EXPECT_EQ(itemsOf(GetDlgItem(dialog, IDC_SETTING_LANGUAGE)), languages);
            EXPECT_EQ(itemsOf(GetDlgItem(dialog, IDC_SETTING_LINE_WIDTH)),
                      (std::vector<std::string>{"1", "2", "3", "4"}));
            EXPECT_EQ(itemsOf(GetDlgItem(dialog, IDC_SETTING_LINE_TYPE)), types);
            EXPECT_EQ(textOf(GetDlgItem(dialog, IDOK)), gbk(c.ok));
            // Nothing was chosen for the next start: the selections show the values in force.
            EXPECT_EQ(selectionOf(dialog, IDC_SETTING_LANGUAGE), c.language);
        }));
        win32::operatorQueue().push(op::choose(Settings.control(IDC_SETTING_LINE_WIDTH), 3));
        win32::operatorQueue().push(op::click(Settings.control(IDOK)));
        // The toolbar button runs the same dialog.
        host::toolbars().click(host::toolbars().buttonByName(
            host::toolbars().main(), HostCoreAtomFromString("ADBE:QMVSetting")));
        ASSERT_EQ(host::alerts().log().size(), 1u) << c.language;
        EXPECT_EQ(host::alerts().log()[0].text, gbk(c.message));
        EXPECT_EQ(g_PendingPreflightSettings.nHILTLW, 4);
    }
}

TEST_F(SettingsDialog, TheAboutBoxShowsThePictureOfTheLanguageAndFreesIt) {
    struct Case {
        int language;
        const char* title;
        COLORREF frame; // the border colour of the picture of that language
    };
    const Case cases[] = {{1, "About...", RGB(0, 120, 60)}, {0, "关于...", RGB(0, 90, 170)}};
    const Target about = Target::dialog(IDD_ABOUT_DIALOG);
    for (const Case& c : cases) {
        useLanguage(c.language);
        const size_t bitmaps = win32::liveGdiObjects(win32::GdiKind::Bitmap);
        win32::operatorQueue().push(look(about, [&](HWND dialog) {
            EXPECT_EQ(textOf(dialog), gbk(c.title));
            auto shown = reinterpret_cast<HBITMAP>(
                SendDlgItemMessageA(dialog, IDC_ABOUT_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0));
            const win32::Raster* picture = win32::bitmapRaster(shown);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->width(), 300);
            EXPECT_EQ(picture->height(), 180);
            EXPECT_EQ(picture->pixel(0, 0), c.frame);
        }));
        win32::operatorQueue().push(op::closeBox(about));
        host::menus().choose(host::menus().findItem("ADBE:AboutTarvospect"));
        EXPECT_EQ(win32::findDialog(about), nullptr);
        EXPECT_EQ(win32::liveGdiObjects(win32::GdiKind::Bitmap), bitmaps) << c.language;
    }
    EXPECT_TRUE(win32::operatorQueue().pending().empty());
}

} // namespace
