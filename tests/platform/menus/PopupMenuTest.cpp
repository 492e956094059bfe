/*
 * Checks popup menu tracking against answers queued for the operator. SetUp creates a recording
 * owner window and a six-item popup, and track shows it at (40, 60) for that owner. Each test
 * pushes an answer onto operatorQueue before tracking. With TPM_RETURNCMD the chosen id is
 * returned and nothing is posted; without it, the choice goes to the owner as WM_COMMAND. Each
 * tracking adds a record to popupMenuLog, which the first test reads back. The last two tests load
 * menus from module resources and check that submenu objects of destroyed menus do not pile up.
 */
#include "../dialogs/TestDialogs.h"
#include "../windows/StandInFixture.h"

#include <afx.h>

#include "HeldBytes.h"
#include "win32/OperatorError.h"
#include "win32/PopupMenuLog.h"

namespace {

using win32::operatorQueue;
namespace op = win32::op;

class PopupMenuTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        // The recorder class must be registered before createRecorder makes the owner.
        MessageRecorder::registerClass();
        owner = createRecorder("owner");
        // A "Set..." menu: two files, a separator, then Open, Save and a greyed Revert.
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, 20000, "a.etp");
        menu.AppendMenu(MF_STRING, 20001, "b.etp");
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, 20002, "Open");
        menu.AppendMenu(MF_STRING, 20003, "Save");
        // Revert is greyed and disabled, so choosing it fails until it is enabled again.
        menu.AppendMenu(MF_STRING | MF_GRAYED | MF_DISABLED, 20004, "Revert");
    }
    BOOL track(UINT flags) { return menu.TrackPopupMenu(flags, 40, 60, CWnd::FromHandle(owner)); }
    HWND owner = nullptr;
    CMenu menu;
};

TEST_F(PopupMenuTest, ReturnCommandAnswersTheChoiceAndPostsNothing) {
    struct Case {
        // Captureless lambdas convert to this function pointer, so each case makes a fresh answer
        // when it runs.
        std::unique_ptr<win32::OperatorAction> (*answer)();
        UINT expected;
    };
    const Case cases[] = {
        {[] { return op::choosePopupItem("b.etp"); }, 20001},
        {[] { return op::choosePopupItem(20003u); }, 20003},
        {[] { return op::dismissPopup(); }, 0},
    };
    for (const Case& c : cases) {
        operatorQueue().push(c.answer());
        // Choosing by label or by id returns that id, and dismissing returns 0.
        EXPECT_EQ(track(TPM_RETURNCMD | TPM_NONOTIFY), static_cast<BOOL>(c.expected));
        MSG msg;
        // With TPM_RETURNCMD, no WM_COMMAND waits in the owner's queue.
        EXPECT_FALSE(PeekMessageA(&msg, owner, WM_COMMAND, WM_COMMAND, PM_NOREMOVE));
    }
    // The three trackings leave three records. The first keeps its point, owner, all six items
    // with the separator at index 2, and the answer 20001.
    ASSERT_EQ(win32::popupMenuLog().size(), 3u);
    const win32::PopupMenuRecord& first = win32::popupMenuLog()[0];
    EXPECT_EQ(first.point.x, 40);
    EXPECT_EQ(first.owner, owner);
    ASSERT_EQ(first.items.size(), 6u);
    EXPECT_EQ(first.items[2].flags, UINT(MF_SEPARATOR));
    EXPECT_EQ(first.answer, 20001u);
}

TEST_F(PopupMenuTest, WithoutReturnCommandTheChoiceIsPostedToTheOwner) {
    operatorQueue().push(op::choosePopupItem("Open"));
    EXPECT_TRUE(track(TPM_RIGHTBUTTON));
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, owner, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    // "Open" is id 20002, posted in the low word of wParam with a zero high word and a zero
    // lParam.
    EXPECT_EQ(msg.wParam, MAKEWPARAM(20002, 0));
    EXPECT_EQ(msg.lParam, 0);
}

TEST_F(PopupMenuTest, GreyedItemsSeparatorsAndUnansweredMenusFailClearly) {
    operatorQueue().push(op::choosePopupItem("Revert"));
    // Choosing a greyed item fails, and so does a label that is not in the menu.
    EXPECT_THROW(track(TPM_RETURNCMD), win32::OperatorError);
    operatorQueue().push(op::choosePopupItem("Close"));
    EXPECT_THROW(track(TPM_RETURNCMD), win32::OperatorError);
    try {
        // With nothing queued, tracking must throw, and its message must quote the item label
        // "Revert".
        track(TPM_RETURNCMD);
        FAIL() << "an unanswered menu must fail";
    } catch (const win32::OperatorError& error) {
        EXPECT_NE(std::string(error.what()).find("\"Revert\""), std::string::npos) << error.what();
    }
    // EnableMenuItem answers the previous state, which was greyed and disabled.
    EXPECT_EQ(menu.EnableMenuItem(20004, MF_BYCOMMAND | MF_ENABLED), UINT(MF_GRAYED | MF_DISABLED));
    operatorQueue().push(op::choosePopupItem("Revert"));
    // Once enabled, Revert can be chosen and its id is returned.
    EXPECT_EQ(track(TPM_RETURNCMD), 20004);
}

TEST_F(PopupMenuTest, MenusLoadFromTheModuleWithTheirSubmenus) {
    win32::MenuTemplate manage;
    // Each item gives its label, id, flags and children. The one popup holds Setting, a separator
    // and Property.
    manage.items = {
        {"Menu",
         0,
         MF_POPUP,
         {{"Setting", 1098, 0, {}}, {"", 0, MF_SEPARATOR, {}}, {"Property", 40026, 0, {}}}}};
    win32::resourcesOf(testModule()).menu(206, manage);
    CMenu loaded;
    ASSERT_TRUE(loaded.LoadMenu(206));
    CMenu* sub = loaded.GetSubMenu(0);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetMenuItemCount(), 3);
    EXPECT_EQ(sub->GetMenuItemID(2), 40026u);
    sub->EnableMenuItem(40026, MF_BYCOMMAND | MF_GRAYED);
    operatorQueue().push(op::choosePopupItem(40026u));
    // A greyed item inside a loaded submenu fails the same way, even with no owner.
    EXPECT_THROW(sub->TrackPopupMenu(TPM_RETURNCMD, 0, 0, nullptr), win32::OperatorError);
    // A menu id with nothing registered fails to load.
    EXPECT_FALSE(CMenu().LoadMenu(4242));
}

// The submenu object of a menu stands for its submenu while the menu lives and does not add up
// once the menu is destroyed: a context menu loaded at every right click holds nothing after.
TEST_F(PopupMenuTest, SubmenuObjectsOfDestroyedMenusDoNotAddUp) {
    win32::MenuTemplate context;
    context.items = {{"Menu", 0, MF_POPUP, {{"Property", 40026, 0, {}}}}};
    win32::resourcesOf(testModule()).menu(207, context);
    CMenu kept;
    // This menu stays loaded across all the rounds, so its submenu object can be checked
    // afterwards.
    ASSERT_TRUE(kept.LoadMenu(207));
    CMenu* keptSub = kept.GetSubMenu(0);
    ASSERT_NE(keptSub, nullptr);
    const auto round = [] {
        CMenu loaded;
        ASSERT_TRUE(loaded.LoadMenu(207));
        const CMenu* sub = loaded.GetSubMenu(0);
        ASSERT_NE(sub, nullptr);
        // The submenu object wraps the very handle that ::GetSubMenu answers for the loaded menu.
        EXPECT_EQ(sub->m_hMenu, ::GetSubMenu(loaded.m_hMenu, 0));
        loaded.DestroyMenu();
    };
    // bytesKeptBy runs the round many times and measures what stays held; destroying each menu
    // must free its submenu object as well.
    EXPECT_LE(bytesKeptBy(round), 16 * 1024) << "bytes kept for 5,000 menus";
    // After the rounds, the live menu still answers the same submenu object, and that object still
    // works.
    EXPECT_EQ(kept.GetSubMenu(0), keptSub);
    EXPECT_EQ(keptSub->GetMenuItemID(0), 40026u);
}

} // namespace
