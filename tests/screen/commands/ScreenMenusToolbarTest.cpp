// Brevolt's submenu and toolbar as the operator sees them: items and buttons in order with
// their titles, when each is enabled or marked, showing and hiding the toolbar, and what
// unloading takes away.
#include "CommandsFixture.h"

#include "CObjectGroupList.h"
#include "ScreenAtoms.h"
#include "ScreenMenus.h"
#include "ScreenTools.h"

#include "core/Callbacks.h"
#include "core/Configuration.h"
#include "core/FaultInjection.h"
#include "core/Notifications.h"
#include "document/Document.h"
#include "document/Pages.h"
#include "view/Alerts.h"
#include "view/SelectionServers.h"
#include "view/Tools.h"

#include <functional>

namespace {

// One expected submenu row: its name, its title, its shortcut key and whether it has an icon.
struct ItemRow {
    const char* name; // "" for a separator
    const char* title;
    char shortcut;
    bool icon;
};

// Eight rows in submenu order. Each separator has an empty name, the title "-" and no shortcut.
const ItemRow kSubmenu[] = {
    {"Kelvost:ViewToolbar", "View Screen Toolbar", '1', false},
    {"Kelvost:HideToolbar", "Hide Screen Toolbar", '2', false},
    {"", "-", 0, false},
    {"Kelvost:Settings", "New Object or Group Setting", '3', true},
    {"Kelvost:Manager", "Screen Manager", '4', true},
    {"Kelvost:Preference", "Preference", '5', true},
    {"", "-", 0, false},
    {"Kelvost:About", "About Screen", '6', false},
};

struct ButtonRow {
    const char* name;
    const char* tooltip; // "" for the separator
};

// Seven entries in toolbar order. The only separator is the one with an empty tooltip.
const ButtonRow kButtons[] = {
    {"HLVN:XPointerTool", "Select Object"},
    {"HLVN:XRectZoneTool", "Select Rectangle Area"},
    {"HLVN:ToolSeparator", ""},
    {"HLVN:KelvostAddToGroup", "Add to Group"},
    {"HLVN:KelvostSettings", "New Object or Group Setting"},
    {"HLVN:KelvostManager", "Screen Manager"},
    {"HLVN:KelvostPreference", "Preference"},
};

// The plug-in's top menu must stand directly before Help and hold a single item, whose submenu
// carries the eight commands in order.
TEST_F(CommandsTest, TheSubmenuHangsInItsOwnTopMenuBeforeHelp) {
    const auto& bar = host::menus().bar();
    host::Menu* top = host::menus().find("HLVN:Halvorn Plug-Ins");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->title, "Halvorn PlugIns");
    const int index = host::menus().indexOnBar(top);
    ASSERT_GE(index, 0);
    EXPECT_EQ(bar.at(index + 1)->name, "Help");
    ASSERT_EQ(top->items.size(), 1u);
    EXPECT_EQ(top->items[0]->title, "Dovrane");
    EXPECT_EQ(top->items[0]->name, "HLVN:HalvornKelvost");

    host::Menu* submenu = top->items[0]->submenu;
    ASSERT_NE(submenu, nullptr);
    ASSERT_EQ(submenu->items.size(), std::size(kSubmenu));
    for (size_t i = 0; i < std::size(kSubmenu); ++i) {
        const host::MenuItem& it = *submenu->items[i];
        EXPECT_EQ(it.name, kSubmenu[i].name) << i;
        EXPECT_EQ(it.title, kSubmenu[i].title) << i;
        EXPECT_EQ(it.shortcut, kSubmenu[i].shortcut) << i;
        EXPECT_EQ(it.icon != nullptr, kSubmenu[i].icon) << i;
        if (!it.isSeparator()) {
            // Every item that is not a separator has the same modifier mask 6 with its shortcut.
            // Separators are not checked.
            EXPECT_EQ(it.modifiers, 6u) << i;
        }
    }
}

// A found top menu is reused only when its title matches exactly. With the exact title, no menu is
// added and the found menu gets one item. With "Halvorn Plug-Ins, Other", one menu is added and
// the found menu stays empty.
TEST_F(CommandsTest, AFoundTopMenuIsUsedOnlyWhenItsTitleIsTheSharedOne) {
    struct Case {
        const char* title;
        size_t menusAdded;
    };
    for (const Case& c : {Case{"Halvorn Plug-Ins", 0}, Case{"Halvorn Plug-Ins, Other", 1}}) {
        host::menus().reset();
        for (HostMenuItem& kept : g_ScreenMenuItems)
            kept = nullptr; // gone with the old bar
        HostMenu found = HostAcroViewMenuNew(c.title, "HLVN:Halvorn Plug-Ins", 0);
        HostAcroViewMenubarAddMenu(HostAcroViewGetMenubar(), found, -1);
        // The bar's size is taken after the found menu is added, so the difference counts only
        // menus that AddScreenMenus made.
        const size_t before = host::menus().bar().size();
        AddScreenMenus();
        const auto& bar = host::menus().bar();
        EXPECT_EQ(bar.size(), before + c.menusAdded) << c.title;
        host::Menu* foreign = host::menus().menu(found);
        EXPECT_EQ(foreign->items.size(), c.menusAdded == 0 ? 1u : 0u) << c.title;
        // A menu made for the plug-in stands right before "Help".
        const int help = host::menus().indexOnBar(host::menus().find("Help"));
        if (c.menusAdded == 1) {
            EXPECT_EQ(bar.at(help - 1)->title, "Halvorn PlugIns");
        }
        // Released in each case, after the checks that read it.
        HostAcroViewMenuRelease(found);
    }
}

// When the submenu cannot be made, the top menu still stands, empty, and no submenu item exists.
// With no menu bar at all, AddScreenMenus returns without any alert.
TEST_F(CommandsTest, AHostErrorOrAMissingMenuBarLeavesTheMenusWithoutAMessage) {
    host::menus().reset();
    for (HostMenuItem& kept : g_ScreenMenuItems)
        kept = nullptr;
    host::faults().raiseAt("HostAcroViewMenuNewWithText", 2, 1); // the submenu
    AddScreenMenus();
    host::Menu* top = host::menus().find("HLVN:Halvorn Plug-Ins");
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->items.empty());
    EXPECT_EQ(host::menus().find("HLVN:HalvornKelvost"), nullptr);

    host::menus().reset();
    // The menu bar is restored afterwards so that TearDown and later tests have one.
    host::menus().setMenubarPresent(false);
    AddScreenMenus();
    EXPECT_TRUE(host::alerts().log().empty());
    host::menus().setMenubarPresent(true);
}

TEST_F(CommandsTest, TheToolbarHoldsItsSevenButtonsInOrder) {
    ASSERT_NE(toolbar(), nullptr);
    const auto& entries = toolbar()->entries;
    ASSERT_EQ(entries.size(), std::size(kButtons));
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        EXPECT_STREQ(HostCoreAtomToString(entries[i]->name), kButtons[i].name);
        // A separator is recognized by its empty tooltip, and it must carry no bitmap.
        const bool separator = *kButtons[i].tooltip == '\0';
        EXPECT_EQ(entries[i]->separator, separator) << i;
        EXPECT_EQ(entries[i]->helpText, kButtons[i].tooltip);
        EXPECT_EQ(entries[i]->bitmap != nullptr, !separator) << i;
    }
}

class NoEditCommandsTest : public CommandsTest {
protected:
    // Set before the plug-in loads, so loading already sees CanEdit as 0.
    void beforeLoad() override { host::configuration().set("CanEdit", 0); }
};

TEST_F(NoEditCommandsTest, WithoutEditingThereAreNoButtonsButTheMenusStand) {
    // Either no toolbar at all or a toolbar with no entries passes.
    EXPECT_TRUE(toolbar() == nullptr || toolbar()->entries.empty());
    ASSERT_NE(item("Kelvost:ViewToolbar"), nullptr);
    // Asked of no toolbar, the items say the toolbar shows nothing.
    EXPECT_TRUE(host::menus().isEnabled(item("Kelvost:ViewToolbar")));
    EXPECT_FALSE(host::menus().isMarked(item("Kelvost:ViewToolbar")));
    EXPECT_FALSE(host::menus().isEnabled(item("Kelvost:HideToolbar")));
}

TEST_F(CommandsTest, HidingAndShowingTheToolbarSwapsTheItemsStates) {
    struct Step {
        const char* choose;
        size_t entries;
    };
    // Hide leaves 0 entries, View brings back all 7, and Hide leaves 0 again. While hidden, View
    // is enabled and Hide is marked; once shown, the two swap.
    for (const Step& s : {Step{"Kelvost:HideToolbar", 0}, Step{"Kelvost:ViewToolbar", 7},
                          Step{"Kelvost:HideToolbar", 0}}) {
        EXPECT_TRUE(host::menus().choose(item(s.choose))) << s.choose;
        EXPECT_EQ(toolbar()->entries.size(), s.entries) << s.choose;
        const bool shown = s.entries != 0;
        EXPECT_EQ(host::menus().isEnabled(item("Kelvost:ViewToolbar")), !shown);
        EXPECT_EQ(host::menus().isMarked(item("Kelvost:ViewToolbar")), shown);
        EXPECT_EQ(host::menus().isEnabled(item("Kelvost:HideToolbar")), shown);
        EXPECT_EQ(host::menus().isMarked(item("Kelvost:HideToolbar")), !shown);
        // A disabled item does nothing.
        EXPECT_FALSE(host::menus().choose(item(s.choose)));
    }
    // Shown once more to check that the buttons come back in their first order.
    host::menus().choose(item("Kelvost:ViewToolbar"));
    for (size_t i = 0; i < std::size(kButtons); ++i)
        EXPECT_STREQ(HostCoreAtomToString(toolbar()->entries[i]->name), kButtons[i].name);
}

// Which commands the operator can use in each document state.
TEST_F(CommandsTest, CommandsAreEnabledByTheDocumentsState) {
    // Each flag covers a group of commands: page for Manager and Preference, picks for Settings,
    // group for Add to Group, tools for both tool buttons and about for About.
    struct Case {
        const char* state;
        std::function<void()> make;
        bool page, picks, group, tools, about;
    };
    const auto open = [this] { return &host::docViews().open(textPdf(1)); };
    const auto picked = [=] {
        host::DocView* view = open();
        pickFirstElement(view->handle());
        return view;
    };
    // Only a page the host refuses turns every command off, About included. Clearing permission
    // bit 8 leaves the page commands and About on but turns the tools off.
    const Case cases[] = {
        {"no document", [] {}, false, false, false, false, true},
        {"nothing picked", [=] { open(); }, true, false, false, true, true},
        {"picks", [=] { picked(); }, true, true, false, true, true},
        {"picks and a group", [=] { addEntry(picked()->handle(), "Group1", 1); }, true, true, true,
         true, true},
        {"only an object entry", [=] { addEntry(picked()->handle(), "Object1", 0); }, true, true,
         false, true, true},
        {"a page the host refuses", [=] { picked()->document().pages().at(0).checkResult = 1; },
         false, false, false, false, false},
        {"no permission bit 8", [=] { open()->document().setPermissions(~8u); }, true, false, false,
         false, true},
    };
    for (const Case& c : cases) {
        // Every case starts with no document open.
        host::docViews().closeAll();
        c.make();
        const auto menuOn = [](const char* name) {
            return host::menus().isEnabled(host::menus().findItem(name));
        };
        const auto buttonOn = [this](const char* name) {
            return host::toolbars().isEnabled(button(name));
        };
        EXPECT_EQ(menuOn("Kelvost:Manager"), c.page) << c.state;
        EXPECT_EQ(menuOn("Kelvost:Preference"), c.page) << c.state;
        EXPECT_EQ(buttonOn("HLVN:KelvostManager"), c.page) << c.state;
        EXPECT_EQ(menuOn("Kelvost:Settings"), c.picks) << c.state;
        EXPECT_EQ(buttonOn("HLVN:KelvostSettings"), c.picks) << c.state;
        EXPECT_EQ(buttonOn("HLVN:KelvostAddToGroup"), c.group) << c.state;
        EXPECT_EQ(buttonOn("HLVN:XPointerTool"), c.tools) << c.state;
        EXPECT_EQ(buttonOn("HLVN:XRectZoneTool"), c.tools) << c.state;
        EXPECT_EQ(menuOn("Kelvost:About"), c.about) << c.state;
    }
}

TEST_F(CommandsTest, UnloadingTakesTheCommandsAwayButLeavesToolsAndServer) {
    // Both callbacks are read before shutdown so they can be checked afterwards: click is
    // destroyed and getType is not.
    const HostCallback getType = g_ScreenPointerTool.getType;
    const HostCallback click = g_ScreenPointerTool.click;
    ASSERT_NE(click, nullptr);
    // One notification of kind 0 is registered while the plug-in is loaded, and none remains after
    // shutdown.
    EXPECT_EQ(host::notifications().count(0), 1u);
    loader_.shutdown();
    EXPECT_EQ(host::notifications().count(0), 0u);
    ASSERT_NE(toolbar(), nullptr);
    // The toolbar stays, but without entries.
    EXPECT_TRUE(toolbar()->entries.empty());
    for (const ItemRow& row : kSubmenu)
        if (*row.name != '\0') {
            EXPECT_EQ(item(row.name), nullptr) << row.name;
        }
    // The top menu and the item holding the submenu remain, while every named command item is
    // gone.
    ASSERT_NE(host::menus().find("HLVN:HalvornKelvost"), nullptr);
    EXPECT_NE(host::menus().find("HLVN:Halvorn Plug-Ins"), nullptr);
    // The tools and the selection server stay registered under the same atoms after unloading.
    EXPECT_EQ(host::tools().byType(g_ScreenAtoms.pointerTool), &g_ScreenPointerTool);
    EXPECT_EQ(host::tools().byType(g_ScreenAtoms.rectZoneTool), &g_ScreenRectTool);
    EXPECT_NE(host::selectionServers().byType(g_ScreenAtoms.selectionType), nullptr);
    EXPECT_TRUE(host::callbacks().isDestroyed(click));
    EXPECT_FALSE(host::callbacks().isDestroyed(getType));
}

} // namespace
