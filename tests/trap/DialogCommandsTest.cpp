// The commands that open dialogs, and the layer commands, through the links the dialogs and the
// trapping layer fill; and which commands the host offers in which state of the document.
#include "TrapUiControls.h"

#include "TrapPreferences.h"

namespace {

// What the links were called with.
struct LinkCalls {
    // Counts link calls since the last reset, so a test can tell whether a command reached its
    // link once or not at all.
    int count = 0;
    HostDocument document = nullptr;
    InkSet* current = nullptr;
    InkSet* custom = nullptr;
    uint16_t page = 0;
    uint16_t zone = 0;
    TrapZoneStore* zones = nullptr;
    TrapParamSetMap* sets = nullptr;
    TrapParamSet* set = nullptr;
    // Stays -1 until the layer link copies the Traps switch at call time.
    int16_t showTraps = -1;
    // What both zone-dialog links report; false makes them fail without creating a window.
    bool answer = true;
};
// The links are captureless lambdas stored in function pointers, so they record into this global
// rather than into the fixture.
LinkCalls g_calls;

// A real visible popup stands in for each zone dialog, so a test can use IsWindow to check that
// closing the dialog destroyed it.
HWND StandInWindow() {
    return CreateWindowExA(0, "Static", "dialog", WS_VISIBLE | WS_POPUP, 0, 0, 10, 10, nullptr,
                           nullptr, nullptr, nullptr);
}

class DialogCommands : public TrapUiTest {
protected:
    void SetUp() override {
        TrapUiTest::SetUp();
        // Cleared for every test, so records and the answer flag from an earlier test cannot leak
        // in.
        g_calls = LinkCalls{};
    }
    // Tests that skip this call leave the links unset and exercise the path where a command has
    // nothing to call.
    void linkAll() {
        g_pfnOpenInkSettingsDlg = [](HostDocument document, InkSet* current, InkSet* custom) {
            ++g_calls.count;
            g_calls.document = document;
            g_calls.current = current;
            g_calls.custom = custom;
        };
        g_pfnOpenTrapPreferencesDlg = [](HostDocument document) {
            ++g_calls.count;
            g_calls.document = document;
        };
        g_pfnOpenAboutDlg = [] { ++g_calls.count; };
        g_pfnOpenTrapSettingsDlg = [](uint16_t page, uint16_t zone, TrapZoneStore* zones,
                                      TrapParamSet* set) {
            ++g_calls.count;
            g_calls.page = page;
            g_calls.zone = zone;
            g_calls.zones = zones;
            g_calls.set = set;
            if (g_calls.answer)
                g_hTrapSettingsDlg = StandInWindow();
            return g_calls.answer;
        };
        g_pfnOpenSpottingZonesDlg = [](TrapZoneStore* zones, TrapParamSetMap* sets) {
            ++g_calls.count;
            g_calls.zones = zones;
            g_calls.sets = sets;
            if (g_calls.answer)
                g_hSpottingZonesDlg = StandInWindow();
            return g_calls.answer;
        };
        g_pfnApplyTrapLayerVisibilityToAllDocs = [] {
            ++g_calls.count;
            // Copying the switch here lets the layer test show that the switch was already set
            // when the layer link ran.
            g_calls.showTraps = g_ShowParamSet.bShowTraps;
        };
    }
};

TEST_F(DialogCommands, WithoutTheirDialogsCommandsShowNothingAndNoteTheirName) {
    struct Case {
        const TrapControl& control;
        const char* noted;
    };
    const Case cases[] = {
        {kInkSettings, "OpenInkSettingsDlg"},
        {kTrapSettings, "ToggleTrapSettingsDlg"},
        {kSpottingZones, "ToggleSpottingZonesDlg"},
        {kPreferences, "OpenTrapPreferencesDlg"},
        {kAbout, "OpenAboutDlg"},
        {kTraps, "ApplyTrapLayerVisibilityToAllDocs"},
    };
    for (const Case& c : cases)
        for (bool viaButton : WaysOf(c.control)) {
            SCOPED_TRACE(way(c.control.item, viaButton));
            // The unlinked count only grows, so each run is measured against the count just before
            // it.
            const uint32_t before = g_UnlinkedCommands.count;
            EXPECT_TRUE(Execute(c.control, viaButton));
            EXPECT_EQ(g_UnlinkedCommands.count, before + 1);
            EXPECT_STREQ(g_UnlinkedCommands.last, c.noted);
            // No dialog is shown (Traps is marked by its switch, which flipped regardless).
            if (&c.control != &kTraps) {
                EXPECT_FALSE(Marked(c.control, viaButton));
            }
        }
    EXPECT_EQ(g_hTrapSettingsDlg, nullptr);
    EXPECT_EQ(g_hSpottingZonesDlg, nullptr);
}

TEST_F(DialogCommands, ModalDialogsGetTheActiveDocumentAndItsInkSets) {
    linkAll();
    DocTrapData* data = FindDocTrapData(view_->handle());
    for (bool viaButton : {false, true}) {
        g_calls = LinkCalls{};
        ASSERT_TRUE(Execute(kInkSettings, viaButton));
        EXPECT_EQ(g_calls.count, 1);
        EXPECT_EQ(g_calls.document, document());
        EXPECT_EQ(g_calls.current, data->pInkSet.get());
        EXPECT_EQ(g_calls.custom, data->pCustomInkSet.get());
    }
    g_calls = LinkCalls{};
    ASSERT_TRUE(Execute(kPreferences));
    EXPECT_EQ(g_calls.document, document());
    ASSERT_TRUE(Execute(kAbout));
    EXPECT_EQ(g_calls.count, 2);

    // Without a document the preferences and the about box still open.
    host::docViews().closeAll();
    g_calls = LinkCalls{};
    // A non-null value placed beforehand lets the null check prove the link was called with no
    // document rather than left untouched.
    g_calls.document = reinterpret_cast<HostDocument>(1); // overwritten by the call
    ASSERT_TRUE(Execute(kPreferences));
    EXPECT_EQ(g_calls.document, nullptr);
    ASSERT_TRUE(Execute(kAbout));
    EXPECT_EQ(g_calls.count, 2);
}

TEST_F(DialogCommands, TrapSettingsOpensOnTheOneSelectedZoneOrOnNoZoneAndClosesAgain) {
    linkAll();
    drawZone(100, 100, 200, 200);
    drawZone(300, 100, 400, 200);
    struct Case {
        const char* what;
        std::vector<uint16_t> selected;
    };
    const Case cases[] = {{"nothing selected", {}}, {"zone 2", {2}}, {"zones 1 and 2", {1, 2}}};
    for (const Case& c : cases)
        for (bool viaButton : {false, true}) {
            SCOPED_TRACE(way(c.what, viaButton));
            selectOnly(c.selected);
            g_calls = LinkCalls{};
            ASSERT_TRUE(Execute(kTrapSettings, viaButton));
            EXPECT_EQ(g_calls.count, 1);
            EXPECT_EQ(g_calls.zones, &zones());
            // Only exactly one selected zone opens the dialog on page 1 with that zone and its
            // parameter set. With no zones or two zones selected, it opens on page 0 with
            // NoTargetZone and no set.
            const bool one = c.selected.size() == 1;
            EXPECT_EQ(g_calls.page, one ? 1 : 0);
            EXPECT_EQ(g_calls.zone, one ? c.selected[0] : NoTargetZone);
            EXPECT_EQ(g_calls.set, one ? sets().Get(1, c.selected[0]) : nullptr);
            EXPECT_TRUE(Marked(kTrapSettings, viaButton));

            const HWND window = g_hTrapSettingsDlg;
            // The second run closes the dialog without calling the link, so the count stays at 1.
            ASSERT_TRUE(Execute(kTrapSettings, viaButton));
            EXPECT_EQ(g_calls.count, 1);
            EXPECT_FALSE(IsWindow(window));
            EXPECT_EQ(g_hTrapSettingsDlg, nullptr);
            EXPECT_FALSE(Marked(kTrapSettings, viaButton));
        }
}

TEST_F(DialogCommands, SpottingZonesOpensOnTheDocumentsZonesAndClosesAgain) {
    linkAll();
    for (bool viaButton : {false, true}) {
        g_calls = LinkCalls{};
        ASSERT_TRUE(Execute(kSpottingZones, viaButton));
        EXPECT_EQ(g_calls.zones, &zones());
        EXPECT_EQ(g_calls.sets, &sets());
        // The mark is checked on the way not used, so opening the dialog by one way shows on the
        // other.
        EXPECT_TRUE(Marked(kSpottingZones, !viaButton));

        const HWND window = g_hSpottingZonesDlg;
        ASSERT_TRUE(Execute(kSpottingZones, viaButton));
        EXPECT_EQ(g_calls.count, 1);
        EXPECT_FALSE(IsWindow(window));
        EXPECT_FALSE(Marked(kSpottingZones, !viaButton));
    }
}

TEST_F(DialogCommands, AZoneDialogThatFailsToOpenIsNotShown) {
    linkAll();
    g_calls.answer = false;
    for (const TrapControl* control : {&kTrapSettings, &kSpottingZones}) {
        SCOPED_TRACE(control->item);
        ASSERT_TRUE(Execute(*control));
        // A failed open leaves the command unmarked, so the next run tries to open the dialog
        // again rather than close it.
        EXPECT_FALSE(Marked(*control));
        // The next choice tries to open it again.
        const int before = g_calls.count;
        Execute(*control);
        EXPECT_EQ(g_calls.count, before + 1);
    }
}

TEST_F(DialogCommands, LayerCommandsSetTheSwitchesBeforeTheLayerFollows) {
    linkAll();
    struct Case {
        const TrapControl& control;
        int16_t value; // every switch afterwards; -1: only Traps flipped
    };
    // kNone sets every switch to 0 and kAll sets every switch to 1. kTraps appears twice so that
    // its flip is seen in both directions.
    const Case cases[] = {{kNone, 0}, {kAll, 1}, {kTraps, -1}, {kTraps, -1}};
    for (const Case& c : cases)
        for (bool viaButton : {false, true}) {
            SCOPED_TRACE(way(c.control.item, viaButton));
            const ShowParamSet before = g_ShowParamSet;
            g_calls = LinkCalls{};
            ASSERT_TRUE(Execute(c.control, viaButton));
            EXPECT_EQ(g_calls.count, 1);
            EXPECT_EQ(g_calls.showTraps, g_ShowParamSet.bShowTraps);
            if (c.value < 0) {
                // Traps flips alone; the zone switch keeps its earlier value.
                EXPECT_EQ(g_ShowParamSet.bShowTraps, before.bShowTraps ? 0 : 1);
                EXPECT_EQ(g_ShowParamSet.bShowZones, before.bShowZones);
                continue;
            }
            for (int16_t ShowParamSet::*flag :
                 {&ShowParamSet::bShowZones, &ShowParamSet::bShowGlobalZones,
                  &ShowParamSet::bShowZoneFill, &ShowParamSet::bShowTraps,
                  &ShowParamSet::bShowTrapsHighlights})
                EXPECT_EQ(g_ShowParamSet.*flag, c.value);
        }
    // The highlights are drawn by the page views, not switched in the documents.
    g_calls = LinkCalls{};
    Execute(kTrapHighlights);
    // The highlights command must not call the layer link.
    EXPECT_EQ(g_calls.count, 0);
}

} // namespace
