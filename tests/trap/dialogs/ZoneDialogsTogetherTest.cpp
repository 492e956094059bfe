// The spotting zones dialog and the trap settings dialog open side by side: what one does must
// leave the other's state as the operator sees it, and Cancel or Revert of the trap settings
// must still reach back to the edits made before.
#include "SpottingZonesFixture.h"

#include "CTrapSettingsDlg.h"
#include "TrapSettingsCommands.h"
#include "TrapSettingsIds.h"
#include "ZoneStoreText.h"

#include "core/FaultInjection.h"
#include "document/Document.h"

#include "view/Menus.h"

#include <win32/PopupMenuLog.h>

#include <functional>

namespace op = win32::op;

namespace {

using Labels = std::vector<std::string>;

class ZoneDialogsTogether : public SpottingZonesTest {
protected:
    // Zones 1-3, 1-2, 1-1 (front to back) and 3-1; both dialogs open, zone 1-2 chosen in the
    // spotting list and so edited in the settings.
    void openBoth() {
        addZones(false);
        addZone(1, 3);
        open();
        ToggleTrapSettingsDlg();
        ASSERT_NE(g_pTrapSettingsDlg, nullptr);
        clickRow(IDC_PAGE_LIST, 0);
        chooseZones({"1-2"});
        ASSERT_EQ(g_pTrapSettingsDlg->GetTargetZone(), 2);
    }
    // The operator types the step limit and moves on to the next edit of the page.
    void enterStepLimit(const char* value) {
        win32::perform(op::clickTab(settings.control(IDC_SETTINGS_TABS), 0));
        win32::perform(op::replaceText(settings.control(IDC_STEP_LIMIT), value));
        win32::perform(op::focus(settings.control(IDC_COM_DENSITY_LIMIT)));
    }
    const TrapParamSet& setOf(uint16_t page, uint16_t zone) { return *sets().Get(page, zone); }

public:
    void clickSpotting(int id) { click(id); }
    void clickSettings(int id) { win32::perform(op::click(settings.control(id))); }
    void revertSettings() {
        win32::operatorQueue().push(op::choosePopupItem("Revert"));
        clickSettings(IDC_SET_MENU);
    }

    bool settingsChecked(int id) {
        return SendMessageA(win32::findTarget(settings.control(id)), BM_GETCHECK, 0, 0) ==
               BST_CHECKED;
    }
    bool docModified() { return (view_->document().flags() & 1) != 0; }

    const win32::Target settings = win32::Target::dialog(IDD_TRAP_SETTINGS);
};

struct Way {
    const char* name;
    std::function<void(ZoneDialogsTogether&)> run;
};

// Every way of moving the chosen zone a place in its page's order.
std::vector<Way> MoveWays() {
    auto menu = [](const char* name) {
        return [name](ZoneDialogsTogether&) {
            ASSERT_TRUE(host::menus().choose(host::menus().findItem(name)));
        };
    };
    return {
        {"backward arrow", [](ZoneDialogsTogether& t) { t.clickSpotting(IDC_ZONE_BACKWARD); }},
        {"forward arrow", [](ZoneDialogsTogether& t) { t.clickSpotting(IDC_ZONE_FORWARD); }},
        {"Send Backward", menu("HLVN:Send Backward")},
        {"Bring Forward", menu("HLVN:Bring Forward")},
    };
}

// Every way the trap settings dialog takes back its edits.
std::vector<Way> TakeBackWays() {
    return {
        {"Cancel", [](ZoneDialogsTogether& t) { t.clickSettings(IDCANCEL); }},
        {"close box", [](ZoneDialogsTogether& t) { win32::perform(op::closeBox(t.settings)); }},
        {"Revert", [](ZoneDialogsTogether& t) { t.revertSettings(); }},
    };
}

TEST_F(ZoneDialogsTogether, MovingTheZoneInItsOrderKeepsWhatTheSettingsCanTakeBack) {
    for (const Way& move : MoveWays())
        for (const Way& takeBack : TakeBackWays()) {
            SCOPED_TRACE(std::string(move.name) + ", then " + takeBack.name);
            zones().Destroy();
            openBoth();
            enterStepLimit("66");
            ASSERT_EQ(setOf(1, 2).rules.nStepLimit, 66);
            move.run(*this);
            // The list shows the move and keeps the zone chosen; the settings still edit it.
            EXPECT_EQ(selectedRows(IDC_ZONE_LIST), Labels{"1-2"});
            EXPECT_EQ(g_pTrapSettingsDlg->GetTargetZone(), 2);
            takeBack.run(*this);
            EXPECT_EQ(setOf(1, 2).rules.nStepLimit, TrapRules{}.nStepLimit);
            EXPECT_STREQ(setOf(1, 2).strName, "Zone 1-2");
            DestroyZoneDialogs();
        }
}

TEST_F(ZoneDialogsTogether, TheSpottingListFollowsTheEnabledFlagTheSettingsPutBack) {
    for (const Way& takeBack : TakeBackWays()) {
        SCOPED_TRACE(takeBack.name);
        zones().Destroy();
        openBoth();
        enterStepLimit("66"); // so that Revert is offered
        clickSettings(IDC_ZONE_ENABLED);
        ASSERT_EQ(text(IDC_ENABLE_ZONES), "Enable");
        takeBack.run(*this);
        ASSERT_EQ(zones().IsZoneEnabled(1, 2), 1);
        EXPECT_EQ(image(rowOf("1-2")), 1);
        EXPECT_EQ(text(IDC_ENABLE_ZONES), "Disable");
        EXPECT_EQ(selectedRows(IDC_ZONE_LIST), Labels{"1-2"});
        // The button does what it reads: one step that disables the zone.
        const size_t steps = undoCount();
        click(IDC_ENABLE_ZONES);
        EXPECT_EQ(undoCount(), steps + 1);
        EXPECT_EQ(undoTitle(), "Halvorn Undo Disable Trap Zones:1-2;");
        EXPECT_EQ(zones().IsZoneEnabled(1, 2), 0);
        DestroyZoneDialogs();
    }
}

TEST_F(ZoneDialogsTogether, AnEditTheUndoListCannotTakeIsNotMadeNorShown) {
    std::vector<Way> edits = MoveWays();
    edits.push_back({"Delete", [](ZoneDialogsTogether& t) { t.clickSpotting(IDC_DELETE_ZONES); }});
    edits.push_back({"Disable", [](ZoneDialogsTogether& t) { t.clickSpotting(IDC_ENABLE_ZONES); }});
    edits.push_back(
        {"Add Global", [](ZoneDialogsTogether& t) { t.clickSpotting(IDC_ADD_GLOBAL); }});
    edits.push_back(
        {"Enabled box", [](ZoneDialogsTogether& t) { t.clickSettings(IDC_ZONE_ENABLED); }});
    for (const Way& edit : edits) {
        SCOPED_TRACE(edit.name);
        zones().Destroy();
        openBoth();
        view_->document().clearFlags(1);
        const std::string before = ZoneStoreText(zones(), sets());
        const Labels rowsBefore = column(IDC_ZONE_LIST, 0);
        const size_t steps = undoCount();
        host::faults().reset();
        host::faults().raiseAt("HostAcroViewUndoNew", 1, host::OutOfMemory);
        edit.run(*this);
        EXPECT_EQ(host::faults().calls("HostAcroViewUndoNew"), 1);
        EXPECT_EQ(ZoneStoreText(zones(), sets()), before);
        EXPECT_EQ(undoCount(), steps);
        EXPECT_FALSE(docModified());
        // Both dialogs still show the zones as they are.
        EXPECT_EQ(column(IDC_ZONE_LIST, 0), rowsBefore);
        EXPECT_EQ(selectedRows(IDC_ZONE_LIST), Labels{"1-2"});
        EXPECT_EQ(text(IDC_ENABLE_ZONES), "Disable");
        EXPECT_TRUE(enabled(IDC_ADD_GLOBAL));
        EXPECT_TRUE(settingsChecked(IDC_ZONE_ENABLED));
        host::faults().reset();
        DestroyZoneDialogs();
    }
}

} // namespace
