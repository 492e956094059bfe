// Tarnwick's life cycle in the host: registrations at load, per-document data from open to
// close, the will-save handler, the active-document handler and the replaced close entry.
#include "TrapHostFixture.h"

#include "CTarnwickApp.h"
#include "DocTrapData.h"
#include "HideDialogsAroundHostEntry.h"
#include "TrapAtoms.h"
#include "TrapTools.h"
#include "TrapZoneDialogs.h"

#include "core/FaultInjection.h"
#include "core/Notifications.h"
#include "core/TableInstances.h"
#include "document/Document.h"
#include "view/Alerts.h"
#include "view/Input.h"
#include "view/OperatorAnswers.h"
#include "view/PageViewProcedures.h"

#include <qpdf/QPDF.hh>

namespace {

constexpr uint32_t kDocNotifications[] = {8, 4, 32, 56, 2};

class TrapLifecycle : public TrapHostTest {
protected:
    void TearDown() override {
        DestroyZoneDialogs();
        TrapHostTest::TearDown();
    }
    // Plain windows stand in for the two modeless zone dialogs.
    void makeZoneDialogs() {
        g_hSpottingZonesDlg = CreateWindowExA(0, "Static", "Spotting", WS_VISIBLE | WS_POPUP, 0, 0,
                                              10, 10, nullptr, nullptr, nullptr, nullptr);
        g_hTrapSettingsDlg = CreateWindowExA(0, "Static", "Settings", WS_VISIBLE | WS_POPUP, 0, 0,
                                             10, 10, nullptr, nullptr, nullptr, nullptr);
        g_bSpottingZonesShown = g_bTrapSettingsShown = 1;
    }
    bool dialogsVisible() const {
        return IsWindowVisible(g_hSpottingZonesDlg) && IsWindowVisible(g_hTrapSettingsDlg);
    }
};

TEST_F(TrapLifecycle, LoadRegistersEverythingAndUnloadTakesBackAllButTheReplacedEntry) {
    EXPECT_EQ(loader_.plugins().front()->extensionName, "HLVN:HalvornTrapPI");
    EXPECT_STREQ(HostCoreAtomToString(g_TrapAtoms.rectZoneTool), "HLVN:RectZoneTool");
    EXPECT_STREQ(HostCoreAtomToString(g_TrapAtoms.viewNone), "HLVN:View None");
    EXPECT_EQ(AfxGetApp(), &theApp);
    for (uint32_t number : kDocNotifications)
        EXPECT_EQ(host::notifications().count(number), 1u) << number;
    EXPECT_EQ(host::notifications().count(0), 1u);
    const host::PageViewProcedures& procs = host::pageViewProcedures();
    EXPECT_EQ(procs.drawing.size(), 1u);
    EXPECT_EQ(procs.adjustCursor.size(), 1u);
    EXPECT_EQ(procs.clicks.size(), 1u);
    EXPECT_EQ(procs.keyDown.size(), 1u);
    const auto replaced = reinterpret_cast<HostCallback>(host::acroViewTable().DocEntry47);
    EXPECT_EQ(replaced, g_cbHideDialogsAroundHostEntry);

    loader_.shutdown();
    for (uint32_t number : kDocNotifications)
        EXPECT_EQ(host::notifications().count(number), 0u) << number;
    EXPECT_EQ(host::notifications().count(0), 0u);
    EXPECT_EQ(procs.drawing.size() + procs.adjustCursor.size() + procs.clicks.size() +
                  procs.keyDown.size(),
              0u);
    EXPECT_EQ(reinterpret_cast<HostCallback>(host::acroViewTable().DocEntry47), replaced);
    EXPECT_TRUE(root_->exists("C:\\Windows\\StelvarTrap\\GlobalParams.ini"));
}

TEST_F(TrapLifecycle, DocumentsGetDataWhenOpenedAndLoseItWhenClosed) {
    host::DocView& rich = host::docViews().open(richPdf());
    host::DocView& text = host::docViews().open(textPdf(3, "text.pdf"));
    ASSERT_EQ(g_DocTrapData.size(), 2u);
    DocTrapData* richData = FindDocTrapData(rich.handle());
    ASSERT_NE(richData, nullptr);
    EXPECT_EQ(richData->pZones->GetPageCount(), 2);
    EXPECT_EQ(FindDocTrapData(text.handle())->pZones->GetPageCount(), 3);
    EXPECT_EQ(richData->pZones->GetPageView(), rich.pageView().handle());
    EXPECT_STREQ(richData->pInkSet->strName, "default.ink");

    // A second "opened" for a view that has data builds nothing new.
    host::notifications().send(4, rich.handle());
    EXPECT_EQ(FindDocTrapData(rich.handle()), richData);

    EXPECT_TRUE(host::docViews().requestClose(text, 1));
    EXPECT_EQ(g_DocTrapData.size(), 1u);
    EXPECT_EQ(FindDocTrapData(rich.handle()), richData);
}

TEST_F(TrapLifecycle, SavingStoresATicketOnlyForADocumentWithData) {
    // Into its own file (notification 32), then into another (56).
    const std::string own = richPdf();
    host::DocView& view = host::docViews().open(own);
    host::docViews().save(view, own);
    const std::string copy = (root_->folder() / "copy.pdf").string();
    host::docViews().save(view, copy);
    host::DocView& other = host::docViews().open(textPdf(1, "other.pdf"));
    // Without data the handler writes nothing and adds no entry to the map.
    g_DocTrapData.erase(other.handle());
    const std::string again = (root_->folder() / "again.pdf").string();
    host::docViews().save(other, again);
    EXPECT_EQ(FindDocTrapData(other.handle()), nullptr);
    const std::pair<std::string, bool> cases[] = {{own, true}, {copy, true}, {again, false}};
    for (const auto& [path, stored] : cases) {
        QPDF pdf;
        pdf.processFile(path.c_str());
        EXPECT_EQ(pdf.getRoot().hasKey("/JT1"), stored) << path;
    }
}

TEST_F(TrapLifecycle, ActiveDocumentChangeBuildsDataOnlyWhileAZoneDialogIsShown) {
    host::DocView& view = host::docViews().open(richPdf());
    g_DocTrapData.clear();
    host::docViews().activate(view);
    EXPECT_EQ(FindDocTrapData(view.handle()), nullptr);
    g_bTrapSettingsShown = 1;
    host::docViews().activate(view);
    EXPECT_NE(FindDocTrapData(view.handle()), nullptr);
}

TEST_F(TrapLifecycle, ClosingTheLastDocumentDestroysTheZoneDialogs) {
    host::DocView& first = host::docViews().open(richPdf());
    host::DocView& second = host::docViews().open(textPdf(1, "one.pdf"));
    makeZoneDialogs();
    host::docViews().close(first);
    EXPECT_TRUE(dialogsVisible());
    EXPECT_EQ(g_bTrapSettingsShown, 1);
    host::docViews().close(second);
    EXPECT_EQ(g_hTrapSettingsDlg, nullptr);
    EXPECT_EQ(g_hSpottingZonesDlg, nullptr);
    EXPECT_EQ(g_bTrapSettingsShown + g_bSpottingZonesShown, 0);
}

TEST_F(TrapLifecycle, ReplacedCloseEntryHidesTheDialogsAndShowsThemWhenTheViewStays) {
    host::DocView& kept = host::docViews().open(textPdf(1, "kept.pdf"));
    host::DocView& view = host::docViews().open(richPdf());
    HostPDModelSetDocFlags(HostAcroViewDocViewGetDocument(view.handle()), 1);
    makeZoneDialogs();

    // The operator keeps the modified document open: the dialogs come back.
    host::operatorAnswers().queue(host::OperatorAnswer::confirm(false));
    EXPECT_FALSE(host::docViews().requestClose(view, 0));
    EXPECT_TRUE(dialogsVisible());
    ASSERT_FALSE(host::alerts().log().empty());
    EXPECT_EQ(host::alerts().log().back().kind, host::AlertRecord::Confirm);

    // The host's entry raises: the view stays, the dialogs come back and the failure is passed
    // on as "not closed" instead of success.
    host::faults().raiseAt("HostAcroViewDocEntry47", 1, 2);
    EXPECT_EQ(HostAcroViewDocEntry47(view.handle(), 0), 0);
    EXPECT_TRUE(dialogsVisible());

    // With a nonzero flag the dialogs are not touched, even when the entry fails.
    ShowWindow(g_hTrapSettingsDlg, SW_HIDE);
    host::faults().raiseAt("HostAcroViewDocEntry47", 1, 2);
    EXPECT_EQ(HostAcroViewDocEntry47(view.handle(), 1), 0);
    EXPECT_FALSE(IsWindowVisible(g_hTrapSettingsDlg));
    EXPECT_TRUE(IsWindowVisible(g_hSpottingZonesDlg));

    EXPECT_EQ(HostAcroViewDocEntry47(nullptr, 0), 1);

    // Closed with the operator's yes: another document is open, so the dialogs stay hidden.
    ShowWindow(g_hTrapSettingsDlg, SW_SHOW);
    host::operatorAnswers().queue(host::OperatorAnswer::confirm(true));
    const HostDocView closed = view.handle(); // the view itself is gone once closed
    EXPECT_TRUE(host::docViews().requestClose(view, 0));
    EXPECT_EQ(FindDocTrapData(closed), nullptr);
    EXPECT_NE(FindDocTrapData(kept.handle()), nullptr);
    EXPECT_FALSE(IsWindowVisible(g_hTrapSettingsDlg));
}

// Unloading with a zone tool active: the host is handed back its own tool first, so it holds no
// active tool whose callbacks are destroyed (strict mode fails any call through one).
class UnloadWithToolActive : public TrapHostTest,
                             public ::testing::WithParamInterface<HostToolRec*> {};

TEST_P(UnloadWithToolActive, HandsBackTheHostsToolBeforeTheCallbacksGo) {
    host::docViews().open(richPdf());
    HostAcroViewSetActiveTool(GetParam(), 1);
    loader_.shutdown();
    EXPECT_EQ(HostAcroViewGetActiveTool(), HostAcroViewGetFallbackTool());
    // The host carries on with documents and tools after the plug-in is gone.
    host::DocView& again = host::docViews().open(richPdf("again.pdf"));
    host::input().moveMouse(again.pageView(), 100, 100);
    host::input().click(again.pageView(), 100, 100);
    HostAcroViewSetActiveTool(HostAcroViewGetFallbackTool(), 1);
}

INSTANTIATE_TEST_SUITE_P(EachZoneTool, UnloadWithToolActive,
                         ::testing::Values(&g_RectZoneTool, &g_PointerTool), [](const auto& info) {
                             return info.param == &g_RectZoneTool ? "RectangularZone" : "Pointer";
                         });

} // namespace
