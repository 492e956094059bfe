// The commands that open dialogs, driven through the operator on the real dialogs, and the
// layer switches on documents that carry a trapping layer.
#include "TrapUiControls.h"

#include "CSpottingZonesDlg.h"
#include "CTrapSettingsDlg.h"
#include "InkAndPreferencesIds.h"
#include "SpottingZonesCommands.h"
#include "SpottingZonesIds.h"
#include "TrapLayerFixtures.h"
#include "TrapPreferences.h"
#include "TrapSettingsCommands.h"

#include "document/Document.h"
#include "document/Layers.h"

#include <afxwin.h>
#include <win32/Operator.h>
#include <win32/OperatorQueue.h>

namespace op = win32::op;

namespace {

const win32::Target kInkDialog = win32::Target::dialog(IDD_INK_SETTINGS);
const win32::Target kPreferencesDialog = win32::Target::dialog(IDD_TRAP_PREFERENCES);
const win32::Target kAboutBox = win32::Target::dialog(IDD_TRAP_ABOUT);

class DialogCommands : public TrapUiTest {
protected:
    // Queued actions run in push order while the command waits in its modal loop; each runs once
    // it is ready.
    void then(std::unique_ptr<win32::OperatorAction> action) {
        win32::operatorQueue().push(std::move(action));
    }
    // Runs the command with the operator's actions queued; answers how often the dialog was
    // seen open. The last action must close it.
    int runSeeing(const TrapControl& control, bool viaButton, const win32::Target& dialog,
                  std::unique_ptr<win32::OperatorAction> close,
                  std::function<void(HWND)> check = {}) {
        // The look runs while Execute is still on the stack, so capturing seen by reference stays
        // valid.
        int seen = 0;
        then(op::look(dialog, [&](HWND window) {
            ++seen;
            if (check)
                check(window);
        }));
        // The close is queued after the look, so the dialog is seen before it is closed.
        then(std::move(close));
        EXPECT_TRUE(Execute(control, viaButton));
        // An empty queue shows every queued action ran; no dialog left shows the close did close
        // it.
        EXPECT_EQ(win32::operatorQueue().size(), 0u);
        EXPECT_EQ(win32::findDialog(dialog), nullptr);
        return seen;
    }
    // The document's current set holds Gold and Silver and is the custom one; its custom set holds
    // the same inks.
    void fillInkSets(DocTrapData& data) {
        // Gold and Silver go into both sets with densities 0.25 in the current set and 0.75 in the
        // custom one (0.25 + 0.5 offset); Destroy empties each set first.
        for (auto [set, offset] :
             {std::pair{data.pInkSet.get(), 0.0f}, std::pair{data.pCustomInkSet.get(), 0.5f}}) {
            set->Destroy();
            for (const char* name : {"Gold", "Silver"}) {
                auto ink = std::make_unique<InkEntry>();
                ink->atom = HostCoreAtomFromString(name);
                ink->fDensity = 0.25f + offset;
                ink->nInkType = 1;
                set->AddInk(std::move(ink));
            }
        }
        data.pInkSet->SetName("Custom");
        data.pCustomInkSet->SetName("Custom");
    }
    // FromHandlePermanent gives null for a window without a permanent MFC object, and the loop
    // then answers an empty list instead of failing.
    static std::vector<std::string> listedInks(HWND dialog) {
        auto* list =
            static_cast<CListCtrl*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, IDC_INK_LIST)));
        std::vector<std::string> names;
        for (int row = 0; list != nullptr && row < list->GetItemCount(); ++row)
            names.emplace_back(list->GetItemText(row, 0));
        return names;
    }
};

TEST_F(DialogCommands, EachCommandOpensItsOwnDialog) {
    struct Case {
        const TrapControl& control;
        const win32::Target& dialog;
        std::function<std::unique_ptr<win32::OperatorAction>()> close;
    };
    // The About box closes by a click on the box itself; the other two by their Cancel button.
    const Case cases[] = {
        {kInkSettings, kInkDialog, [] { return op::click(kInkDialog.control(IDCANCEL)); }},
        {kPreferences, kPreferencesDialog,
         [] { return op::click(kPreferencesDialog.control(IDCANCEL)); }},
        {kAbout, kAboutBox, [] { return op::click(kAboutBox); }},
    };
    for (const Case& c : cases)
        for (bool viaButton : WaysOf(c.control)) {
            SCOPED_TRACE(way(c.control.item, viaButton));
            // A count of 1 means the dialog was open exactly once before its close action ran.
            EXPECT_EQ(runSeeing(c.control, viaButton, c.dialog, c.close()), 1);
            // A modal dialog's command is not marked once the dialog has closed.
            EXPECT_FALSE(Marked(c.control, viaButton));
        }
}

TEST_F(DialogCommands, ModalDialogsGetTheActiveDocumentAndItsInkSets) {
    DocTrapData* data = FindDocTrapData(view_->handle());
    ASSERT_NE(data, nullptr);
    fillInkSets(*data);
    for (bool viaButton : {false, true}) {
        SCOPED_TRACE(way(kInkSettings.item, viaButton));
        // Each pass sets the densities back to 0.25 and 0.75 so both passes start from the same
        // values.
        view_->document().clearFlags(1);
        data->pInkSet->inks[0]->fDensity = 0.25f;
        data->pCustomInkSet->inks[0]->fDensity = 0.75f;
        // The current set is listed; an edited density reaches it, the custom set (the current
        // set is "Custom") and marks the document.
        then(op::look(kInkDialog, [](HWND dialog) {
            EXPECT_EQ(listedInks(dialog), (std::vector<std::string>{"Gold", "Silver"}));
        }));
        // Selects the first row, types 0.5 and presses Tab to commit the edit before OK is clicked
        // by runSeeing's close action.
        then(op::clickCell(kInkDialog.control(IDC_INK_LIST), 0, 0));
        then(op::replaceText(kInkDialog.control(IDC_INK_DENSITY), "0.5"));
        then(op::pressKey(kInkDialog.control(IDC_INK_DENSITY), VK_TAB));
        EXPECT_EQ(
            runSeeing(kInkSettings, viaButton, kInkDialog, op::click(kInkDialog.control(IDOK))), 1);
        // Both sets now hold 0.5, where before they held 0.25 and 0.75.
        EXPECT_FLOAT_EQ(data->pInkSet->inks[0]->fDensity, 0.5f);
        EXPECT_FLOAT_EQ(data->pCustomInkSet->inks[0]->fDensity, 0.5f);
        EXPECT_TRUE(modified());
    }

    // Without a document the preferences and the about box still open.
    host::docViews().closeAll();
    // With every document closed the preferences dialog and the About box still open once.
    EXPECT_EQ(runSeeing(kPreferences, false, kPreferencesDialog,
                        op::click(kPreferencesDialog.control(IDCANCEL))),
              1);
    EXPECT_EQ(runSeeing(kAbout, false, kAboutBox, op::click(kAboutBox)), 1);
}

TEST_F(DialogCommands, TrapSettingsOpensOnTheOneSelectedZoneOrOnNoZoneAndClosesAgain) {
    drawZone(100, 100, 200, 200);
    drawZone(300, 100, 400, 200);
    struct Case {
        const char* what;
        std::vector<uint16_t> selected;
    };
    // Zone 2 alone is a single target; zones 1 and 2 together count as no target like an empty
    // selection.
    const Case cases[] = {{"nothing selected", {}}, {"zone 2", {2}}, {"zones 1 and 2", {1, 2}}};
    for (const Case& c : cases)
        for (bool viaButton : {false, true}) {
            SCOPED_TRACE(way(c.what, viaButton));
            selectOnly(c.selected);
            // The trap settings dialog stays open after Execute returns; g_pTrapSettingsDlg holds
            // it until the command runs again.
            ASSERT_TRUE(Execute(kTrapSettings, viaButton));
            const CTrapSettingsDlg* dialog = g_pTrapSettingsDlg;
            ASSERT_NE(dialog, nullptr);
            const bool one = c.selected.size() == 1;
            EXPECT_EQ(dialog->GetZoneStore(), &zones());
            // Only exactly one selected zone gives page 1 and that zone; zero or two give page 0
            // and NoTargetZone.
            EXPECT_EQ(dialog->GetTargetPage(), one ? 1 : 0);
            EXPECT_EQ(dialog->GetTargetZone(), one ? c.selected[0] : NoTargetZone);
            if (one) {
                EXPECT_EQ(dialog->GetEditedSet(), sets().Get(1, c.selected[0]));
            }
            // The mark is read through the other way than the one used to open, so item and button
            // share one state.
            EXPECT_TRUE(Marked(kTrapSettings, !viaButton));

            // The handle is kept because the second Execute destroys the window and clears the
            // global pointer.
            const HWND window = g_hTrapSettingsDlg;
            ASSERT_TRUE(Execute(kTrapSettings, viaButton));
            EXPECT_EQ(g_pTrapSettingsDlg, nullptr);
            EXPECT_FALSE(IsWindow(window));
            EXPECT_FALSE(Marked(kTrapSettings, !viaButton));
        }
}

TEST_F(DialogCommands, LayerSwitchesShowAndHideTheTrappingLayerOfTheOpenDocuments) {
    fixtures::TrapLayerDocument sample = fixtures::trapLayerSample();
    const std::string path = (root_->folder() / "layer.pdf").string();
    fixtures::writeTrapLayerDocument(path, sample);
    host::Document& layered = host::docViews().open(path).document();
    // Looks the layer up by name on each call, so it reflects the document's layer state after
    // every command.
    auto layerOn = [&] {
        host::Layer* layer = layered.layers().findByName("Halvorn Trapping Layer");
        return layer != nullptr && layered.layers().context().isOn(layer->group());
    };
    struct Case {
        const TrapControl& control;
        int16_t value; // every switch afterwards; -1: only Traps flipped
    };
    // Traps appears twice, and each case runs once per way, so Traps flips four times and ends
    // where it began.
    const Case cases[] = {{kNone, 0}, {kAll, 1}, {kTraps, -1}, {kTraps, -1}};
    for (const Case& c : cases)
        for (bool viaButton : {false, true}) {
            SCOPED_TRACE(way(c.control.item, viaButton));
            // Snapshot before the command, so a Traps case can check that only bShowTraps flipped
            // and bShowZones kept its value.
            const ShowParamSet before = g_ShowParamSet;
            ASSERT_TRUE(Execute(c.control, viaButton));
            // After every command the layer's visibility follows bShowTraps.
            EXPECT_EQ(layerOn(), g_ShowParamSet.bShowTraps != 0);
            if (c.value < 0) {
                EXPECT_EQ(g_ShowParamSet.bShowTraps, before.bShowTraps ? 0 : 1);
                EXPECT_EQ(g_ShowParamSet.bShowZones, before.bShowZones);
                continue;
            }
            // None sets every switch to 0 and All sets every one to 1.
            for (int16_t ShowParamSet::*flag :
                 {&ShowParamSet::bShowZones, &ShowParamSet::bShowGlobalZones,
                  &ShowParamSet::bShowZoneFill, &ShowParamSet::bShowTraps,
                  &ShowParamSet::bShowTrapsHighlights})
                EXPECT_EQ(g_ShowParamSet.*flag, c.value);
        }
    // The highlights are drawn by the page views; the layer stays as it was.
    const bool shown = layerOn();
    // The highlights command changes nothing about the layer.
    Execute(kTrapHighlights);
    EXPECT_EQ(layerOn(), shown);
}

// Opened on the active document's zones, marked while shown, closed by the command again; the
// item and the button each open and close it.
TEST_F(DialogCommands, TheSpottingZonesCommandTogglesTheDialog) {
    // Pairs of the way used to open and the way used to close: item then button, button then item,
    // item then item.
    for (auto [opening, closing] : {std::pair{false, true}, {true, false}, {false, false}}) {
        SCOPED_TRACE(way(way("open", opening) + ", close", closing));
        ASSERT_TRUE(Execute(kSpottingZones, opening));
        ASSERT_NE(g_pSpottingZonesDlg, nullptr);
        // The interface pointer and the dialog pointer are the same object while the dialog is
        // shown.
        EXPECT_EQ(g_pSpottingZonesInterface, g_pSpottingZonesDlg);
        EXPECT_EQ(g_pSpottingZonesDlg->GetZoneStore(), &zones());
        const HWND window = g_hSpottingZonesDlg;
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_TRUE(Marked(kSpottingZones, true));
        EXPECT_TRUE(Marked(kSpottingZones, false));
        // The second Execute closes the dialog, clears both pointers and destroys the window.
        ASSERT_TRUE(Execute(kSpottingZones, closing));
        EXPECT_EQ(g_pSpottingZonesDlg, nullptr);
        EXPECT_EQ(g_pSpottingZonesInterface, nullptr);
        EXPECT_FALSE(IsWindow(window));
        EXPECT_FALSE(Marked(kSpottingZones, opening));
    }
}

} // namespace
