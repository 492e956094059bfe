// Where Tarnwick's menus and toolbars stand after load, how the host's answers change what is
// built, and what unload takes back.
#include "TrapUiFixture.h"

#include "TrapAtoms.h"
#include "TrapPreferences.h"

#include "core/Callbacks.h"
#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/FaultInjection.h"
#include "core/TextObjects.h"
#include "view/Alerts.h"
#include "view/Tools.h"

#include <map>
#include <string>

namespace {

// The submenu as layoutOf renders it: two spaces of indent per nesting level and "-" for a
// separator.
const std::vector<std::string> kTrapMenuLayout = {
    "HLVN:Area Tools \"Area Tools\"",
    "  HLVN:Pointer \"Pointer\" 8+4 icon",
    "  HLVN:Rectangular Zone \"Rectangular Zone\" 9+4 icon",
    "-",
    "HLVN:Arrange \"Arrange\"",
    "  HLVN:Bring Forward \"Bring Forward\" U+7 icon",
    "  HLVN:Send Backward \"Send Backward\" D+7 icon",
    "-",
    "HLVN:View \"View\"",
    "  HLVN:Zones \"Zones\" 1+4 icon",
    "  HLVN:Global Trap Zones \"Global Trap Zones\" 2+4 icon",
    "  HLVN:Zones Fill \"Zones Fill\" 3+4 icon",
    "  -",
    "  HLVN:Traps \"Traps\" 4+4 icon",
    "  HLVN:Trap Highlights \"Trap Highlights\" 5+4 icon",
    "  -",
    "  HLVN:All \"All\" 6+4 icon",
    "  HLVN:None \"None\" 7+4 icon",
    "-",
    "HLVN:Ink Settings \"Ink Settings\" icon",
    "HLVN:Trap Settings \"Trap Settings\" icon",
    "HLVN:Trap Spotting Zones \"Trap Spotting Zones\" icon",
    "-",
    "HLVN:Trap Preferences \"Trap Preferences\"",
    "-",
    "HLVN:About Halvorn Trap Spotting \"About Halvorn Trap Plug in\"",
};

// Every item the plug-in adds, and the two toolbars, gone after unload.
void ExpectNothingLeft() {
    // The plug-in's own submenu item is looked up by name, the same one
    // TheSubmenuStandsInTheSharedMenuBeforeHelp finds in the shared menu.
    EXPECT_EQ(host::menus().findItem("HLVN:Halvorn"), nullptr);
    for (const char* name : {"HLVN:Pointer", "HLVN:View", "HLVN:None", "HLVN:Trap Preferences",
                             "HLVN:About Halvorn Trap Spotting"})
        EXPECT_EQ(host::menus().findItem(name), nullptr) << name;
    // rfind with position 0 finds the prefix only at the start, so a result other than 0 means the
    // button name does not begin with HLVN:.
    for (const host::ToolBar* bar : host::toolbars().all())
        for (const host::ToolButton* b : bar->entries)
            EXPECT_NE(std::string(HostCoreAtomToString(b->name)).rfind("HLVN:", 0), 0u)
                << bar->name;
}

using TrapMenus = TrapUiTest;

TEST_F(TrapMenus, TheSubmenuStandsInTheSharedMenuBeforeHelp) {
    host::Menu* shared = pluginsMenu();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->title, "Halvorn Plug-Ins");
    const std::vector<host::Menu*>& bar = host::menus().bar();
    const int at = host::menus().indexOnBar(shared);
    ASSERT_GE(at, 0);
    // Checked before indexing bar[at + 1], so a shared menu standing last on the bar fails here
    // instead of reading past the end.
    ASSERT_LT(at + 1, static_cast<int>(bar.size()));
    EXPECT_EQ(bar[at + 1]->name, "Help");

    // The shared menu holds only the plug-in's submenu item when no other plug-in added one.
    ASSERT_EQ(shared->items.size(), 1u);
    const host::MenuItem* trap = shared->items.front();
    EXPECT_EQ(trap->name, "HLVN:Halvorn");
    EXPECT_EQ(trap->title, "Stelvar Trap");
    ASSERT_NE(trap->submenu, nullptr);
    EXPECT_EQ(layoutOf(trap->submenu), kTrapMenuLayout);
    // The texts handed over for the titles were all given back.
    EXPECT_EQ(host::textObjects().liveCount(), 0u);
}

TEST_F(TrapMenus, TheTwoToolbarsHoldTheirButtonsInOrder) {
    ASSERT_NE(toolBar(kViewPanel), nullptr);
    EXPECT_EQ(entriesOf(toolBar(kViewPanel)),
              (std::vector<std::string>{"HLVN:Zones \"View Zones\" icon",
                                        "HLVN:View Global Zones \"View Global Trap Zones\" icon",
                                        "HLVN:View Zones Fill \"View Zones Fill\" icon",
                                        "HLVN:View Traps \"View Traps\" icon",
                                        "HLVN:View Trap Highlights \"View Trap Highlights\" icon",
                                        "HLVN:View All \"View All\" icon",
                                        "HLVN:View None \"View None\" icon"}));
    const host::ToolBar* spotting = toolBar(kSpotting);
    ASSERT_NE(spotting, nullptr);
    EXPECT_EQ(entriesOf(spotting),
              (std::vector<std::string>{"HLVN:PointerTool \"Pointer\" icon",
                                        "HLVN:RectZoneTool \"Rectangular Zone\" icon", "separator",
                                        "HLVN:Bring Forward \"Bring Forward\" icon",
                                        "HLVN:Send Backward \"Send Backward\" icon", "separator",
                                        "HLVN:Trap Zones \"Trap Spotting Zones\" icon",
                                        "HLVN:Ink Settings \"Ink Settings\" icon",
                                        "HLVN:Trap Settings \"Trap Settings\" icon"}));
    // One separator button stands in both places.
    EXPECT_EQ(spotting->entries[2], spotting->entries[5]);
}

TEST_F(TrapMenus, UnloadTakesBackEveryItemAndButtonButNotTheSharedMenuOrTheTools) {
    // Unload removes every item and button, yet the shared menu stays, now empty, and both tools
    // stay registered.
    loader_.shutdown();
    ExpectNothingLeft();
    ASSERT_NE(pluginsMenu(), nullptr);
    EXPECT_TRUE(pluginsMenu()->items.empty());
    EXPECT_EQ(host::tools().byType(g_TrapAtoms.pointerTool), &g_PointerTool);
    EXPECT_EQ(host::tools().byType(g_TrapAtoms.rectZoneTool), &g_RectZoneTool);
    EXPECT_TRUE(host::alerts().log().empty());
}

TEST_F(TrapMenus, EachProcedureHasOneCallbackAndUnloadDestroysThemAndTheMenuBitmaps) {
    // Keyed by the procedure a callback wraps; try_emplace keeps the first callback seen, so a
    // second, different callback for the same procedure fails the check.
    std::map<HostCallback, HostCallback> callbackOf; // procedure -> its callback
    std::vector<HBITMAP> icons;
    auto note = [&](const host::Procedure& p) {
        // Items and buttons without a procedure for a slot are skipped.
        if (!p)
            return;
        ASSERT_TRUE(host::callbacks().isCallback(p.proc));
        auto [at, added] = callbackOf.try_emplace(host::callbacks().target(p.proc), p.proc);
        EXPECT_EQ(at->second, p.proc) << "two callbacks for one procedure";
    };
    for (const char* name :
         {"HLVN:Pointer", "HLVN:Bring Forward", "HLVN:Zones", "HLVN:All", "HLVN:Trap Settings",
          "HLVN:Trap Preferences", "HLVN:About Halvorn Trap Spotting"}) {
        const host::MenuItem* i = item(name);
        ASSERT_NE(i, nullptr) << name;
        for (const host::Procedure* p : {&i->execute, &i->computeEnabled, &i->computeMarked})
            note(*p);
        icons.push_back(i->icon);
    }
    for (const char* bar : {kViewPanel, kSpotting})
        for (const host::ToolButton* b : toolBar(bar)->entries)
            for (const host::Procedure* p : {&b->execute, &b->computeEnabled, &b->computeMarked})
                note(*p);
    // Zones, All and the tools share the test that a document may be edited.
    EXPECT_EQ(item("HLVN:Zones")->computeEnabled.proc, item("HLVN:All")->computeEnabled.proc);
    EXPECT_EQ(item("HLVN:Zones")->computeEnabled.proc,
              button(kSpotting, "HLVN:PointerTool")->computeEnabled.proc);
    ASSERT_NE(icons.front(), nullptr);
    BITMAP info{};
    // A nonzero answer from GetObjectA shows the icon is a live bitmap; after unload 0 shows it
    // was deleted.
    EXPECT_NE(GetObjectA(icons.front(), sizeof info, &info), 0);

    loader_.shutdown();
    for (const auto& [proc, callback] : callbackOf)
        EXPECT_TRUE(host::callbacks().isDestroyed(callback));
    // Items without an icon have a null bitmap and are skipped.
    for (HBITMAP icon : icons) {
        if (icon != nullptr) {
            EXPECT_EQ(GetObjectA(icon, sizeof info, &info), 0);
        }
    }
}

class TrapMenusWithoutEditing : public TrapUiTest {
    // beforeLoad runs before the plug-in loads, so turning off CanEdit here shapes what the load
    // builds.
    void beforeLoad() override {
        TrapUiTest::beforeLoad();
        host::configuration().set("CanEdit", 0);
    }
};

TEST_F(TrapMenusWithoutEditing, MenusAreBuiltAndNoToolbar) {
    EXPECT_EQ(toolBar(kViewPanel), nullptr);
    EXPECT_EQ(toolBar(kSpotting), nullptr);
    ASSERT_NE(item("HLVN:Halvorn"), nullptr);
    EXPECT_EQ(layoutOf(item("HLVN:Halvorn")->submenu), kTrapMenuLayout);
    // The commands work from the menu alone.
    const int16_t zones = g_ShowParamSet.bShowZones;
    // Choosing Zones from the menu flips the zones flag even with no toolbar.
    EXPECT_TRUE(host::menus().choose(item("HLVN:Zones")));
    EXPECT_NE(g_ShowParamSet.bShowZones, zones);
    EXPECT_TRUE(host::menus().choose(item("HLVN:Pointer")));
    EXPECT_EQ(host::tools().active(), &g_PointerTool);
}

class TrapMenusWithoutMenubar : public TrapUiTest {
    void beforeLoad() override {
        TrapUiTest::beforeLoad();
        // With no menu bar the load builds no shared menu and no submenu, but still builds both
        // toolbars.
        host::menus().setMenubarPresent(false);
    }
};

TEST_F(TrapMenusWithoutMenubar, NoMenuIsBuiltAndTheToolbarsAre) {
    EXPECT_EQ(pluginsMenu(), nullptr);
    EXPECT_EQ(item("HLVN:Halvorn"), nullptr);
    ASSERT_NE(toolBar(kSpotting), nullptr);
    // All nine entries, both separators included, are still present.
    EXPECT_EQ(toolBar(kSpotting)->entries.size(), 9u);
}

// Another plug-in came first and made the shared menu with a title of its own.
class TrapMenusAfterAnotherPlugin : public TrapUiTest {
    void beforeLoad() override {
        TrapUiTest::beforeLoad();
        // The shared menu is made under the name the plug-in looks for but with a different title,
        // placed at bar position 2.
        host::Menu* other = host::menus().newMenu("Others", "HLVN:Halvorn Plug-Ins", 1);
        host::menus().addToBar(other, 2);
        host::menus().addItem(
            other, host::menus().newItem("Theirs", "HLVN:Theirs", nullptr, 1, 0, 0, nullptr, 1), 0);
    }
};

TEST_F(TrapMenusAfterAnotherPlugin, TheSharedMenuIsUsedAsFound) {
    host::Menu* shared = pluginsMenu();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->title, "Others");
    EXPECT_EQ(host::menus().indexOnBar(shared), 2);
    int sharedMenus = 0;
    for (const host::Menu* m : host::menus().bar())
        sharedMenus += m->name == "HLVN:Halvorn Plug-Ins";
    EXPECT_EQ(sharedMenus, 1);
    // The plug-in appends its submenu after the other plug-in's item and makes no second shared
    // menu.
    ASSERT_EQ(shared->items.size(), 2u);
    EXPECT_EQ(shared->items[1]->name, "HLVN:Halvorn");

    loader_.shutdown();
    // Unload removes only the plug-in's own item; the other plug-in's item and the shared menu
    // remain.
    ASSERT_EQ(shared->items.size(), 1u);
    EXPECT_EQ(shared->items[0]->name, "HLVN:Theirs");
}

// The host raises at the n-th item made while the menus are built: the rest is abandoned
// without a message, and unload still takes back whatever was made.
class TrapMenusRaising : public TrapUiTest, public ::testing::WithParamInterface<int> {
    void beforeLoad() override {
        TrapUiTest::beforeLoad();
        // The host raises BadParameter at the GetParam()-th call made to create a menu item, while
        // the load is running.
        host::faults().raiseAt("HostAcroViewMenuItemNewWithText", GetParam(), host::BadParameter);
    }
};

TEST_P(TrapMenusRaising, AbandonsTheRestSilentlyAndUnloadsCleanly) {
    // The raise is swallowed: no alert, the toolbar still built, and the shared menu left without
    // the plug-in's item.
    EXPECT_TRUE(host::alerts().log().empty());
    EXPECT_NE(toolBar(kSpotting), nullptr);
    ASSERT_NE(pluginsMenu(), nullptr);
    EXPECT_TRUE(pluginsMenu()->items.empty());
    // No title text is left live even though building stopped partway.
    EXPECT_EQ(host::textObjects().liveCount(), 0u);

    loader_.shutdown();
    EXPECT_TRUE(host::alerts().log().empty());
    ExpectNothingLeft();
}

// The item of the submenu itself; one inside a nested menu; one in the submenu's own list.
INSTANTIATE_TEST_SUITE_P(AtItem, TrapMenusRaising, ::testing::Values(1, 4, 7, 20),
                         [](const auto& info) { return "Item" + std::to_string(info.param); });

} // namespace
