// The spotting zones dialog's buttons: each edit reaches the zone store, the host's undo list
// and the page view, and the lists follow.
#include "SpottingZonesFixture.h"

#include "ParamSetFile.h"
#include "TrapPreferences.h"
#include "TrapRefresh.h"

namespace op = win32::op;

using Labels = std::vector<std::string>;

// The cases run one after another on one open dialog, and each case's undo restores the four zones
// before the next case.
TEST_F(SpottingZonesTest, DeleteRemovesTheChosenZonesAsOneUndoStep) {
    struct Case {
        Labels chosen;
        const char* title;
        Labels left;
        Labels pageCounts;
    };
    // Page counts are for the rows (All), 1, 2 and 3. Deleting 1-1 and 3-1 leaves 1-2 and the
    // global zones, so (All) shows (2), page 1 shows (1) and page 3 shows nothing. The undo title
    // lists the deleted labels.
    const Case cases[] = {
        {{"1-1", "3-1"},
         "Halvorn Undo Delete Trap Zones:1-1;3-1;",
         {"1-2", "(Global)"},
         {"(2)", "(1)", "", ""}},
        {{"(Global)"},
         "Halvorn Undo Delete Trap Zones:(Global);",
         {"1-2", "1-1", "3-1"},
         {"(3)", "(2)", "", "(1)"}},
    };
    addZones();
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Choosing the (All) row first lists every zone, so any label can be found by rowOf.
        clickRow(IDC_PAGE_LIST, 0);
        chooseZones(c.chosen);
        const size_t entries = undoCount();
        pv().clearLog();
        click(IDC_DELETE_ZONES);
        // Exactly one undo entry is added however many zones are deleted.
        EXPECT_EQ(undoCount(), entries + 1);
        EXPECT_EQ(undoTitle(), c.title);
        EXPECT_TRUE(viewDrawn());
        EXPECT_EQ(column(IDC_ZONE_LIST, 0), c.left);
        EXPECT_EQ(column(IDC_PAGE_LIST, 1), c.pageCounts);
        EXPECT_TRUE(selection().empty());
        EXPECT_FALSE(enabled(IDC_DELETE_ZONES));
        // Undo brings the zones back, and the lists show them again.
        ASSERT_TRUE(undo());
        EXPECT_EQ(selection(), c.chosen);
        EXPECT_EQ(column(IDC_PAGE_LIST, 1), (Labels{"(4)", "(2)", "", "(1)"}));
    }
}

TEST_F(SpottingZonesTest, EnableOrDisableSetsEveryChosenZoneAsOneUndoStep) {
    struct Case {
        Labels chosen;
        Labels disabled; // before the press
        const char* caption;
        const char* title;
        std::vector<int> imagesAfter; // rows 1-2, 1-1, 3-1, (Global)
    };
    // A chosen set containing any enabled zone offers "Disable". The title names only zones whose
    // state changes: in the first case 1-1 is already disabled, so only 3-1 is named. In
    // imagesAfter, 1 is an enabled row and 0 a disabled one.
    const Case cases[] = {
        {{"1-1", "3-1"}, {"1-1"}, "Disable", "Halvorn Undo Disable Trap Zones:3-1;", {1, 0, 0, 1}},
        {{"1-2", "1-1"},
         {"1-2", "1-1"},
         "Enable",
         "Halvorn Undo Enable Trap Zones:1-1;1-2;",
         {1, 1, 1, 1}},
        {{"(Global)"}, {}, "Disable", "Halvorn Undo Disable Trap Zones:(Global);", {1, 1, 1, 0}},
    };
    addZones();
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case first enables every zone and the global zones, then disables the case's zones.
        // Labels are read as label[0] for the page and label[2] for the zone, which only works for
        // single-digit labels.
        for (auto [page, zone] : {std::pair{1, 1}, {1, 2}, {3, 1}})
            zones().SetZoneEnabled(page, zone, 1);
        zones().SetGlobalZonesEnabled(1);
        for (const std::string& label : c.disabled)
            zones().SetZoneEnabled(label[0] - '0', label[2] - '0', 0);
        clickRow(IDC_PAGE_LIST, 0);
        chooseZones(c.chosen);
        EXPECT_EQ(text(IDC_ENABLE_ZONES), c.caption);
        const size_t entries = undoCount();
        pv().clearLog();
        click(IDC_ENABLE_ZONES);
        EXPECT_EQ(undoCount(), entries + 1);
        EXPECT_EQ(undoTitle(), c.title);
        EXPECT_TRUE(viewDrawn());
        EXPECT_EQ(images(), c.imagesAfter);
        // wanted is 1 when the press enables and 0 when it disables.
        const uint16_t wanted = std::string(c.caption) == "Enable";
        for (const std::string& label : c.chosen) {
            if (label != "(Global)") {
                EXPECT_EQ(zones().IsZoneEnabled(label[0] - '0', label[2] - '0'), wanted) << label;
                continue;
            }
            // The global zones are zone 0 on each of pages 1 to 3, and all of them must follow the
            // press.
            for (uint16_t page : {1, 2, 3})
                EXPECT_EQ(zones().IsZoneEnabled(page, 0), wanted) << page;
        }
        EXPECT_EQ(text(IDC_ENABLE_ZONES), wanted ? "Disable" : "Enable");
        // Undo must put back the zones that were disabled before the press.
        ASSERT_TRUE(undo());
        for (const std::string& label : c.disabled)
            EXPECT_EQ(zones().IsZoneEnabled(label[0] - '0', label[2] - '0'), 0) << label;
    }
}

TEST_F(SpottingZonesTest, TheArrowsMoveTheChosenZoneInItsPagesOrder) {
    struct Case {
        const char* chosen;
        int button;
        const char* title;
        Labels rowsAfter;
        bool forwardAfter, backwardAfter;
    };
    // Page 1 starts as 1-3, 1-2, 1-1, front first. Forward on 1-1 swaps it with 1-2, giving 1-3,
    // 1-1, 1-2, so both arrows stay on. Forward on 1-2 puts it in front and turns Forward off.
    // Backward on 1-2 puts it at the back and turns Backward off.
    const Case cases[] = {
        {"1-1",
         IDC_ZONE_FORWARD,
         "Halvorn Undo Bring Forward Trap Zone:1-1;",
         {"1-3", "1-1", "1-2", "3-1"},
         true,
         true},
        {"1-2",
         IDC_ZONE_FORWARD,
         "Halvorn Undo Bring Forward Trap Zone:1-2;",
         {"1-2", "1-3", "1-1", "3-1"},
         false,
         true},
        {"1-2",
         IDC_ZONE_BACKWARD,
         "Halvorn Undo Send Backward Trap Zone:1-2;",
         {"1-3", "1-1", "1-2", "3-1"},
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case rebuilds the store without global zones, and 1-3, added last, stands in front
        // of page 1.
        zones().Destroy();
        addZones(false);
        addZone(1, 3); // in front: the order of page 1 is 3, 2, 1
        open();
        clickRow(IDC_PAGE_LIST, 0);
        chooseZones({c.chosen});
        const Labels before = column(IDC_ZONE_LIST, 0);
        click(c.button);
        EXPECT_EQ(undoTitle(), c.title);
        EXPECT_EQ(column(IDC_ZONE_LIST, 0), c.rowsAfter);
        EXPECT_EQ(selectedRows(IDC_ZONE_LIST), Labels{c.chosen});
        EXPECT_EQ(enabled(IDC_ZONE_FORWARD), c.forwardAfter);
        EXPECT_EQ(enabled(IDC_ZONE_BACKWARD), c.backwardAfter);
        // The store's order is the list's: a refresh rebuilds the same rows.
        RefreshSpottingZonesDlg(&zones(), &sets());
        EXPECT_EQ(column(IDC_ZONE_LIST, 0), c.rowsAfter);
        ASSERT_TRUE(undo());
        EXPECT_EQ(column(IDC_ZONE_LIST, 0), before);
        // The toggle closes the dialog, so the next case's open() creates it again on the rebuilt
        // store.
        ToggleSpottingZonesDlg(nullptr);
    }
}

TEST_F(SpottingZonesTest, GoToShowsThePageOfTheChosenZone) {
    addZones();
    open();
    clickRow(IDC_PAGE_LIST, 0);
    for (const char* label : {"3-1", "1-2"}) {
        chooseZones({label});
        pv().clearLog();
        click(IDC_GO_TO_ZONE);
        // currentPage is zero-based, so the expected value is the label's page minus 1.
        EXPECT_EQ(pv().currentPage(), label[0] - '1') << label;
        EXPECT_TRUE(viewDrawn());
    }
}

TEST_F(SpottingZonesTest, AddGlobalMakesTheGlobalZonesWithTheDefaultSetOnce) {
    struct Case {
        const char* defaultParam; // "Initial", or a file written to the folder
        const char* setName;
        int32_t stepLimit;
    };
    const Case cases[] = {{"Initial", "Initial", TrapRules{}.nStepLimit},
                          {"house.etp", "house.etp", 37}};
    CreateDirectoryA("C:\\Sets", nullptr);
    g_TrapPrefs.strParamFolder = "C:\\Sets";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defaultParam);
        g_TrapPrefs.strDefaultParam = c.defaultParam;
        // A file is written only when the case's step limit differs from the default.
        if (c.stepLimit != TrapRules{}.nStepLimit) {
            TrapParamSet written;
            written.rules.nStepLimit = c.stepLimit;
            ASSERT_EQ(WriteParamSetFile(written, CString("C:\\Sets\\") + c.defaultParam), 1);
        }
        zones().Destroy();
        addZones(false);
        open();
        clickRow(IDC_PAGE_LIST, 0);
        ASSERT_TRUE(enabled(IDC_ADD_GLOBAL));
        pv().clearLog();
        click(IDC_ADD_GLOBAL);
        EXPECT_TRUE(zones().GetGlobalZonesAdded());
        for (uint16_t page : {1, 2, 3})
            EXPECT_NE(zones().GetZone(page, 0), nullptr) << page;
        // The global zones' parameter set is held at page 0, zone 0.
        ASSERT_NE(sets().Get(0, 0), nullptr);
        EXPECT_EQ(std::string(sets().Get(0, 0)->strName), c.setName);
        EXPECT_EQ(sets().Get(0, 0)->rules.nStepLimit, c.stepLimit);
        EXPECT_EQ(undoTitle(), "Halvorn Undo Add Global Zones");
        EXPECT_TRUE(viewDrawn());
        EXPECT_FALSE(enabled(IDC_ADD_GLOBAL));
        // The (All) row counts the three page zones plus the global row, so it shows (4).
        EXPECT_EQ(cell(IDC_PAGE_LIST, 0, 1), "(4)");
        EXPECT_EQ(column(IDC_ZONE_LIST, 0), (Labels{"1-2", "1-1", "3-1", "(Global)"}));
        // Undone, the global zones are gone and can be added again.
        ASSERT_TRUE(undo());
        EXPECT_FALSE(zones().GetGlobalZonesAdded());
        EXPECT_TRUE(enabled(IDC_ADD_GLOBAL));
        ToggleSpottingZonesDlg(nullptr);
    }
}
