// The host's menu bar and toolbars as the plug-ins build them.
#include "HostTablesForTests.h"
#include "HostTestFixture.h"

#include "core/Callbacks.h"
#include "core/StrictMode.h"
#include "view/Menus.h"
#include "view/Toolbars.h"

namespace {

// Builds menus, items and tool buttons through the HostAcroView calls on the default menu bar and
// the main toolbar, then checks the resulting structure through host::menus() and
// host::toolbars(). Menus are found by name, searching into submenus as well; menus, items and
// buttons are placed by index or before or after an anchor button. Execute and compute-enabled
// callbacks, made with HostCoreCreateCallback over the file-scope executed and enabled globals,
// decide whether choosing an item or clicking a button runs anything. hangSubmenu repeats a
// plug-in's start-up steps, so two extensions can be shown sharing one top menu.
class MenusAndToolbars : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // Called after the base SetUp and before the menu bar is fetched.
        useHostTablesDirectly();
        bar = HostAcroViewGetMenubar();
    }
    // Gives the bar's menu names in bar order, so a test can compare the whole layout at once.
    std::vector<std::string> barNames() const {
        std::vector<std::string> names;
        for (const host::Menu* menu : host::menus().bar())
            names.push_back(menu->name);
        return names;
    }
    HostMenubar bar = nullptr;
};

TEST_F(MenusAndToolbars, TheDefaultBarHasHelpAtPositionEightHoldingAboutExtensions) {
    ASSERT_NE(bar, nullptr);
    HostMenu help = HostAcroViewMenubarAcquireMenu(bar, "Help");
    // Counting from zero, File through Window take 0 to 7, so Help is at 8.
    EXPECT_EQ(HostAcroViewMenubarGetMenuIndex(bar, help), 8);
    HostMenu about = HostAcroViewMenubarAcquireMenu(bar, "AboutExtensions");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(HostAcroViewMenubarGetMenuIndex(bar, about), -1); // a submenu, not on the bar
    // A null menu is answered with -1 rather than a raise.
    EXPECT_EQ(HostAcroViewMenubarGetMenuIndex(bar, nullptr), -1);
    EXPECT_EQ(HostAcroViewMenubarAcquireMenu(bar, "help"), nullptr); // case-sensitive

    // With the menu bar marked absent, the call returns null.
    host::menus().setMenubarPresent(false);
    EXPECT_EQ(HostAcroViewGetMenubar(), nullptr);
}

TEST_F(MenusAndToolbars, MenusGoBeforeTheGivenIndexOrAtTheEnd) {
    HostMenu help = HostAcroViewMenubarAcquireMenu(bar, "Help");
    HostMenu shared = HostAcroViewMenuNew("Halvorn Plug-Ins", "HLVN:Halvorn Plug-Ins", 1);
    // Adding at Help's index, 8, puts the new menu at 8 and moves Help to 9.
    HostAcroViewMenubarAddMenu(bar, shared, HostAcroViewMenubarGetMenuIndex(bar, help));
    // The bar still holds the menu after this release; the name lookup below finds it again.
    HostAcroViewMenuRelease(shared);
    // 99 is past the end of the 10 menus, so "Last" goes at the end.
    HostAcroViewMenubarAddMenu(bar, HostAcroViewMenuNew("Last", "Last", 1), 99);
    // The bar lists menus by their names (the second argument), not by their titles.
    const std::vector<std::string> expected{"File",     "Edit",     "View",
                                            "Document", "Comments", "Forms",
                                            "Tools",    "Window",   "HLVN:Halvorn Plug-Ins",
                                            "Help",     "Last"};
    EXPECT_EQ(barNames(), expected);

    // Found again by name after the caller's release; the title is cut to the buffer.
    HostMenu found = HostAcroViewMenubarAcquireMenu(bar, "HLVN:Halvorn Plug-Ins");
    EXPECT_EQ(found, shared);
    char title[8];
    // The title "Halvorn Plug-Ins" fits an 8-byte buffer only as 7 characters and the terminator,
    // and 7 is returned.
    EXPECT_EQ(HostAcroViewMenuGetTitle(found, title, sizeof title), 7u);
    EXPECT_STREQ(title, "Halvorn");
}

TEST_F(MenusAndToolbars, ItemsInsertAtAnIndexAndRemovingOneDestroysItsSubmenuTree) {
    HostMenu top = HostAcroViewMenuNew("Top", "Top", 1);
    HostAcroViewMenubarAddMenu(bar, top, -1);
    HostMenu sub = HostAcroViewMenuNew("Sub", "HLVN:Halvorn", 1);
    // The opener item carries sub as its submenu.
    HostMenuItem opener =
        HostAcroViewMenuItemNew("Halvorn", "HLVN:Opener", sub, 1, 0, 0, nullptr, 1);
    HostMenuItem a = HostAcroViewMenuItemNew("A", "HLVN:A", nullptr, 1, 'a', 4, nullptr, 1);
    HostMenuItem b = HostAcroViewMenuItemNew("B", "HLVN:B", nullptr, 1, 0, 0, nullptr, 1);
    HostAcroViewMenuAddItem(top, opener, 9999);
    HostAcroViewMenuAddItem(sub, a, 9999);
    // Index 0 puts B before A, which was appended.
    HostAcroViewMenuAddItem(sub, b, 0);
    const host::Menu* subMenu = host::menus().menu(sub);
    ASSERT_EQ(subMenu->items.size(), 2u);
    EXPECT_EQ(subMenu->items[0]->name, "HLVN:B");
    // The lookup searches the bar's menus and then goes down into submenus, so sub is found
    // through the opener item.
    EXPECT_EQ(HostAcroViewMenubarAcquireMenu(bar, "HLVN:Halvorn"), sub); // depth-first

    // Removing the opener also destroys its submenu and that submenu's items.
    HostAcroViewMenuItemRemove(opener);
    EXPECT_TRUE(host::menus().menu(top)->items.empty());
    EXPECT_EQ(HostAcroViewMenubarAcquireMenu(bar, "HLVN:Halvorn"), nullptr);
    // Both handles now belong to destroyed objects, so releasing them raises ObjectNoLongerExists.
    for (HostMenuItem gone : {opener, a}) {
        try {
            HostAcroViewMenuItemRelease(gone);
            ADD_FAILURE() << "no raise";
        } catch (const host::HostRaise& raise) {
            EXPECT_EQ(raise.code, host::ObjectNoLongerExists);
        }
    }
    // A handle the host never issued raises as well.
    EXPECT_THROW(HostAcroViewMenuRelease(reinterpret_cast<HostMenu>(0x1234)), host::HostRaise);
}

// Written by the execute callback and counted by the test.
int executed = 0;
// Returned by the compute-enabled callback at each choose or click.
HostBool enabled = 1;

TEST_F(MenusAndToolbars, ChoosingAnItemOrButtonRunsExecuteOnlyWhileEnabled) {
    executed = 0;
    // Adds the int behind data, so with step = 1 each run adds 1.
    const HostCallback execute = HostCoreCreateCallback(
        1, HostProcOf(+[](void* data) { executed += *static_cast<int*>(data); }));
    const HostCallback isEnabled =
        HostCoreCreateCallback(1, HostProcOf(+[](void*) -> HostBool { return enabled; }));
    // Static because its address is handed out as callback data and used later.
    static int step = 1;
    HostMenuItem item = HostAcroViewMenuItemNew("Do", "HLVN:Do", nullptr, 1, 0, 0, nullptr, 1);
    HostAcroViewMenuAddItem(HostAcroViewMenubarAcquireMenu(bar, "Tools"), item, 9999);
    HostAcroViewMenuItemSetExecuteProc(item, execute, &step);
    HostAcroViewMenuItemSetComputeEnabledProc(item, isEnabled, nullptr);
    HostToolButton button =
        HostAcroViewToolButtonNew(HostCoreAtomFromString("HLVN:Do"), nullptr, 1, 0);
    HostAcroViewToolButtonSetExecuteProc(button, execute, &step);
    HostAcroViewToolButtonSetComputeEnabledProc(button, isEnabled, nullptr);

    enabled = 1;
    // choose and click return whether execute ran.
    EXPECT_TRUE(host::menus().choose(host::menus().item(item)));
    EXPECT_TRUE(host::toolbars().click(host::toolbars().button(button)));
    enabled = 0;
    EXPECT_FALSE(host::menus().choose(host::menus().item(item)));
    EXPECT_FALSE(host::toolbars().click(host::toolbars().button(button)));
    // Two runs while enabled, at 1 each, make 2; the disabled calls add nothing.
    EXPECT_EQ(executed, 2);

    // A destroyed callback is an emulator error in strict mode; otherwise it is skipped: the
    // item counts as enabled, execute does not run.
    enabled = 1;
    // The item and the button both use this one callback.
    HostCoreDestroyCallback(execute);
    EXPECT_THROW(host::menus().choose(host::menus().item(item)), host::EmulatorError);
    host::strictMode().setOn(false);
    EXPECT_TRUE(host::menus().choose(host::menus().item(item)));
    EXPECT_EQ(executed, 2);
}

TEST_F(MenusAndToolbars, ButtonsGoBeforeOrAfterAnAnchorAndCountEveryEntry) {
    HostToolBar main = HostAcroViewGetToolBar();
    HostToolButton end =
        HostAcroViewToolBarGetButtonByName(main, HostCoreAtomFromString("endToolsGroup"));
    ASSERT_NE(end, nullptr);
    // Kept so that the counts can be checked relative to the default buttons.
    const int32_t before = HostAcroViewToolBarGetButtonCount(main);
    HostToolButton mine =
        HostAcroViewToolButtonNew(HostCoreAtomFromString("ADBE:Mine"), nullptr, 1, 0);
    HostToolButton separator =
        HostAcroViewToolButtonNew(HostCoreAtomFromString("ADBE:Sep"), nullptr, 1, 1);
    // With 1, mine goes before the anchor end; with 0 below, separator goes after it.
    HostAcroViewToolBarAddButton(main, mine, 1, end);
    HostAcroViewToolBarAddButton(main, separator, 0, end);
    // With no anchor, the entry is appended at the end of the bar.
    HostAcroViewToolBarAddButton(main, separator, 0, nullptr); // added twice: two entries
    const auto& entries = host::toolbars().toolBar(main)->entries;
    // Every entry counts: mine once and separator twice makes 3.
    ASSERT_EQ(HostAcroViewToolBarGetButtonCount(main), before + 3);
    const auto at = std::find(entries.begin(), entries.end(), host::toolbars().button(end));
    EXPECT_EQ(*(at - 1), host::toolbars().button(mine));
    EXPECT_EQ(*(at + 1), host::toolbars().button(separator));
    EXPECT_EQ(entries.back(), host::toolbars().button(separator));

    // Removing separator takes out both of its entries: before+3 becomes before+1.
    HostAcroViewToolButtonRemove(separator);
    EXPECT_EQ(HostAcroViewToolBarGetButtonCount(main), before + 1);
    HostAcroViewToolButtonDestroy(mine);
    EXPECT_EQ(HostAcroViewToolBarGetButtonCount(main), before);
    // A destroyed button raises on any later call.
    EXPECT_THROW(HostAcroViewToolButtonSetHelpText(mine, "x"), host::HostRaise);
    // A null toolbar counts 0, and an unknown toolbar name gives null.
    EXPECT_EQ(HostAcroViewToolBarGetButtonCount(nullptr), 0);
    EXPECT_EQ(HostAcroViewGetToolBarByName("Halvorn Dovrane"), nullptr);
}

} // namespace

namespace {

// What each plug-in does at init: find the shared top menu by name, create it only when
// missing, and hang its own submenu in it.
void hangSubmenu(uint32_t extension, const char* submenuName) {
    HostMenubar bar = HostAcroViewGetMenubar();
    // The first caller finds nothing and creates the menu; a later caller reuses it.
    HostMenu shared = HostAcroViewMenubarAcquireMenu(bar, "HLVN:Halvorn Plug-Ins");
    if (shared == nullptr) {
        // The menu is created under the calling extension, which stays its owner; the test below
        // sees extensionId 1.
        shared = HostAcroViewMenuNew("Halvorn Plug-Ins", "HLVN:Halvorn Plug-Ins", extension);
        HostMenu help = HostAcroViewMenubarAcquireMenu(bar, "Help");
        // Placed just before Help, as in the earlier test.
        HostAcroViewMenubarAddMenu(bar, shared, HostAcroViewMenubarGetMenuIndex(bar, help));
        // Releases only the reference acquired by the lookup; Help stays on the bar.
        HostAcroViewMenuRelease(help);
    }
    HostMenu submenu = HostAcroViewMenuNew(submenuName, submenuName, extension);
    HostMenuItem item =
        HostAcroViewMenuItemNew(submenuName, submenuName, submenu, 1, 0, 0, nullptr, extension);
    // Index 9999 appends, so each plug-in's opener follows the ones before it.
    HostAcroViewMenuAddItem(shared, item, 9999);
    // These releases drop the caller's references; the menus stay reachable through the bar, and
    // the test finds "Kelvost:Halvorn" afterwards.
    HostAcroViewMenuItemRelease(item);
    HostAcroViewMenuRelease(submenu);
    HostAcroViewMenuRelease(shared);
}

TEST_F(MenusAndToolbars, TwoPlugInsShareOneTopMenuFoundByName) {
    hangSubmenu(1, "HLVN:Halvorn");
    hangSubmenu(2, "Kelvost:Halvorn");
    int shared = 0;
    for (const host::Menu* menu : host::menus().bar())
        shared += menu->name == "HLVN:Halvorn Plug-Ins" ? 1 : 0;
    // The second call found the shared menu by name, so the bar holds it only once.
    EXPECT_EQ(shared, 1);
    HostMenu top = HostAcroViewMenubarAcquireMenu(bar, "HLVN:Halvorn Plug-Ins");
    // One opener item from each extension.
    EXPECT_EQ(host::menus().menu(top)->items.size(), 2u);
    EXPECT_EQ(host::menus().menu(top)->extensionId, 1u);
    EXPECT_NE(HostAcroViewMenubarAcquireMenu(bar, "Kelvost:Halvorn"), nullptr);
}

} // namespace
