// The menu button: owner-drawn once attached, a plain push button on request, and a popup menu
// at the corner of its window that answers the chosen command without sending it.
#include "TrapHostFixture.h"

#include "CMenuButton.h"

#include <cstdio>

#include <win32/GdiLog.h>
#include <win32/Operator.h>
#include <win32/OperatorQueue.h>
#include <win32/PopupMenuLog.h>

namespace {

// Each test gets a Static popup as owner, a push button inside it that CMenuButton takes over by
// subclassing, and a popup menu whose two items answer 20000 and 20001.
class MenuButton : public TrapHostTest {
protected:
    void SetUp() override {
        TrapHostTest::SetUp();
        owner_ = CreateWindowExA(0, "Static", "Owner", WS_POPUP | WS_VISIBLE, 100, 50, 300, 200,
                                 nullptr, nullptr, nullptr, nullptr);
        HWND window = CreateWindowExA(0, "Button", "Set...", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                                      40, 30, 80, 24, owner_, nullptr, nullptr, nullptr);
        // The window is created with BS_PUSHBUTTON, so the owner-drawn style the first test
        // expects right away has to come from this subclassing step.
        button_.SubclassWindow(window);
        menu_.CreatePopupMenu();
        menu_.AppendMenu(MF_STRING, 20000, "Open");
        menu_.AppendMenu(MF_STRING, 20001, "Save");
    }
    // The button is destroyed through its CMenuButton before the owner window goes, and the base
    // teardown runs last.
    void TearDown() override {
        button_.DestroyWindow();
        DestroyWindow(owner_);
        TrapHostTest::TearDown();
    }
    HWND owner_ = nullptr;
    CMenuButton button_;
    CMenu menu_;
};

TEST_F(MenuButton, AttachingMakesItOwnerDrawnUntilAskedOtherwise) {
    EXPECT_EQ(button_.GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
    // SetOwnerDraw changes only the button-type bits of the style, so it can be switched back and
    // forth.
    button_.SetOwnerDraw(false);
    EXPECT_EQ(button_.GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_PUSHBUTTON));
    button_.SetOwnerDraw(true);
    EXPECT_EQ(button_.GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
}

TEST_F(MenuButton, TheMenuOpensAtTheChosenCornerAndAnswersTheCommand) {
    RECT r{};
    button_.GetWindowRect(&r);
    struct Case {
        int corner;
        POINT at;
    };
    // Corners 0 to 3 expect the menu at the window rectangle's top-left, bottom-left, top-right
    // and bottom-right; corner 7, outside that range, expects screen point (0, 0).
    const Case cases[] = {{0, {r.left, r.top}},
                          {1, {r.left, r.bottom}},
                          {2, {r.right, r.top}},
                          {3, {r.right, r.bottom}},
                          {7, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corner);
        button_.nPopupCorner = c.corner;
        // The choice is queued before TrackMenu because the menu is answered while TrackMenu runs.
        // Choosing "Save" makes TrackMenu return 20001, the command id, as its result.
        win32::operatorQueue().push(win32::op::choosePopupItem("Save"));
        EXPECT_EQ(button_.TrackMenu(&menu_), 20001);
        const win32::PopupMenuRecord& shown = win32::popupMenuLog().back();
        EXPECT_EQ(shown.point.x, c.at.x);
        EXPECT_EQ(shown.point.y, c.at.y);
        // The popup is owned by the button itself, not by the owner window.
        EXPECT_EQ(shown.owner, button_.GetSafeHwnd());
    }
    // A popup dismissed without a choice answers 0.
    win32::operatorQueue().push(win32::op::dismissPopup());
    EXPECT_EQ(button_.TrackMenu(&menu_), 0);
}

} // namespace

namespace {

// The arguments of the first call of the function on the context, "" when it was not called.
std::string argumentsOf(HDC dc, const std::string& function) {
    // Only the first matching call is returned, so a second call of the same function on the
    // context is not checked.
    for (const win32::GdiCall& call : win32::gdiCallsOf(dc))
        if (call.function == function)
            return call.arguments;
    return "";
}

TEST_F(MenuButton, DrawingShowsTheArrowGlyphPushedAndFocusedAsTheStateSays) {
    struct Case {
        int glyph;
        UINT state;
        const char* text;
        bool focusRect;
    };
    const Case cases[] = {
        {0, 0, "\"4\"", false},
        {5, ODS_SELECTED, "\"3\"", false},
        {2, ODS_FOCUS, "\"8\"", true},
        {2, ODS_FOCUS | ODS_SELECTED, "\"8\"", true},
    };
    // The expected DrawFrameControl arguments start with the item rectangle and DFC_BUTTON; the
    // state flags are appended for each case.
    const std::string frame = "{0, 0, 80, 24}, " + std::to_string(DFC_BUTTON) + ", ";
    std::string unpushedText;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glyph);
        HDC dc = win32::createRasterDC(80, 24);
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.hwndItem = button_.GetSafeHwnd();
        item.hDC = dc;
        item.rcItem = {0, 0, 80, 24};
        item.itemState = c.state;
        button_.nArrowGlyph = c.glyph;
        button_.DrawItem(&item);
        const bool pushed = (c.state & ODS_SELECTED) != 0;
        EXPECT_EQ(argumentsOf(dc, "DrawFrameControl"),
                  frame + std::to_string(DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0)));
        EXPECT_EQ(argumentsOf(dc, "GetTextExtentPoint32"), "\"4\"");
        // The focus rectangle is the 80x24 item inset by 3 on each side, which gives {3, 3, 77,
        // 21}.
        EXPECT_EQ(argumentsOf(dc, "DrawFocusRect"), c.focusRect ? "{3, 3, 77, 21}" : "");
        // The glyph sits one pixel right and down while pushed.
        int x = 0;
        int y = 0;
        char text[8] = "";
        // The TextOut arguments are read as x, y and the quoted text. The %7s width keeps the text
        // inside the 8-byte buffer, and all three fields must parse.
        ASSERT_EQ(std::sscanf(argumentsOf(dc, "TextOut").c_str(), "%d, %d, %7s", &x, &y, text), 3);
        EXPECT_STREQ(text, c.text);
        // Subtracting pushed, which is 1 or 0, removes the push offset. The first case sets the
        // reference, so a pushed glyph drawn at (31, 6) must read as (30, 5) to match an unpushed
        // one at (30, 5).
        const std::string at = std::to_string(x - pushed) + "," + std::to_string(y - pushed);
        if (unpushedText.empty())
            unpushedText = at;
        EXPECT_EQ(at, unpushedText);
        DeleteDC(dc);
    }
    // No font may still be alive after the four drawings, so DrawItem must free any font it
    // creates.
    EXPECT_EQ(win32::liveGdiObjects(win32::GdiKind::Font), 0u);
}

} // namespace
