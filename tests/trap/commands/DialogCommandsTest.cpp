// The commands that open dialogs, the Trap Settings dialog itself and the others through the
// links they fill, and the layer switches on documents that carry a trapping layer.
#include "TrapUiControls.h"

#include "CSpottingZonesDlg.h"
#include "CTrapSettingsDlg.h"
#include "SpottingZonesCommands.h"
#include "TrapLayerFixtures.h"
#include "TrapPreferences.h"
#include "TrapSettingsCommands.h"

#include "document/Document.h"
#include "pdmodel/Layers.h"

namespace {

// What the links were called with.
struct LinkCalls {
    int count = 0;
    HostDocument document = nullptr;
    InkSet* current = nullptr;
    InkSet* custom = nullptr;
    TrapZoneStore* zones = nullptr;
    TrapParamSetMap* sets = nullptr;
    bool answer = true;
};
LinkCalls g_calls;

HWND StandInWindow() {
    return CreateWindowExA(0, "Static", "dialog", WS_VISIBLE | WS_POPUP, 0, 0, 10, 10, nullptr,
                           nullptr, nullptr, nullptr);
}

class DialogCommands : public TrapUiTest {
protected:
    void SetUp() override {
        TrapUiTest::SetUp();
        g_calls = LinkCalls{};
    }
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
        g_pfnOpenSpottingZonesDlg = [](TrapZoneStore* zones, TrapParamSetMap* sets) {
            ++g_calls.count;
            g_calls.zones = zones;
            g_calls.sets = sets;
            if (g_calls.answer)
                g_hSpottingZonesDlg = StandInWindow();
            return g_calls.answer;
        };
    }
};

TEST_F(DialogCommands, WithoutTheirDialogsCommandsShowNothingAndNoteTheirName) {
    // Init links the dialogs that are built in; take them away again.
    EXPECT_NE(g_pfnOpenSpottingZonesDlg, nullptr);
    EXPECT_NE(g_pfnOpenAboutDlg, nullptr);
    EXPECT_NE(g_pfnOpenInkSettingsDlg, nullptr);
    EXPECT_NE(g_pfnOpenTrapPreferencesDlg, nullptr);
    g_pfnOpenInkSettingsDlg = nullptr;
    g_pfnOpenSpottingZonesDlg = nullptr;
    g_pfnOpenTrapPreferencesDlg = nullptr;
    g_pfnOpenAboutDlg = nullptr;
    struct Case {
        const TrapControl& control;
        const char* noted;
    };
    const Case cases[] = {
        {kInkSettings, "OpenInkSettingsDlg"},
        {kSpottingZones, "ToggleSpottingZonesDlg"},
        {kPreferences, "OpenTrapPreferencesDlg"},
        {kAbout, "OpenAboutDlg"},
    };
    for (const Case& c : cases)
        for (bool viaButton : WaysOf(c.control)) {
            SCOPED_TRACE(way(c.control.item, viaButton));
            const uint32_t before = g_UnlinkedCommands.count;
            EXPECT_TRUE(Execute(c.control, viaButton));
            EXPECT_EQ(g_UnlinkedCommands.count, before + 1);
            EXPECT_STREQ(g_UnlinkedCommands.last, c.noted);
            EXPECT_FALSE(Marked(c.control, viaButton));
        }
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
    g_calls.document = reinterpret_cast<HostDocument>(1); // overwritten by the call
    ASSERT_TRUE(Execute(kPreferences));
    EXPECT_EQ(g_calls.document, nullptr);
    ASSERT_TRUE(Execute(kAbout));
    EXPECT_EQ(g_calls.count, 2);
}

TEST_F(DialogCommands, TrapSettingsOpensOnTheOneSelectedZoneOrOnNoZoneAndClosesAgain) {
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
            ASSERT_TRUE(Execute(kTrapSettings, viaButton));
            const CTrapSettingsDlg* dialog = g_pTrapSettingsDlg;
            ASSERT_NE(dialog, nullptr);
            const bool one = c.selected.size() == 1;
            EXPECT_EQ(dialog->GetZoneStore(), &zones());
            EXPECT_EQ(dialog->GetTargetPage(), one ? 1 : 0);
            EXPECT_EQ(dialog->GetTargetZone(), one ? c.selected[0] : NoTargetZone);
            if (one) {
                EXPECT_EQ(dialog->GetEditedSet(), sets().Get(1, c.selected[0]));
            }
            EXPECT_TRUE(Marked(kTrapSettings, !viaButton));

            const HWND window = g_hTrapSettingsDlg;
            ASSERT_TRUE(Execute(kTrapSettings, viaButton));
            EXPECT_EQ(g_pTrapSettingsDlg, nullptr);
            EXPECT_FALSE(IsWindow(window));
            EXPECT_FALSE(Marked(kTrapSettings, !viaButton));
        }
}

TEST_F(DialogCommands, SpottingZonesOpensOnTheDocumentsZonesAndClosesAgain) {
    linkAll();
    for (bool viaButton : {false, true}) {
        g_calls = LinkCalls{};
        ASSERT_TRUE(Execute(kSpottingZones, viaButton));
        EXPECT_EQ(g_calls.zones, &zones());
        EXPECT_EQ(g_calls.sets, &sets());
        EXPECT_TRUE(Marked(kSpottingZones, !viaButton));

        const HWND window = g_hSpottingZonesDlg;
        ASSERT_TRUE(Execute(kSpottingZones, viaButton));
        EXPECT_EQ(g_calls.count, 1);
        EXPECT_FALSE(IsWindow(window));
        EXPECT_FALSE(Marked(kSpottingZones, !viaButton));
    }
}

TEST_F(DialogCommands, ASpottingZonesDialogThatFailsToOpenIsNotShown) {
    linkAll();
    g_calls.answer = false;
    ASSERT_TRUE(Execute(kSpottingZones));
    EXPECT_FALSE(Marked(kSpottingZones));
    // The next choice tries to open it again.
    Execute(kSpottingZones);
    EXPECT_EQ(g_calls.count, 2);
}

TEST_F(DialogCommands, LayerSwitchesShowAndHideTheTrappingLayerOfTheOpenDocuments) {
    fixtures::TrapLayerDocument sample = fixtures::trapLayerSample();
    const std::string path = (root_->folder() / "layer.pdf").string();
    fixtures::writeTrapLayerDocument(path, sample);
    host::Document& layered = host::docViews().open(path).document();
    auto layerOn = [&] {
        host::Layer* layer = layered.layers().findByName("Halvorn Trapping Layer");
        return layer != nullptr && layered.layers().context().isOn(layer->group());
    };
    struct Case {
        const TrapControl& control;
        int16_t value; // every switch afterwards; -1: only Traps flipped
    };
    const Case cases[] = {{kNone, 0}, {kAll, 1}, {kTraps, -1}, {kTraps, -1}};
    for (const Case& c : cases)
        for (bool viaButton : {false, true}) {
            SCOPED_TRACE(way(c.control.item, viaButton));
            const ShowParamSet before = g_ShowParamSet;
            ASSERT_TRUE(Execute(c.control, viaButton));
            EXPECT_EQ(layerOn(), g_ShowParamSet.bShowTraps != 0);
            if (c.value < 0) {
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
    // The highlights are drawn by the page views; the layer stays as it was.
    const bool shown = layerOn();
    Execute(kTrapHighlights);
    EXPECT_EQ(layerOn(), shown);
}

} // namespace

namespace {

// The real spotting-zones dialog behind its command: opened on the active document's zones,
// marked while shown, closed by the command again.
TEST_F(DialogCommands, TheSpottingZonesCommandTogglesTheRealDialog) {
    ASSERT_TRUE(Execute(kSpottingZones, false));
    ASSERT_NE(g_pSpottingZonesDlg, nullptr);
    EXPECT_EQ(g_pSpottingZonesLink, g_pSpottingZonesDlg);
    EXPECT_EQ(g_pSpottingZonesDlg->GetZoneStore(), FindDocTrapData(view_->handle())->pZones.get());
    EXPECT_TRUE(Marked(kSpottingZones, true));
    ASSERT_TRUE(Execute(kSpottingZones, true));
    EXPECT_EQ(g_pSpottingZonesDlg, nullptr);
    EXPECT_EQ(g_pSpottingZonesLink, nullptr);
    EXPECT_FALSE(Marked(kSpottingZones, false));
}

} // namespace
