// Brevolt's commands from the menus, the toolbar and the tools' popup: the gate of splash,
// server and scan before the tools, Manager and Preference; the about box; the dialogs each
// command reaches.
#include "CommandsFixture.h"

#include "CAboutKelvostDlg.h"
#include "CAddToGoupDlg.h"
#include "CKelvostManagerDlg.h"
#include "CKelvostPreferenceDlg.h"
#include "CObjectOrGroupDlg.h"
#include "CObjectsAttributeDlg.h"
#include "DocumentScan.h"

#include "ScreenTools.h"

#include "view/Input.h"
#include "view/OperatorAnswers.h"
#include "view/PageView.h"

#include <algorithm>
#include <functional>

namespace {

TEST_F(CommandsTest, TheFirstGatedCommandShowsTheSplashConnectsAndScansEachDocumentOnce) {
    struct Step {
        const char* what;
        int document; // the document in front
        std::function<void()> act;
        std::vector<std::string> steps; // the steps this command reached
        const char* tool;               // the active tool afterwards
    };
    const auto pointer = [this] { host::toolbars().click(button("HLVN:XPointerTool")); };
    const auto rect = [this] { host::toolbars().click(button("HLVN:XRectZoneTool")); };
    const auto manager = [this] { host::menus().choose(item("Kelvost:Manager")); };
    const auto preference = [this] { host::toolbars().click(button("HLVN:KelvostPreference")); };
    const Step steps[] = {
        {"pointer first", 0, pointer, {kAbout, kScan}, "HLVN:XPointerTool"},
        {"rectangle", 0, rect, {}, "HLVN:XRectZoneTool"},
        {"manager", 0, manager, {kManager}, "HLVN:XRectZoneTool"},
        {"manager on a second document", 1, manager, {kScan, kManager}, "HLVN:XRectZoneTool"},
        {"preference", 1, preference, {kPreference}, "HLVN:XRectZoneTool"},
        {"pointer on the first again", 0, pointer, {}, "HLVN:XPointerTool"},
    };
    installServer(1);
    fillSeams();
    host::DocView* views[] = {&host::docViews().open(textPdf(1, "a.pdf")),
                              &host::docViews().open(textPdf(1, "b.pdf"))};
    for (const Step& s : steps) {
        host::docViews().activate(*views[s.document]);
        g_SeamCalls.clear();
        s.act();
        EXPECT_EQ(stepsTaken(), s.steps) << s.what;
        for (const SeamCall& call : g_SeamCalls) {
            if (call.step == kAbout) {
                EXPECT_FALSE(call.splashShown) << "the splash closes itself";
            } else {
                EXPECT_EQ(call.view, views[s.document]->handle()) << s.what;
            }
        }
        EXPECT_EQ(activeTool(), s.tool) << s.what;
        for (const char* tool : {"HLVN:XPointerTool", "HLVN:XRectZoneTool"})
            EXPECT_EQ(host::toolbars().isMarked(button(tool)), std::string(tool) == s.tool)
                << s.what;
        EXPECT_EQ(serverStarts(), 1u) << s.what;
    }
    EXPECT_TRUE(g_bSplashShown);
    for (host::DocView* view : views)
        EXPECT_EQ(FindScreenDocData(view->handle())->bScanned, 1);
}

TEST_F(CommandsTest, AnUnreachableServerEndsEveryGatedCommandAndIsTriedAgain) {
    installServer(-1);
    fillSeams();
    host::DocView& view = host::docViews().open(textPdf(1));
    const char* buttons[] = {"HLVN:XPointerTool", "HLVN:XRectZoneTool", "HLVN:KelvostManager",
                             "HLVN:KelvostPreference"};
    size_t starts = 0;
    for (const char* name : buttons) {
        expectConnectFailure();
        win32::clearMessageBoxLog();
        host::toolbars().click(button(name));
        EXPECT_EQ(serverStarts(), ++starts) << name;
        ASSERT_EQ(win32::messageBoxLog().size(), 1u) << name;
        EXPECT_EQ(win32::messageBoxLog()[0].buttons,
                  (std::vector<std::pair<int, std::string>>{{IDOK, "&OK"}}));
        EXPECT_EQ(activeTool(), "Hand") << name;
    }
    EXPECT_EQ(stepsTaken(), std::vector<std::string>{kAbout}); // the splash, once
    EXPECT_FALSE(g_bServerConnected);
    EXPECT_EQ(FindScreenDocData(view.handle())->bScanned, 0);
}

TEST_F(CommandsTest, StepsNotProvidedAreLeftOutAndLeaveTheirFlagsClear) {
    // Init provides the scan, the about box, the preferences, the manager, the add-to-group
    // dialog and the object dialogs; take them away again.
    EXPECT_EQ(g_pfnScanDocumentScreens, &ScanDocumentScreens);
    EXPECT_EQ(g_pfnShowAboutKelvostDlg, &ShowAboutKelvostDlg);
    EXPECT_EQ(g_pfnShowKelvostPreferenceDlg, &ShowKelvostPreferenceDlg);
    EXPECT_EQ(g_pfnShowObjectOrGroupDlg, &ShowObjectOrGroupDlg);
    EXPECT_EQ(g_pfnShowObjectsAttributeDlg, &ShowObjectsAttributeDlg);
    g_pfnScanDocumentScreens = nullptr;
    g_pfnShowAboutKelvostDlg = nullptr;
    g_pfnShowKelvostPreferenceDlg = nullptr;
    EXPECT_EQ(g_pfnShowKelvostManagerDlg, &ShowKelvostManagerDlg);
    EXPECT_EQ(g_pfnShowAddToGoupDlg, &ShowAddToGoupDlg);
    g_pfnShowKelvostManagerDlg = nullptr;
    g_pfnShowAddToGoupDlg = nullptr;
    g_pfnShowObjectOrGroupDlg = nullptr;
    g_pfnShowObjectsAttributeDlg = nullptr;
    installServer(1);
    host::DocView& view = host::docViews().open(textPdf(1));
    view.pageView().clearLog();
    host::toolbars().click(button("HLVN:XPointerTool"));
    EXPECT_EQ(activeTool(), "HLVN:XPointerTool");
    const auto& log = view.pageView().drawingLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const host::DrawingEntry& e) {
        return e.kind == host::DrawingEntry::PassBegin;
    })) << "every page view is repainted with the tool";
    EXPECT_TRUE(g_bServerConnected);
    EXPECT_FALSE(g_bSplashShown);                             // no splash was shown
    EXPECT_EQ(FindScreenDocData(view.handle())->bScanned, 0); // nor was the document scanned
    for (const char* name : {"Kelvost:Manager", "Kelvost:Preference", "Kelvost:About"})
        EXPECT_TRUE(host::menus().choose(item(name))) << name;
    EXPECT_TRUE(g_SeamCalls.empty());
}

TEST_F(CommandsTest, AboutStaysUntilClickedAndLeavesTheSplashToTheFirstGatedCommand) {
    installServer(1);
    fillSeams();
    host::docViews().open(textPdf(1));
    ASSERT_TRUE(host::menus().choose(item("Kelvost:About")));
    ASSERT_EQ(g_SeamCalls.size(), 1u);
    EXPECT_TRUE(g_SeamCalls[0].splashShown) << "the about box must not close itself";
    EXPECT_FALSE(g_bSplashShown);
    host::toolbars().click(button("HLVN:XRectZoneTool"));
    EXPECT_EQ(stepsTaken(), (std::vector<std::string>{kAbout, kAbout, kScan}));
    EXPECT_FALSE(g_SeamCalls[1].splashShown);
    host::menus().choose(item("Kelvost:About"));
    EXPECT_TRUE(g_SeamCalls.back().splashShown);
    EXPECT_TRUE(g_bSplashShown); // as it was found
}

TEST_F(CommandsTest, ObjectCommandsOpenTheirDialogsForTheActiveViewWithoutTheGate) {
    fillSeams();
    host::DocView& view = host::docViews().open(textPdf(1));
    pickFirstElement(view.handle());
    addEntry(view.handle(), "Group1", 1);
    ASSERT_TRUE(host::menus().choose(item("Kelvost:Settings")));
    ASSERT_TRUE(host::toolbars().click(button("HLVN:KelvostSettings")));
    ASSERT_TRUE(host::toolbars().click(button("HLVN:KelvostAddToGroup")));
    EXPECT_EQ(stepsTaken(),
              (std::vector<std::string>{kObjectOrGroup, kObjectOrGroup, kAddToGroup}));
    for (const SeamCall& call : g_SeamCalls)
        EXPECT_EQ(call.view, view.handle());
    EXPECT_EQ(serverStarts(), 0u);
}

TEST_F(CommandsTest, TheToolsPopupOffersTheObjectDialogsOnlyOverPicks) {
    struct Case {
        bool group;
        const char* chosen; // "" dismisses the popup
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {false, "HLVN:Kelvostitem1", {kObjectOrGroup}},
        {false, "HLVN:Kelvostitem2", {}}, // greyed without a group
        {true, "HLVN:Kelvostitem2", {kAddToGroup}},
        {false, "HLVN:Kelvostitem3", {kProperties}},
        {false, "", {}},
    };
    fillSeams();
    host::DocView& view = host::docViews().open(textPdf(1));
    ScreenDocData& data = *FindScreenDocData(view.handle());
    HostAcroViewSetActiveTool(&g_ScreenPointerTool, 1);
    host::input().rightClick(view.pageView(), 100, 100);
    EXPECT_TRUE(host::menus().popups().empty()) << "nothing picked: no popup";

    pickFirstElement(view.handle());
    for (const Case& c : cases) {
        data.pObjectList->RemoveAllEntries();
        if (c.group)
            addEntry(view.handle(), "Group1", 1);
        g_SeamCalls.clear();
        host::operatorAnswers().queue(
            *c.chosen ? host::OperatorAnswer::chosen(host::OperatorAnswer::Popup, c.chosen)
                      : host::OperatorAnswer::cancelled(host::OperatorAnswer::Popup));
        host::input().rightClick(view.pageView(), 100, 100);
        EXPECT_EQ(stepsTaken(), c.steps) << c.chosen;
        ASSERT_FALSE(host::menus().popups().empty());
        EXPECT_EQ(host::menus().popups().back().menu, "New Object or Group Setting");
    }
    HostAcroViewSetActiveTool(&g_ScreenRectTool, 1);
    host::operatorAnswers().queue(
        host::OperatorAnswer::chosen(host::OperatorAnswer::Popup, "Properties"));
    g_SeamCalls.clear();
    host::input().rightClick(view.pageView(), 100, 100);
    EXPECT_EQ(stepsTaken(), std::vector<std::string>{kProperties});
}

} // namespace
