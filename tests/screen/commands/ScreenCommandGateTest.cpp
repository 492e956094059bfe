// Brevolt's commands from the menus, the toolbar and the tools' popup: the gate of splash,
// server and scan before the tools, Manager and Preference; the about box; the dialogs each
// command opens, met and closed by the operator.
#include "CommandsFixture.h"

#include "OpenDialogChecks.h"

#include "HalftoneWriter.h"
#include "ScreenPageObjects.h"
#include "ScreenTools.h"

#include "core/FaultInjection.h"
#include "view/Alerts.h"

#include "view/Input.h"
#include "view/OperatorAnswers.h"
#include "view/PageView.h"

#include <algorithm>
#include <functional>

namespace {

// Six commands run in turn over two documents. The splash shows only with the first gated command,
// and the server starts once in all. A document is scanned the first time a gated command runs
// with it in front: the pointer on document 0, then the manager on document 1.
TEST_F(CommandsTest, TheFirstGatedCommandShowsTheSplashConnectsAndScansEachDocumentOnce) {
    struct Step {
        const char* what;
        int document; // the document in front
        std::function<void()> act;
        std::vector<const char*> dialogs; // the dialogs this command opened
        bool scans;                       // whether it scanned the document in front
        const char* tool;                 // the active tool afterwards
    };
    const auto pointer = [this] { host::toolbars().click(button("HLVN:XPointerTool")); };
    const auto rect = [this] { host::toolbars().click(button("HLVN:XRectZoneTool")); };
    const auto manager = [this] { host::menus().choose(item("Kelvost:Manager")); };
    const auto preference = [this] { host::toolbars().click(button("HLVN:KelvostPreference")); };
    // The manager and the preference leave the rectangle tool active, because only the two tool
    // buttons change the tool.
    const Step steps[] = {
        {"pointer first", 0, pointer, {kSplash}, true, "HLVN:XPointerTool"},
        {"rectangle", 0, rect, {}, false, "HLVN:XRectZoneTool"},
        {"manager", 0, manager, {kManager}, false, "HLVN:XRectZoneTool"},
        {"manager on a second document", 1, manager, {kManager}, true, "HLVN:XRectZoneTool"},
        {"preference", 1, preference, {kPreference}, false, "HLVN:XRectZoneTool"},
        {"pointer on the first again", 0, pointer, {}, false, "HLVN:XPointerTool"},
    };
    installServer(1);
    host::DocView* views[] = {&host::docViews().open(textPdf(1, "a.pdf")),
                              &host::docViews().open(textPdf(1, "b.pdf"))};
    // One entry in the first document and two in the second, to tell which the manager shows.
    addEntry(views[0]->handle(), "A", 0);
    // The manager's row count is this document's index plus one: one entry for document 0 and two
    // for document 1.
    addEntry(views[1]->handle(), "B1", 0);
    addEntry(views[1]->handle(), "B2", 1);
    for (const Step& s : steps) {
        host::docViews().activate(*views[s.document]);
        ScreenDocData& front = *FindScreenDocData(views[s.document]->handle());
        // Read before the command, so `!scannedBefore && front.bScanned` holds only when this step
        // did the scan. For step four, document 1 goes from 0 to 1.
        const int scannedBefore = front.bScanned;
        // Set again on every step, so an empty list after the command proves that a scan ran in
        // this step and not earlier.
        front.vecHiFiColors = {"Orange"}; // the scan empties the HiFi names
        g_DialogsMet.clear();
        // Queued before expectDialogs, so the row check runs before the manager's own note and
        // close actions in the same modal loop.
        if (s.dialogs == std::vector<const char*>{kManager})
            QueueInspection(IDD_KELVOST_MANAGER, [rows = s.document + 1](HWND dialog) {
                EXPECT_EQ(SendMessageA(GetDlgItem(dialog, IDC_ENTRY_LIST), LVM_GETITEMCOUNT, 0, 0),
                          rows)
                    << "the manager shows the document in front";
            });
        expectDialogs(s.dialogs);
        // The queued actions are used up inside the dialogs' modal loops during this call, so
        // every check below sees them done.
        s.act();
        EXPECT_EQ(dialogsMet(), std::vector<std::string>(s.dialogs.begin(), s.dialogs.end()))
            << s.what;
        // The flag is noted while the splash is open and must still be unset at that moment. It is
        // set only once the splash has gone, as the check after the loop shows.
        for (const DialogMet& met : g_DialogsMet) {
            if (met.dialog == kSplash) {
                EXPECT_FALSE(met.splashShown) << "the splash closes itself";
            }
        }
        EXPECT_EQ(!scannedBefore && front.bScanned, s.scans) << s.what;
        EXPECT_EQ(front.vecHiFiColors.empty(), s.scans) << s.what;
        EXPECT_EQ(activeTool(), s.tool) << s.what;
        // Exactly one of the two tool buttons is marked, and it is the one that matches the active
        // tool.
        for (const char* tool : {"HLVN:XPointerTool", "HLVN:XRectZoneTool"})
            EXPECT_EQ(host::toolbars().isMarked(button(tool)), std::string(tool) == s.tool)
                << s.what;
        // One start over the whole run: the first step starts the server and no later step starts
        // it again.
        EXPECT_EQ(serverStarts(), 1u) << s.what;
        // An action left in the queue means a dialog the step expected did not open.
        EXPECT_EQ(win32::operatorQueue().size(), 0u) << s.what;
    }
    EXPECT_TRUE(g_bSplashShown);
    for (host::DocView* view : views)
        EXPECT_EQ(FindScreenDocData(view->handle())->bScanned, 1);
}

// With status -1, each of the four gated buttons tries the server again and fails. Each click
// gives one start, one message box with only an OK button and the Hand tool, and no document is
// ever scanned.
TEST_F(CommandsTest, AnUnreachableServerEndsEveryGatedCommandAndIsTriedAgain) {
    installServer(-1);
    host::DocView& view = host::docViews().open(textPdf(1));
    const char* buttons[] = {"HLVN:XPointerTool", "HLVN:XRectZoneTool", "HLVN:KelvostManager",
                             "HLVN:KelvostPreference"};
    // Queued once before the loop. A second splash would find no action waiting for it, and a
    // missing splash would leave its action for TearDown to report.
    expectDialogs({kSplash}); // the splash, once
    size_t starts = 0;
    for (const char* name : buttons) {
        expectConnectFailure();
        // Cleared per click, so the size check counts only this click's box.
        win32::clearMessageBoxLog();
        host::toolbars().click(button(name));
        // The count goes up before the comparison, so the four clicks expect 1, 2, 3 and 4 starts.
        EXPECT_EQ(serverStarts(), ++starts) << name;
        ASSERT_EQ(win32::messageBoxLog().size(), 1u) << name;
        EXPECT_EQ(win32::messageBoxLog()[0].buttons,
                  (std::vector<std::pair<int, std::string>>{{IDOK, "&OK"}}));
        EXPECT_EQ(activeTool(), "Hand") << name;
    }
    EXPECT_EQ(dialogsMet(), std::vector<std::string>{kSplash});
    EXPECT_FALSE(g_bServerConnected);
    EXPECT_EQ(FindScreenDocData(view.handle())->bScanned, 0);
}

// The scan of a document meets an element the host cannot read: it files the rest, and the
// command that ran it goes on to open its dialog, with no alert, and scans the document no more.
TEST_F(CommandsTest, AnElementTheScanCannotReadLeavesTheRestToTheManager) {
    installServer(1);
    host::DocView& view = host::docViews().open(textPdf(1));
    const HostDocument doc = HostAcroViewDocViewGetDocument(view.handle());
    // One entry with two rows, Cyan and Default, is applied to each element below under that
    // element's own name.
    ObjectGroupEntry entry;
    entry.vecSeparations = {{"Cyan", "Round", "15.0", "175", "1024", "--", "--", "--"},
                            {"Default", "Round", "45.0", "175", "1024", "--", "--", "--"}};
    // The page's text is element 0, its frame element 1, which the scan meets first.
    for (const auto& [name, path] : {std::pair<const char*, ObjectPath>{"Text", {0, 0}},
                                     std::pair<const char*, ObjectPath>{"Frame", {0, 1}}}) {
        entry.strName = name;
        // Both elements now carry screens, so a scan that could read them both would file two
        // entries.
        ApplyScreensToObjects(view.handle(), {path}, entry);
    }
    const HostPage page = HostPDModelAcquirePage(doc, 0);
    HostCosPutDictValue(HostPDModelGetPageDict(page), HostCoreAtomFromString(kHalftonePageMarker),
                        HostCosMakeBoolean(HostPDModelGetCosDocument(doc), 0, 1));
    HostPDModelReleasePage(page);
    // Emptied here, so the empty-log check later covers only the command.
    host::alerts().reset();
    // The host's graphic-state read fails during the command. The scan meets the frame first,
    // loses it, and still files the text.
    host::faults().raiseAt("HostPDFEditReadGetGraphicState", 1, 8);

    expectDialogs({kSplash});
    // This goes between the splash's actions and the manager's, in the order the dialogs open. One
    // row means that only the text was filed.
    QueueInspection(IDD_KELVOST_MANAGER, [](HWND dialog) {
        EXPECT_EQ(SendMessageA(GetDlgItem(dialog, IDC_ENTRY_LIST), LVM_GETITEMCOUNT, 0, 0), 1);
    });
    expectDialogs({kManager});
    host::menus().choose(item("Kelvost:Manager"));
    // Reset after the command, so the reads below see the document unharmed.
    host::faults().reset();

    EXPECT_EQ(dialogsMet(), (std::vector<std::string>{kSplash, kManager}));
    EXPECT_TRUE(host::alerts().log().empty());
    std::vector<std::string> names;
    for (const ObjectGroupEntry& read : FindScreenDocData(view.handle())->pObjectList->GetEntries())
        names.push_back(read.strName);
    EXPECT_EQ(names, std::vector<std::string>{"Text"});
    // Set despite the failed element, so no later command scans this document again.
    EXPECT_EQ(FindScreenDocData(view.handle())->bScanned, 1);
}

// A server program that cannot be started ends the command at once with the gate's message:
// a reconnection from the preferences fails without waiting, and so does the next command.
TEST_F(CommandsTest, AServerProgramThatCannotStartFailsAtOnceAndSoDoesTheNextCommand) {
    installServer(1);
    host::docViews().open(textPdf(1));
    const win32::Target preferences = win32::Target::dialog(IDD_KELVOST_PREFERENCE);
    // The virtual time at which the preferences dialog first ran its check.
    uint64_t opened = 0;
    expectDialogs({kSplash});
    // The program is removed while the dialog is open, so the reconnection below has nothing to
    // start.
    win32::operatorQueue().push(win32::op::look(preferences, [&](HWND) {
        // The program goes away while the dialog is open.
        win32::clearProgramFakes();
        opened = win32::clock::now();
    }));
    // The reconnection fails and is met by the connect-failure box queued next.
    win32::operatorQueue().push(win32::op::click(preferences.control(IDC_SERVER_UPDATE)));
    expectConnectFailure();
    // The clock has not moved since the dialog opened, so the failed start did not wait for a
    // poll.
    win32::operatorQueue().push(win32::op::look(preferences, [&](HWND) {
        EXPECT_EQ(win32::clock::now(), opened) << "the reconnection waited";
    }));
    win32::operatorQueue().push(win32::op::closeBox(preferences));
    host::toolbars().click(button("HLVN:KelvostPreference"));
    EXPECT_FALSE(g_bServerConnected);

    // Taken after the preferences closed. Each gated click below must leave the clock unchanged.
    const uint64_t before = win32::clock::now();
    for (const char* name : {"HLVN:XPointerTool", "HLVN:KelvostManager"}) {
        expectConnectFailure();
        host::toolbars().click(button(name));
        EXPECT_EQ(win32::clock::now(), before) << name << " waited";
        EXPECT_EQ(activeTool(), "Hand") << name;
    }
    // Four attempts. The first, made before the program was removed, started the server. The
    // reconnection and the two commands after it are each logged as not started.
    ASSERT_EQ(serverStarts(), 4u);
    for (size_t start = 1; start < 4; ++start)
        EXPECT_FALSE(win32::processLog()[start].started) << start;
}

// Without the server's registry key the operator is told so, and the gate fails with its own
// message at once: no program is started and nothing is deleted at the root of the drive.
TEST_F(CommandsTest, WithoutTheServerKeyTheGateStartsNothing) {
    // No server is installed here, so the registry key is absent.
    host::docViews().open(textPdf(1));
    // Placed at both paths so the test can show that the gate deletes neither file.
    root_->writeFile("C:\\bin\\screen.ini", ServerIniText(1));
    root_->writeFile("C:\\temp\\screen.ini", ServerIniText(1));
    expectDialogs({kSplash});
    for (const char* name : {"HLVN:XRectZoneTool", "HLVN:KelvostPreference"}) {
        // Each click meets two boxes in this order: the message about the missing key, then the
        // gate's connect failure.
        win32::operatorQueue().push(win32::answerMessageBox(
            IDOK, std::string("\xB4\xF2\xBF\xAA\xD7\xA2\xB2\xE1\xB1\xED\xCA\xA7\xB0\xDC!"),
            std::string("\xBE\xAF\xB8\xE6")));
        expectConnectFailure();
        host::toolbars().click(button(name));
        EXPECT_EQ(activeTool(), "Hand") << name;
    }
    EXPECT_EQ(dialogsMet(), std::vector<std::string>{kSplash});
    EXPECT_EQ(serverStarts(), 0u);
    // The clock stays below one poll interval, so no wait for a server took place.
    EXPECT_LT(win32::clock::now(), kServerPollMs) << "the gate waited for a server";
    EXPECT_TRUE(root_->exists("C:\\bin\\screen.ini"));
    EXPECT_TRUE(root_->exists("C:\\temp\\screen.ini"));
}

TEST_F(CommandsTest, AToolRepaintsEveryPageViewWithThePicks) {
    installServer(1);
    host::DocView& view = host::docViews().open(textPdf(1));
    // Cleared after opening, so only the drawing caused by the tool is seen.
    view.pageView().clearLog();
    expectDialogs({kSplash});
    host::toolbars().click(button("HLVN:XPointerTool"));
    EXPECT_EQ(activeTool(), "HLVN:XPointerTool");
    const auto& log = view.pageView().drawingLog();
    // A PassBegin entry shows that a repaint pass began after the tool was chosen.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const host::DrawingEntry& e) {
        return e.kind == host::DrawingEntry::PassBegin;
    })) << "every page view is repainted with the tool";
    EXPECT_TRUE(g_bServerConnected);
}

// The About box never takes the place of the splash. It stays open until clicked and leaves the
// flag as it found it, so the first gated command still shows the splash and scans.
TEST_F(CommandsTest, AboutStaysUntilClickedAndLeavesTheSplashToTheFirstGatedCommand) {
    installServer(1);
    host::DocView& view = host::docViews().open(textPdf(1));
    expectDialogs({kAbout});
    ASSERT_TRUE(host::menus().choose(item("Kelvost:About")));
    ASSERT_EQ(g_DialogsMet.size(), 1u);
    // The About command sets the flag while its box is open and puts the old value back
    // afterwards, as the next check shows.
    EXPECT_TRUE(g_DialogsMet[0].splashShown) << "the about box must not close itself";
    EXPECT_FALSE(g_bSplashShown);
    expectDialogs({kSplash});
    host::toolbars().click(button("HLVN:XRectZoneTool"));
    EXPECT_EQ(dialogsMet(), (std::vector<std::string>{kAbout, kSplash}));
    // The splash is noted with the flag unset, as in the first test.
    EXPECT_FALSE(g_DialogsMet[1].splashShown);
    EXPECT_EQ(FindScreenDocData(view.handle())->bScanned, 1);
    expectDialogs({kAbout});
    host::menus().choose(item("Kelvost:About"));
    // With the splash already shown, the About box opens with the flag set and leaves it set.
    EXPECT_TRUE(g_DialogsMet.back().splashShown);
    EXPECT_TRUE(g_bSplashShown); // as it was found
}

// No server is installed, yet all three commands open their dialogs. No start is logged and the
// splash flag stays unset, so these commands skip the gate.
TEST_F(CommandsTest, ObjectCommandsOpenTheirDialogsForTheActiveViewWithoutTheGate) {
    host::DocView& view = host::docViews().open(textPdf(1));
    // The pick enables Settings, and the group entry enables Add to Group.
    pickFirstElement(view.handle());
    addEntry(view.handle(), "Group1", 1);
    expectDialogs({kObjectOrGroup, kObjectOrGroup, kAddToGroup});
    ASSERT_TRUE(host::menus().choose(item("Kelvost:Settings")));
    ASSERT_TRUE(host::toolbars().click(button("HLVN:KelvostSettings")));
    ASSERT_TRUE(host::toolbars().click(button("HLVN:KelvostAddToGroup")));
    EXPECT_EQ(dialogsMet(),
              (std::vector<std::string>{kObjectOrGroup, kObjectOrGroup, kAddToGroup}));
    EXPECT_EQ(serverStarts(), 0u);
    EXPECT_FALSE(g_bSplashShown);
}

TEST_F(CommandsTest, TheToolsPopupOffersTheObjectDialogsOnlyOverPicks) {
    struct Case {
        bool group;
        const char* chosen; // "" dismisses the popup
        std::vector<const char*> dialogs;
    };
    const Case cases[] = {
        {false, "HLVN:Kelvostitem1", {kObjectOrGroup}},
        {false, "HLVN:Kelvostitem2", {}}, // greyed without a group
        {true, "HLVN:Kelvostitem2", {kAddToGroup}},
        {false, "HLVN:Kelvostitem3", {kProperties}},
        {false, "", {}},
    };
    host::DocView& view = host::docViews().open(textPdf(1));
    ScreenDocData& data = *FindScreenDocData(view.handle());
    // The pointer tool is set directly, so no gate or splash runs before the right clicks.
    HostAcroViewSetActiveTool(&g_ScreenPointerTool, 1);
    host::input().rightClick(view.pageView(), 100, 100);
    EXPECT_TRUE(host::menus().popups().empty()) << "nothing picked: no popup";

    pickFirstElement(view.handle());
    for (const Case& c : cases) {
        // Emptied for each case, so only this case's group decides whether the second item is
        // usable.
        data.pObjectList->RemoveAllEntries();
        if (c.group)
            addEntry(view.handle(), "Group1", 1);
        g_DialogsMet.clear();
        // The popup is answered by the item's name, or cancelled when the case's name is empty.
        host::operatorAnswers().queue(
            *c.chosen ? host::OperatorAnswer::chosen(host::OperatorAnswer::Popup, c.chosen)
                      : host::OperatorAnswer::cancelled(host::OperatorAnswer::Popup));
        expectDialogs(c.dialogs);
        host::input().rightClick(view.pageView(), 100, 100);
        EXPECT_EQ(dialogsMet(), std::vector<std::string>(c.dialogs.begin(), c.dialogs.end()))
            << c.chosen;
        // The popup shows in every case, even when the choice is cancelled or the item is greyed,
        // and its title is checked.
        ASSERT_FALSE(host::menus().popups().empty());
        EXPECT_EQ(host::menus().popups().back().menu, "New Object or Group Setting");
    }
    // Under the rectangle tool, the popup's Properties item also opens the properties viewer.
    HostAcroViewSetActiveTool(&g_ScreenRectTool, 1);
    host::operatorAnswers().queue(
        host::OperatorAnswer::chosen(host::OperatorAnswer::Popup, "Properties"));
    g_DialogsMet.clear();
    expectDialogs({kProperties});
    host::input().rightClick(view.pageView(), 100, 100);
    EXPECT_EQ(dialogsMet(), std::vector<std::string>{kProperties});
}

} // namespace
