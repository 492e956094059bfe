/*
 * Tests the window core through Recorder windows: text copied into caller buffers, icons kept per
 * size, lookups by class and title, dialog items and child relations, destroy order, errors on
 * unknown handles and classes, posted messages, and focus moves, including refusal by disabled
 * windows. Each test starts from the fixture's reset on the virtual clock and checks results or
 * the messages the Recorder procedure logged.
 */
#include "StandInFixture.h"

#include <cstring>

namespace {

class WindowCoreTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        MessageRecorder::registerClass();
    }
};

TEST_F(WindowCoreTest, TextIsCutToTheBufferAndAlwaysTerminated) {
    HWND window = createRecorder("Kelvost Settings");
    struct Case {
        int size;
        const char* expected;
        int answer;
    };
    // Worked: with 16 characters of text, size 1 gives only the terminator and 0, size 4 gives
    // "Kel" and 3, and size 17 fits all 16 plus the terminator.
    for (Case c : {Case{1, "", 0}, Case{4, "Kel", 3}, Case{17, "Kelvost Settings", 16},
                   Case{64, "Kelvost Settings", 16}}) {
        char buffer[64];
        // Pre-filled with 'x', so a missing terminator makes EXPECT_STREQ fail.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(GetWindowTextA(window, buffer, c.size), c.answer) << c.size;
        EXPECT_STREQ(buffer, c.expected) << c.size;
    }
    EXPECT_EQ(GetWindowTextLengthA(window), 16);
}

TEST_F(WindowCoreTest, EachIconSizeIsKeptAndTheReplacedOneAnswered) {
    HWND window = createRecorder("icons");
    HICON first = reinterpret_cast<HICON>(0x51);
    HICON second = reinterpret_cast<HICON>(0x52);
    struct Case {
        WPARAM size;
        HICON icon;
        HICON answer; // the icon replaced
    };
    // WM_SETICON answers the icon previously held at that size, and the sizes are independent:
    // setting the small icon to second replaces first, and setting the big icon to null answers
    // second.
    for (Case c : {Case{ICON_SMALL, first, nullptr}, Case{ICON_BIG, second, nullptr},
                   Case{ICON_SMALL, second, first}, Case{ICON_BIG, nullptr, second}}) {
        EXPECT_EQ(SendMessageA(window, WM_SETICON, c.size, reinterpret_cast<LPARAM>(c.icon)),
                  reinterpret_cast<LRESULT>(c.answer))
            << c.size;
        EXPECT_EQ(SendMessageA(window, WM_GETICON, c.size, 0), reinterpret_cast<LRESULT>(c.icon))
            << c.size;
    }
    // The small icon is still second after the big one is cleared.
    EXPECT_EQ(SendMessageA(window, WM_GETICON, ICON_SMALL, 0), reinterpret_cast<LRESULT>(second));
}

TEST_F(WindowCoreTest, TopLevelWindowsAreFoundByClassAndTitle) {
    HWND first = createRecorder("first");
    HWND second = createRecorder("second");
    createRecorder("child", first, 1);
    struct Case {
        const char* className;
        const char* title;
        HWND found;
    };
    // Class names match in any case but titles only in their exact case; a null argument matches
    // any; a prefix does not match; child windows are not found; with two matches, the first
    // created is returned.
    for (Case c : {Case{"Recorder", nullptr, first}, Case{"RECORDER", "second", second},
                   Case{nullptr, "second", second}, Case{"Recorder", "child", nullptr},
                   Case{"Record", nullptr, nullptr}, Case{"Recorder", "Second", nullptr}}) {
        EXPECT_EQ(FindWindowA(c.className, c.title), c.found)
            << (c.className ? c.className : "any") << " " << (c.title ? c.title : "any");
    }
    DestroyWindow(first);
    // Once first is destroyed, second is the first match.
    EXPECT_EQ(FindWindowA("Recorder", nullptr), second);
}

TEST_F(WindowCoreTest, DialogItemsAreFoundByIdAndRenamed) {
    HWND dialog = createRecorder("dialog");
    HWND button = createRecorder("OK", dialog, 1);
    EXPECT_EQ(GetDlgItem(dialog, 1), button);
    EXPECT_EQ(GetDlgCtrlID(button), 1);
    EXPECT_EQ(GetParent(button), dialog);
    // A child's child is the dialog's too; an owned window is no child.
    HWND inner = createRecorder("inner", button, 2);
    HWND owned = createRecorder("owned", dialog);
    // IsChild follows parents through nesting but not ownership, and a window is never its own
    // child.
    EXPECT_TRUE(IsChild(dialog, button));
    EXPECT_TRUE(IsChild(dialog, inner));
    EXPECT_FALSE(IsChild(button, dialog));
    EXPECT_FALSE(IsChild(dialog, owned));
    EXPECT_FALSE(IsChild(dialog, dialog));
    EXPECT_TRUE(SetDlgItemTextA(dialog, 1, "&OK"));
    char text[16];
    // Answers 3, the number of characters copied without the terminator.
    EXPECT_EQ(GetDlgItemTextA(dialog, 1, text, sizeof text), 3u);
    EXPECT_STREQ(text, "&OK");

    EXPECT_EQ(GetDlgItem(dialog, 7), nullptr);
    EXPECT_FALSE(SetDlgItemTextA(dialog, 7, "&No"));
}

TEST_F(WindowCoreTest, DestroyingTellsTheParentBeforeItsChildrenAndFreesChildrenFirst) {
    HWND dialog = createRecorder("dialog");
    HWND child = createRecorder("child", dialog, 5);
    HWND owned = createRecorder("owned", dialog);
    MessageRecorder::seen().clear();
    EXPECT_TRUE(DestroyWindow(dialog));
    // Owned windows are destroyed completely first; then the dialog gets WM_DESTROY before its
    // children, and the children get WM_NCDESTROY before the dialog does.
    EXPECT_EQ(MessageRecorder::seen(),
              (std::vector<std::string>{"destroy owned", "ncdestroy owned", "destroy dialog",
                                        "destroy child", "ncdestroy child", "ncdestroy dialog"}));
    for (HWND window : {dialog, child, owned})
        EXPECT_FALSE(IsWindow(window));
}

TEST_F(WindowCoreTest, UnknownHandlesAnswerZeroWithTheWindowError) {
    HWND bogus = reinterpret_cast<HWND>(0x7777);
    // Cleared so that the error read next comes from this call.
    SetLastError(0);
    EXPECT_FALSE(SetWindowTextA(bogus, "x"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_FALSE(DestroyWindow(bogus));
    // A message sent to an unknown handle answers 0.
    EXPECT_EQ(SendMessageA(bogus, WM_SETTEXT, 0, 0), 0);
    EXPECT_EQ(
        CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
        nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
}

LRESULT destroyOnClose(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER) {
        DestroyWindow(window);
        return 42;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(WindowCoreTest, AHandlerMayDestroyItsOwnWindow) {
    registerTestClass("SelfDestroying", destroyOnClose);
    HWND window = CreateWindowExA(0, "SelfDestroying", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                  nullptr, nullptr);
    // The handler's result reaches the caller even though the window is destroyed inside the
    // handler.
    EXPECT_EQ(SendMessageA(window, WM_USER, 0, 0), 42);
    EXPECT_FALSE(IsWindow(window));
    WNDCLASSA again{};
    again.lpfnWndProc = destroyOnClose;
    again.lpszClassName = "selfdestroying";
    // Registration compares class names without regard to case, so "selfdestroying" clashes with
    // "SelfDestroying".
    EXPECT_EQ(RegisterClassA(&again), 0) << "a class is registered once, its name in any case";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
}

TEST_F(WindowCoreTest, PostedMessagesWaitForThePump) {
    HWND window = createRecorder("w");
    MessageRecorder::seen().clear();
    // Posted with wParam 9; no handler runs until the pump, which delivers it stamped at clock 0.
    PostMessageA(window, WM_TIMER, 9, 0);
    EXPECT_TRUE(MessageRecorder::seen().empty());
    win32::pumpUntilIdle();
    EXPECT_EQ(MessageRecorder::seen(), (std::vector<std::string>{"timer w:9@0"}));
}

TEST_F(WindowCoreTest, FocusStaysWhereAKillFocusHandlerMovesIt) {
    HWND dialog = createRecorder("dialog");
    HWND first = createRecorder("first", dialog, 1);
    HWND second = createRecorder("second", dialog, 2);
    SetFocus(first);
    // The first field's kill-focus check puts the focus back into it, as range checks do.
    static HWND back;
    back = first;
    SetWindowLongPtrA(first, GWLP_WNDPROC,
                      reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) {
                          if (m == WM_KILLFOCUS)
                              SetFocus(back);
                          return MessageRecorder::proc(w, m, wp, lp);
                      }));
    MessageRecorder::seen().clear();
    // While first handles WM_KILLFOCUS, focus already counts as on second, so the nested
    // SetFocus(first) sends killfocus to second and setfocus to first before first's own killfocus
    // is recorded; second never gets a setfocus.
    SetFocus(second);
    EXPECT_EQ(GetFocus(), first);
    EXPECT_EQ(MessageRecorder::seen(),
              (std::vector<std::string>{"killfocus second", "setfocus first", "killfocus first"}))
        << "the second field never gets WM_SETFOCUS";
}

TEST_F(WindowCoreTest, DisabledWindowsLoseTheFocusAndRefuseIt) {
    HWND dialog = createRecorder("dialog");
    HWND field = createRecorder("field", dialog, 1);
    SetFocus(field);
    // Answers false because the field was enabled before; disabling it removes the focus.
    EXPECT_FALSE(EnableWindow(field, FALSE));
    EXPECT_EQ(GetFocus(), nullptr);
    // A disabled window refuses the focus, and SetFocus answers null.
    EXPECT_EQ(SetFocus(field), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_TRUE(EnableWindow(field, TRUE)) << "answers that it was disabled";
}

} // namespace
