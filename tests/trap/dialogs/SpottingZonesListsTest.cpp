// The spotting zones dialog's two lists as the operator sees them: pages with their zone
// counts, zones in print order, and what choosing rows selects in the document.
#include "SpottingZonesFixture.h"

#include "CTrapSettingsDlg.h"
#include "SpottingZoneLabels.h"
#include "TrapRefresh.h"
#include "TrapSettingsCommands.h"
#include "TrapSettingsIds.h"

namespace op = win32::op;

using Labels = std::vector<std::string>;

TEST_F(SpottingZonesTest, PagesCountTheirZonesAndAllListsThemInPrintOrder) {
    addZones();
    // 1-1 is disabled, which is why its row is expected to show image 0.
    zones().SetZoneEnabled(1, 1, 0);
    open();
    // The dialog window is expected to be topmost.
    EXPECT_EQ(GetWindowLongA(win32::findDialog(dialog), GWL_EXSTYLE) & WS_EX_TOPMOST,
              WS_EX_TOPMOST);
    EXPECT_EQ(column(IDC_PAGE_LIST, 0), (Labels{"(All)", "1", "2", "3"}));
    // (All) counts three zones plus the global zones. Page 2 has none, so its count cell is empty.
    EXPECT_EQ(column(IDC_PAGE_LIST, 1), (Labels{"(4)", "(2)", "", "(1)"}));
    EXPECT_EQ(rows(IDC_ZONE_LIST), 0);
    // Add Global is off because the global zones are already added.
    EXPECT_FALSE(enabled(IDC_ADD_GLOBAL));

    clickRow(IDC_PAGE_LIST, 0);
    // Print order runs page by page with each page's front zone first, and the global zones come
    // last.
    EXPECT_EQ(column(IDC_ZONE_LIST, 0), (Labels{"1-2", "1-1", "3-1", "(Global)"}));
    EXPECT_EQ(images(), (std::vector<int>{1, 0, 1, 1}));
    EXPECT_TRUE(selectedRows(IDC_ZONE_LIST).empty());

    // A second toggle closes the dialog and resets every global.
    ToggleSpottingZonesDlg(nullptr);
    EXPECT_EQ(g_pSpottingZonesDlg, nullptr);
    EXPECT_EQ(g_pSpottingZonesInterface, nullptr);
    EXPECT_EQ(g_hSpottingZonesDlg, nullptr);
    EXPECT_EQ(g_bSpottingZonesShown, 0);
    EXPECT_EQ(win32::findDialog(dialog), nullptr);
}

TEST_F(SpottingZonesTest, ChoosingZoneRowsSelectsThemAndOffersWhatApplies) {
    addZones();
    zones().SetZoneEnabled(1, 1, 0);
    zones().SetZoneEnabled(3, 1, 0);
    struct Case {
        Labels rows;
        bool forward, backward, goTo;
        const char* enableCaption;
        const char* setName; // "" when the rows have different sets
    };
    // Forward is offered only to a zone with another in front of it on the same page, and Backward
    // only to one with another behind it. 3-1 is alone on page 3, so neither is offered. With two
    // rows, or with the global row, neither arrow nor Go To is offered. "Enable" is offered when
    // every chosen zone is disabled.
    const Case cases[] = {
        {{"1-2"}, false, true, true, "Disable", "Zone 1-2"},
        {{"1-1"}, true, false, true, "Enable", "Zone 1-1"},
        {{"3-1"}, false, false, true, "Enable", "Zone 3-1"},
        {{"1-1", "3-1"}, false, false, false, "Enable", ""},
        {{"1-1", "1-2"}, false, false, false, "Disable", ""},
        {{"(Global)"}, false, false, false, "Disable", "Global set"},
    };
    open();
    clickRow(IDC_PAGE_LIST, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.front() + " of " + std::to_string(c.rows.size()));
        chooseZones(c.rows);
        EXPECT_EQ(selection(), c.rows);
        EXPECT_TRUE(enabled(IDC_DELETE_ZONES));
        EXPECT_TRUE(enabled(IDC_ENABLE_ZONES));
        EXPECT_EQ(text(IDC_ENABLE_ZONES), c.enableCaption);
        EXPECT_EQ(enabled(IDC_ZONE_FORWARD), c.forward);
        EXPECT_EQ(enabled(IDC_ZONE_BACKWARD), c.backward);
        EXPECT_EQ(enabled(IDC_GO_TO_ZONE), c.goTo);
        EXPECT_EQ(text(IDC_ZONE_SET_NAME), c.setName);
        // The "Parameter Set:" label is shown only when a set name is shown.
        EXPECT_EQ(text(IDC_ZONE_SET_LABEL), *c.setName ? "Parameter Set:" : "");
    }
}

TEST_F(SpottingZonesTest, TwoZonesOfOneSetNameItAndAnyEnabledZoneOffersDisable) {
    addZones();
    // Giving 3-1 a set with the same name as 1-1 makes the two share a name, and since 3-1 is
    // enabled, "Disable" is offered.
    sets().Set(3, 1, NamedSet("Zone 1-1"));
    zones().SetZoneEnabled(1, 1, 0);
    open();
    clickRow(IDC_PAGE_LIST, 0);
    chooseZones({"1-1", "3-1"});
    EXPECT_EQ(text(IDC_ZONE_SET_NAME), "Zone 1-1");
    EXPECT_EQ(text(IDC_ENABLE_ZONES), "Disable");
}

TEST_F(SpottingZonesTest, APageRowListsItsZonesAndClearsTheDocumentsSelection) {
    addZones();
    zones().SelectZone(1, 1, 0);
    open();
    struct Case {
        int pageRow;
        Labels zoneRows;
    };
    // Page row 2 is page 2, which has no zones; row 1 is page 1 and row 3 is page 3.
    const Case cases[] = {{2, {}}, {1, {"1-2", "1-1"}}, {3, {"3-1"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageRow);
        // 1-1 is selected again before each click, to show that choosing a page row clears it.
        zones().SelectZone(1, 1, 0);
        pv().clearLog();
        clickRow(IDC_PAGE_LIST, c.pageRow);
        EXPECT_TRUE(selection().empty());
        EXPECT_EQ(column(IDC_ZONE_LIST, 0), c.zoneRows);
        EXPECT_TRUE(selectedRows(IDC_ZONE_LIST).empty());
        EXPECT_FALSE(enabled(IDC_DELETE_ZONES));
        EXPECT_TRUE(viewDrawn());
    }
}

TEST_F(SpottingZonesTest, TheDocumentsSelectionIsShownWhenTheListsAreRefreshed) {
    addZones();
    open();
    struct Case {
        bool all;
        Labels selected;
        Labels zoneRows;
        Labels pageRows;
    };
    // Clicking the empty part of the page list clears the page choice, so the refresh chooses page
    // rows from the selection. When (All) is chosen, or the global zones are selected, every zone
    // is listed under (All).
    const Case cases[] = {
        {false, {"3-1"}, {"3-1"}, {"3"}},
        {false, {"1-1", "3-1"}, {"1-2", "1-1", "3-1"}, {"1", "3"}},
        {true, {"1-1"}, {"1-2", "1-1", "3-1", "(Global)"}, {"(All)"}},
        {false, {"(Global)"}, {"1-2", "1-1", "3-1", "(Global)"}, {"(All)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected.front());
        if (c.all)
            clickRow(IDC_PAGE_LIST, 0);
        else
            win32::perform(op::clickListSpace(dialog.control(IDC_PAGE_LIST)));
        zones().ClearSelection();
        for (const std::string& label : c.selected) {
            uint16_t page = 1;
            uint16_t zone = 0;
            ParseZoneLabel(label.c_str(), page, zone);
            zones().SelectZone(page, zone, 1);
        }
        RefreshSpottingZonesDlg(&zones(), &sets());
        EXPECT_EQ(column(IDC_ZONE_LIST, 0), c.zoneRows);
        EXPECT_EQ(selectedRows(IDC_ZONE_LIST), c.selected);
        EXPECT_EQ(selectedRows(IDC_PAGE_LIST), c.pageRows);
    }
}

TEST_F(SpottingZonesTest, AZoneRowRetargetsTheTrapSettingsDialogWhichNamesItsSetHere) {
    addZones();
    open();
    ToggleTrapSettingsDlg();
    ASSERT_NE(g_pTrapSettingsDlg, nullptr);
    clickRow(IDC_PAGE_LIST, 0);
    chooseZones({"3-1"});
    EXPECT_EQ(g_pTrapSettingsDlg->GetTargetPage(), 3);
    EXPECT_EQ(g_pTrapSettingsDlg->GetTargetZone(), 1);
    // A value changed there renames the set, and the name shown here follows.
    g_pTrapSettingsDlg->OnParamValueChanged();
    EXPECT_EQ(text(IDC_ZONE_SET_NAME), "Custom");
    // Two zones of different sets: the settings dialog's inputs go grey and no name is shown.
    chooseZones({"3-1", "1-1"});
    const auto settings = win32::Target::dialog(IDD_TRAP_SETTINGS);
    EXPECT_FALSE(IsWindowEnabled(win32::findTarget(settings.control(IDC_STEP_LIMIT))));
    EXPECT_EQ(text(IDC_ZONE_SET_NAME), "");
}

TEST_F(SpottingZonesTest, AnArrowKeyInAListActsAsAClickOnTheRowItMovesTo) {
    addZones(false);
    open();
    ToggleTrapSettingsDlg();
    ASSERT_NE(g_pTrapSettingsDlg, nullptr);
    // Row 1 is page 1. The Down key then moves to page 2, which lists no zones.
    clickRow(IDC_PAGE_LIST, 1);
    win32::perform(op::pressKey(dialog.control(IDC_PAGE_LIST), VK_DOWN));
    EXPECT_EQ(selectedRows(IDC_PAGE_LIST), Labels{"2"});
    EXPECT_TRUE(column(IDC_ZONE_LIST, 0).empty());
    win32::perform(op::pressKey(dialog.control(IDC_PAGE_LIST), VK_UP));
    EXPECT_EQ(column(IDC_ZONE_LIST, 0), (Labels{"1-2", "1-1"}));

    // 1-2 is the front row of page 1, and Down moves the choice to 1-1 behind it.
    clickRow(IDC_ZONE_LIST, rowOf("1-2"));
    ASSERT_EQ(selection(), Labels{"1-2"});
    win32::perform(op::pressKey(dialog.control(IDC_ZONE_LIST), VK_DOWN));
    EXPECT_EQ(selectedRows(IDC_ZONE_LIST), Labels{"1-1"});
    EXPECT_EQ(selection(), Labels{"1-1"});
    EXPECT_EQ(g_pTrapSettingsDlg->GetTargetPage(), 1);
    EXPECT_EQ(g_pTrapSettingsDlg->GetTargetZone(), 1);
    EXPECT_TRUE(enabled(IDC_DELETE_ZONES));
}

TEST_F(SpottingZonesTest, APageRowThatClearsTheSelectionRefreshesTheTrapSettingsDialog) {
    addZones(false);
    open();
    ToggleTrapSettingsDlg();
    ASSERT_NE(g_pTrapSettingsDlg, nullptr);
    clickRow(IDC_PAGE_LIST, 0);
    chooseZones({"3-1"});
    ASSERT_EQ(g_pTrapSettingsDlg->GetTargetZone(), 1);
    clickRow(IDC_PAGE_LIST, 1);
    EXPECT_TRUE(selection().empty());
    // Nothing is selected any more: the settings dialog takes no edits until a zone is.
    const auto settings = win32::Target::dialog(IDD_TRAP_SETTINGS);
    EXPECT_FALSE(IsWindowEnabled(win32::findTarget(settings.control(IDC_STEP_LIMIT))));
}

TEST(SpottingZoneLabels, LabelsReadBackAsPageAndZone) {
    struct Case {
        const char* label;
        uint16_t page, zone;
        bool written; // the label is what a zone row of (page, zone) shows
    };
    // "p-z" sets both numbers. A label without a dash sets only the page and gives zone 0. "x-y"
    // gives 0 and 0. "(Global)" leaves both numbers untouched. Only the labels marked written must
    // come back unchanged from FormatZoneLabel.
    const Case cases[] = {
        {"1-2", 1, 2, true},  {"65535-7", 65535, 7, true}, {"12", 12, 0, false},
        {"x-y", 0, 0, false}, {"(Global)", 9, 9, false},
    };
    for (const Case& c : cases) {
        uint16_t page = 9;
        uint16_t zone = 9;
        ParseZoneLabel(c.label, page, zone);
        EXPECT_EQ(page, c.page) << c.label;
        EXPECT_EQ(zone, c.zone) << c.label;
        if (c.written) {
            EXPECT_EQ(FormatZoneLabel(c.page, c.zone), c.label);
        }
    }
}

TEST_F(SpottingZonesTest, TheTrapSettingsEnabledBoxShowsAtOnceInTheZoneList) {
    addZones();
    open();
    clickRow(IDC_PAGE_LIST, 0);
    chooseZones({"1-1"});
    ToggleTrapSettingsDlg();
    ASSERT_NE(g_pTrapSettingsDlg, nullptr);
    const auto enabledBox = win32::Target::dialog(IDD_TRAP_SETTINGS).control(IDC_ZONE_ENABLED);
    // 1-1 starts enabled, so the first click of the box disables it and the second enables it
    // again. The row's image and the button caption follow each click, and the zone stays chosen.
    for (int expected : {0, 1}) {
        win32::perform(op::click(enabledBox));
        EXPECT_EQ(zones().IsZoneEnabled(1, 1), expected);
        EXPECT_EQ(image(rowOf("1-1")), expected);
        EXPECT_EQ(text(IDC_ENABLE_ZONES), expected ? "Disable" : "Enable");
        EXPECT_EQ(selectedRows(IDC_ZONE_LIST), Labels{"1-1"});
    }
}
