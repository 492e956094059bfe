// What the zone tools ask of the two modeless zone dialogs while the operator works, seen on
// the real dialogs: the trap settings' target and zone controls, the spotting zones' zone list.
#include "ZoneToolsFixture.h"

#include "CSpottingZonesDlg.h"
#include "CTrapSettingsDlg.h"
#include "SpottingZonesCommands.h"
#include "SpottingZonesIds.h"
#include "TrapDocNotifications.h"
#include "TrapSettingsCommands.h"
#include "TrapSettingsIds.h"
#include "TrapZoneDialogs.h"

#include <afxwin.h>

namespace {

class ZoneDialogInterfaces : public ZoneToolsTest {
protected:
    void SetUp() override {
        ZoneToolsTest::SetUp();
        drawZone(100, 100, 200, 250);
        drawZone(300, 300, 400, 400);
        useTool(g_PointerTool);
        zones().ClearSelection();
    }
    void TearDown() override {
        DestroyZoneDialogs();
        ZoneToolsTest::TearDown();
    }
    // Both dialogs open on the document's zones, nothing selected.
    void openBoth() {
        ToggleTrapSettingsDlg();
        ASSERT_NE(g_pTrapSettingsDlg, nullptr);
        ASSERT_TRUE(OpenSpottingZonesDlg(&zones(), &sets()));
    }
    static bool zoneControlsEnabled() {
        return IsWindowEnabled(GetDlgItem(g_hTrapSettingsDlg, IDC_ZONE_ENABLED)) != 0;
    }
    static bool enabledChecked() {
        return IsDlgButtonChecked(g_hTrapSettingsDlg, IDC_ZONE_ENABLED) == BST_CHECKED;
    }
    // The rows the spotting-zones dialog shows selected in its zone list.
    static int selectedZoneRows() {
        auto* list = static_cast<CListCtrl*>(
            CWnd::FromHandlePermanent(GetDlgItem(g_hSpottingZonesDlg, IDC_ZONE_LIST)));
        int selected = 0;
        for (POSITION at = list->GetFirstSelectedItemPosition(); at != nullptr; ++selected)
            list->GetNextSelectedItem(at);
        return selected;
    }
};

TEST_F(ZoneDialogInterfaces, SelectionChangesRetargetTheOpenDialogs) {
    openBoth();
    struct Case {
        const char* what;
        int32_t x, y;
        uint32_t modifiers;
        uint16_t target;  // the trap settings' zone afterwards
        bool controls;    // its zone controls enabled
        int selectedRows; // in the spotting zones' zone list
    };
    const Case steps[] = {
        {"zone 1", 150, 150, 0, 1, true, 1},
        {"zone 2 added", 350, 350, host::kShiftKey, 1, false, 2},
        {"nothing", 500, 600, 0, 1, false, 0},
    };
    for (const Case& c : steps) {
        SCOPED_TRACE(c.what);
        host::input().click(pv(), c.x, c.y, c.modifiers);
        EXPECT_EQ(g_pTrapSettingsDlg->GetTargetZone(), c.target);
        EXPECT_EQ(zoneControlsEnabled(), c.controls);
        EXPECT_EQ(g_pSpottingZonesDlg->GetZoneStore(), &zones());
        EXPECT_EQ(selectedZoneRows(), c.selectedRows);
    }
    // The enable marker of zone 1: the target's check box follows the zone both ways.
    for (bool enabled : {false, true}) {
        host::input().click(pv(), 183, 211, 0);
        EXPECT_EQ(zones().GetZone(1, 1)->bEnabled != 0, enabled);
        EXPECT_EQ(enabledChecked(), enabled);
    }
}

TEST_F(ZoneDialogInterfaces, ADoubleClickOpensTheTrapSettingsOnTheZoneUnlessAddIsHeld) {
    struct Case {
        const char* what;
        bool dialogOpen; // before the double click, on zone 2
        uint32_t modifiers;
        bool open;       // afterwards
        uint16_t target; // its zone
        uint16_t shown;
    };
    const Case cases[] = {
        {"closed", false, 0, true, 1, 1},
        {"closed, add held", false, host::kShiftKey, false, 0, 0},
        {"open", true, 0, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DestroyZoneDialogs();
        if (c.dialogOpen) {
            ASSERT_TRUE(OpenTrapSettingsDlg(1, 2, &zones(), sets().Get(1, 2)));
        }
        const HWND before = g_hTrapSettingsDlg;
        host::input().click(pv(), 150, 150, c.modifiers, 1);
        host::input().click(pv(), 150, 150, c.modifiers, 2);
        ASSERT_EQ(g_pTrapSettingsDlg != nullptr, c.open);
        EXPECT_EQ(g_bTrapSettingsShown, c.shown);
        if (!c.open)
            continue;
        EXPECT_EQ(g_pTrapSettingsDlg->GetTargetZone(), c.target);
        EXPECT_EQ(g_pTrapSettingsDlg->GetEditedSet(), sets().Get(1, c.target));
        if (c.dialogOpen) {
            EXPECT_EQ(g_hTrapSettingsDlg, before); // retargeted, not opened again
        }
    }
}

TEST_F(ZoneDialogInterfaces, AnotherActiveDocumentRetargetsTheShownDialogsToItsZones) {
    host::input().click(pv(), 350, 350, 0);
    host::DocView& first = *view_;
    TrapZoneStore* firstZones = &zones();
    openAnother(1); // a document without zones: nothing selected
    openBoth();
    EXPECT_EQ(g_pTrapSettingsDlg->GetTargetZone(), NoTargetZone);
    host::docViews().activate(first);
    EXPECT_EQ(g_pTrapSettingsDlg->GetZoneStore(), firstZones);
    EXPECT_EQ(g_pTrapSettingsDlg->GetTargetZone(), 2);
    EXPECT_TRUE(zoneControlsEnabled());
    EXPECT_EQ(g_pSpottingZonesDlg->GetZoneStore(), firstZones);
    EXPECT_EQ(selectedZoneRows(), 1);
    // Hidden dialogs are left alone.
    g_bTrapSettingsShown = 0;
    g_bSpottingZonesShown = 0;
    host::docViews().activate(*view_);
    EXPECT_EQ(g_pTrapSettingsDlg->GetZoneStore(), firstZones);
    EXPECT_EQ(g_pSpottingZonesDlg->GetZoneStore(), firstZones);
}

} // namespace

namespace {

// The real trap-settings dialog behind its interface: a double click opens it on the zone, and the
// selection moves it from zone to zone.
TEST_F(ZoneToolsTest, TheTrapSettingsDialogFollowsTheZonesThePointerToolPicks) {
    drawZone(100, 100, 200, 250);
    drawZone(300, 300, 400, 400);
    useTool(g_PointerTool);
    host::input().click(pv(), 150, 150, 0, 1);
    host::input().click(pv(), 150, 150, 0, 2);
    ASSERT_NE(g_pTrapSettingsDlg, nullptr);
    EXPECT_EQ(g_pTrapSettingsInterface, g_pTrapSettingsDlg);
    EXPECT_EQ(g_pTrapSettingsDlg->GetTargetZone(), 1);
    host::input().click(pv(), 350, 350, 0);
    EXPECT_EQ(g_pTrapSettingsDlg->GetTargetZone(), 2);
    EXPECT_EQ(g_pTrapSettingsDlg->GetEditedSet(), sets().Get(1, 2));
    // Nothing selected: the zone stays shown, its controls disabled.
    host::input().click(pv(), 500, 600, 0);
    EXPECT_EQ(g_pTrapSettingsDlg->GetTargetZone(), 2);
    ToggleTrapSettingsDlg();
    EXPECT_EQ(g_pTrapSettingsDlg, nullptr);
    EXPECT_EQ(g_pTrapSettingsInterface, nullptr);
}

} // namespace
