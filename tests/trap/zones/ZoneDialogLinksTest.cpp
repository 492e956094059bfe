// What the zone tools ask of the two modeless zone dialogs while the operator works: stand-in
// dialogs entered in the links record every request.
#include "ZoneToolsFixture.h"

#include "CTrapSettingsDlg.h"
#include "TrapDocNotifications.h"
#include "TrapSettingsCommands.h"
#include "TrapZoneDialogs.h"

namespace {

// Shared log of every request the recording dialogs and RecordOpening make. SetUp clears it after
// the zones are drawn, and take() empties it, so each expectation sees only the requests made
// since the last take.
std::vector<std::string> g_Requests;

class RecordingSettingsDlg : public TrapSettingsDlgLink {
public:
    // Records "target page-zone", with " no set" added when no parameter set comes along, so
    // expectations show whether the tools passed a set.
    void SetTarget(uint16_t page, uint16_t zone, TrapZoneStore*, TrapParamSet* set) override {
        g_Requests.push_back("target " + std::to_string(page) + "-" + std::to_string(zone) +
                             (set == nullptr ? " no set" : ""));
    }
    void RefreshFromTarget() override { g_Requests.push_back("refresh"); }
    void EnableZoneControls(bool enable) override {
        g_Requests.push_back(enable ? "enable" : "disable");
    }
    void UpdateZoneCountLabels() override { g_Requests.push_back("counts"); }
    void SyncEnabledFromZone() override { g_Requests.push_back("sync"); }
};

class RecordingSpottingDlg : public SpottingZonesDlgLink {
public:
    void Bind(TrapZoneStore*, TrapParamSetMap*) override { g_Requests.push_back("bind"); }
    void RefreshPageList() override { g_Requests.push_back("pages"); }
};

// Installed as g_pfnOpenTrapSettingsDlg in SetUp, so a double click that would open the dialog
// only logs "open page-zone" and reports success.
bool RecordOpening(uint16_t page, uint16_t zone, TrapZoneStore*, TrapParamSet* set) {
    g_Requests.push_back("open " + std::to_string(page) + "-" + std::to_string(zone) +
                         (set == nullptr ? " no set" : ""));
    return true;
}

using Requests = std::vector<std::string>;

class ZoneDialogLinks : public ZoneToolsTest {
protected:
    void SetUp() override {
        ZoneToolsTest::SetUp();
        drawZone(100, 100, 200, 250);
        drawZone(300, 300, 400, 400);
        useTool(g_PointerTool);
        g_pfnOpenTrapSettingsDlg = RecordOpening;
        g_bTrapSettingsShown = 0;
        g_Requests.clear();
    }
    void TearDown() override {
        g_bTrapSettingsShown = 0;
        ZoneToolsTest::TearDown();
    }
    // std::exchange hands back the log and leaves it empty in one step.
    Requests take() { return std::exchange(g_Requests, {}); }

    RecordingSettingsDlg settings_;
    RecordingSpottingDlg spotting_;
};

TEST_F(ZoneDialogLinks, SelectionChangesRetargetTheOpenDialogs) {
    g_pTrapSettingsLink = &settings_;
    g_pSpottingZonesLink = &spotting_;
    struct Case {
        int32_t x, y;
        uint32_t modifiers;
        Requests expected;
    };
    // Clicking inside zone 1 selects just it, which enables and retargets the dialog. Shift adds
    // zone 2, and with two zones selected the controls are disabled. Clicking empty page clears
    // the selection, which also disables them. The marker click asks only for a sync and the page
    // list.
    const Case steps[] = {
        {150, 150, 0, {"enable", "target 1-1", "refresh", "bind", "pages"}},
        {350, 350, host::kShiftKey, {"disable", "counts", "bind", "pages"}},
        {500, 600, 0, {"disable", "counts", "bind", "pages"}},
        {183, 211, 0, {"sync", "pages"}}, // the enable marker of zone 1
    };
    for (const Case& c : steps) {
        host::input().click(pv(), c.x, c.y, c.modifiers);
        // The streamed coordinates name the failing step.
        EXPECT_EQ(take(), c.expected) << c.x << "," << c.y;
    }
}

TEST_F(ZoneDialogLinks, ADoubleClickOpensTheTrapSettingsOnTheZoneUnlessAddIsHeld) {
    struct Case {
        bool dialogOpen;
        uint32_t modifiers;
        Requests expected; // of the second click
        uint16_t shown;
    };
    // With no dialog link and no modifier, the open hook runs on zone 1-1 and the shown flag
    // becomes 1. With Shift held, nothing is asked. With the dialog already linked, it is
    // retargeted instead of opened, and the flag is left alone.
    const Case cases[] = {
        {false, 0, {"open 1-1"}, 1},
        {false, host::kShiftKey, {}, 0},
        {true, 0, {"target 1-1", "refresh"}, 0},
    };
    for (const Case& c : cases) {
        g_pTrapSettingsLink = c.dialogOpen ? &settings_ : nullptr;
        g_bTrapSettingsShown = 0;
        // The first click only selects the zone; its requests are taken away so that only the
        // double click, a click count of 2, is checked.
        host::input().click(pv(), 150, 150, c.modifiers, 1);
        take();
        host::input().click(pv(), 150, 150, c.modifiers, 2);
        EXPECT_EQ(take(), c.expected);
        EXPECT_EQ(g_bTrapSettingsShown, c.shown);
    }
}

TEST_F(ZoneDialogLinks, AnotherActiveDocumentRetargetsTheShownDialogsToItsZones) {
    g_pTrapSettingsLink = &settings_;
    g_pSpottingZonesLink = &spotting_;
    host::DocView& first = *view_;
    // view_ now points to the new document, so first keeps the original view whose zone 2 was
    // selected last.
    openAnother(1); // a document without zones: nothing selected
    take();
    // Only while the shown flag is set does activating a document retarget the dialogs; the second
    // activation, with the flag cleared, must ask nothing.
    g_bTrapSettingsShown = 1;
    host::docViews().activate(first);
    EXPECT_EQ(take(), (Requests{"enable", "target 1-2", "refresh", "bind", "pages"}));
    g_bTrapSettingsShown = 0;
    host::docViews().activate(*view_);
    EXPECT_TRUE(take().empty());
}

} // namespace

namespace {

// The real trap-settings dialog behind the link: a double click opens it on the zone, and the
// selection moves it from zone to zone.
TEST_F(ZoneToolsTest, TheTrapSettingsDialogFollowsTheZonesThePointerToolPicks) {
    drawZone(100, 100, 200, 250);
    drawZone(300, 300, 400, 400);
    useTool(g_PointerTool);
    host::input().click(pv(), 150, 150, 0, 1);
    host::input().click(pv(), 150, 150, 0, 2);
    // A double click with no link entered creates the real dialog and enters it as the link.
    ASSERT_NE(g_pTrapSettingsDlg, nullptr);
    EXPECT_EQ(g_pTrapSettingsLink, g_pTrapSettingsDlg);
    EXPECT_EQ(g_pTrapSettingsDlg->GetTargetZone(), 1);
    host::input().click(pv(), 350, 350, 0);
    EXPECT_EQ(g_pTrapSettingsDlg->GetTargetZone(), 2);
    EXPECT_EQ(g_pTrapSettingsDlg->GetEditedSet(), sets().Get(1, 2));
    // Nothing selected: the zone stays shown, its controls disabled.
    host::input().click(pv(), 500, 600, 0);
    EXPECT_EQ(g_pTrapSettingsDlg->GetTargetZone(), 2);
    // Toggling closes the dialog and clears both the dialog pointer and the link.
    ToggleTrapSettingsDlg();
    EXPECT_EQ(g_pTrapSettingsDlg, nullptr);
    EXPECT_EQ(g_pTrapSettingsLink, nullptr);
}

} // namespace
