/*
 * Stores strings, bitmaps, a cursor, an icon, a dialog template and a menu with the test module
 * once, at static initialisation. The tests then check how the loading calls find these entries,
 * by module and by id or name. They also cover what the calls answer for missing entries, cut
 * buffers and a buffer size of zero, and which handles are new on every call and which are shared.
 */
#include "StandInFixture.h"
#include "TestResources.h"

#include "win32/GdiLog.h"

#include <cstring>

namespace {

// Runs once during static initialisation, so every resource below exists before any test looks it
// up.
const bool registered = [] {
    using namespace win32;
    DialogTemplate preferences;
    preferences.caption = "Preferences";
    preferences.cx = 200;
    preferences.cy = 120;
    preferences.controls.push_back(
        {1116, "ComboBox", WS_CHILD | WS_VISIBLE, 0, "", 10, 10, 60, 40, {"solid", "dash"}});
    MenuTemplate menu;
    menu.items.push_back({"View", 0, 0x10 /* popup */, {{"View", 3, 0, {}}}});
    resourcesOf(testModule())
        .strings({{236, "Note"},
                  {167, "Incorrect Default Step Limit value!\rMust be an integer "
                        "between 1 and 100!"}})
        .bitmap(237, redSquare())
        .bitmap("UP", redSquare())
        .cursor(223, {})
        .icon(112, {16, 16, 0, 0})
        .dialog(216, preferences)
        .menu(240, menu);
    return true;
}();

class ResourceTest : public StandInTest {};

TEST_F(ResourceTest, StringsAreCutToTheBufferAndMissingOnesAnswerZero) {
    struct Case {
        HINSTANCE module;
        UINT id;
        int size;
        int answer;
        const char* text;
    };
    // A module handle other than the test module's, under which nothing is stored.
    HINSTANCE other = reinterpret_cast<HINSTANCE>(0x1000);
    // The buffer size counts the terminating zero: size 3 gives "No" and answer 2, size 1 gives ""
    // and 0; a missing id or the other module gives 0 and an empty string.
    for (const Case& c : {Case{testModule(), 236, 64, 4, "Note"},
                          Case{testModule(), 236, 3, 2, "No"}, Case{testModule(), 236, 1, 0, ""},
                          Case{testModule(), 999, 64, 0, ""}, Case{other, 236, 64, 0, ""}}) {
        char buffer[64];
        // Filling with 'x' shows whether a terminator was written even when the answer is 0.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(LoadStringA(c.module, c.id, buffer, c.size), c.answer) << c.id << "/" << c.size;
        EXPECT_STREQ(buffer, c.text) << c.id << "/" << c.size;
    }
}

TEST_F(ResourceTest, SizeZeroAnswersAPointerToTheTextItself) {
    const char* text = nullptr;
    // Size 0 asks for a pointer to the stored text, written into the buffer argument, and the
    // answer is its length; the string is built from that length rather than from a terminator.
    int length = LoadStringA(testModule(), 167, reinterpret_cast<LPSTR>(&text), 0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text, static_cast<size_t>(length)),
              "Incorrect Default Step Limit value!\rMust be an integer between 1 and 100!");
}

TEST_F(ResourceTest, BitmapsLoadByNumberAndByNameEachCallANewObject) {
    HBITMAP byNumber = LoadBitmapA(testModule(), MAKEINTRESOURCEA(237));
    // Lowercase "up" finds the bitmap stored as "UP", so names match regardless of case.
    HBITMAP byName = LoadBitmapA(testModule(), "up");
    ASSERT_NE(byNumber, nullptr);
    ASSERT_NE(byName, nullptr);
    EXPECT_NE(byNumber, byName);
    BITMAP info{};
    EXPECT_EQ(GetObjectA(byName, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 16);
    EXPECT_EQ(info.bmHeight, 16);
    EXPECT_EQ(win32::bitmapRaster(byNumber)->pixel(7, 7), red);
    // Each load made a new bitmap, and both count as live objects of the test module until
    // deleted.
    EXPECT_EQ(win32::liveGdiObjects(win32::GdiKind::Bitmap, testModule()), 2u);
    DeleteObject(byNumber);
    DeleteObject(byName);
    EXPECT_EQ(win32::liveGdiObjects(win32::GdiKind::Bitmap, testModule()), 0u);

    for (LPCSTR missing :
         {static_cast<LPCSTR>(MAKEINTRESOURCEA(999)), static_cast<LPCSTR>("DOWN")}) {
        EXPECT_EQ(LoadBitmapA(testModule(), missing), nullptr);
        // Misses by number and by name both set ERROR_RESOURCE_NAME_NOT_FOUND.
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    }
}

TEST_F(ResourceTest, CursorsAreSharedAndRefuseToBeDestroyed) {
    HCURSOR tool = LoadCursorA(testModule(), MAKEINTRESOURCEA(223));
    ASSERT_NE(tool, nullptr);
    // A second load of the same cursor answers the same handle.
    EXPECT_EQ(LoadCursorA(testModule(), MAKEINTRESOURCEA(223)), tool);
    EXPECT_EQ(LoadCursorA(testModule(), MAKEINTRESOURCEA(232)), nullptr);
    HCURSOR hand = LoadCursorA(nullptr, IDC_HAND);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(win32::findCursorInfo(hand)->name, "#32649");
    // Clears the record of refused destroys, so only the two attempts below are counted.
    win32::clearSharedCursorsDestroyed();
    // Shared cursors refuse DestroyCursor with ERROR_INVALID_CURSOR_HANDLE and are recorded:
    // module null for the system cursor and the test module for the loaded one.
    EXPECT_FALSE(DestroyCursor(hand));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_CURSOR_HANDLE));
    EXPECT_FALSE(DestroyCursor(tool));
    ASSERT_EQ(win32::sharedCursorsDestroyed().size(), 2u);
    EXPECT_EQ(win32::sharedCursorsDestroyed()[0].name, "#32649");
    EXPECT_EQ(win32::sharedCursorsDestroyed()[0].module, nullptr);
    EXPECT_EQ(win32::sharedCursorsDestroyed()[1].module, testModule());
    // The refused destroy left the system cursor in place under the same handle.
    EXPECT_EQ(LoadCursorA(nullptr, IDC_HAND), hand);
    EXPECT_NE(win32::findCursorInfo(hand), nullptr);
    SetCursor(hand);
    // SetCursor answers the cursor it replaced.
    EXPECT_EQ(SetCursor(tool), hand);
    EXPECT_EQ(GetCursor(), tool);
    EXPECT_NE(LoadIconA(testModule(), MAKEINTRESOURCEA(112)), nullptr);
}

TEST_F(ResourceTest, DialogTemplatesAndMenusAreFoundByModuleAndId) {
    const win32::DialogTemplate* dialog =
        win32::findDialogTemplate(testModule(), MAKEINTRESOURCEA(216));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, "Preferences");
    ASSERT_EQ(dialog->controls.size(), 1u);
    EXPECT_EQ(dialog->controls[0].items, (std::vector<std::string>{"solid", "dash"}));
    EXPECT_EQ(win32::findDialogTemplate(testModule(), MAKEINTRESOURCEA(217)), nullptr);
    // Lookups are made per module, so a null module does not find template 216.
    EXPECT_EQ(win32::findDialogTemplate(nullptr, MAKEINTRESOURCEA(216)), nullptr);
    const win32::MenuTemplate* menu = win32::findMenuTemplate(testModule(), MAKEINTRESOURCEA(240));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->items.at(0).popup.at(0).id, 3u);
}

} // namespace
