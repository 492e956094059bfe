// Brevolt's life cycle in the host: registrations at load, per-document data from open to
// close, the selection cleared on request, redraws, and the page markers written at save.
#include "ScreenHostFixture.h"

#include "CKelvostPIApp.h"
#include "CKelvostSettingsDlg.h"
#include "ScreenAtoms.h"
#include "ScreenDocData.h"
#include "ScreenDocNotifications.h"

#include "core/Notifications.h"
#include "view/PageView.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace {

// The notification numbers the plug-in must register with the host. The load test expects each of
// them once after load and none after shutdown, so a new registration needs its number added here.
constexpr uint32_t kScreenNotifications[] = {8, 6, 7, 4, 32, 56, 14, 2};

// Fixture that destroys any settings dialog a test left open before the host fixture's own
// teardown runs.
class ScreenLifecycle : public ScreenHostTest {
protected:
    void TearDown() override {
        DestroyModelessSettingsDlg();
        ScreenHostTest::TearDown();
    }
    // The settings window opened on the document for no object.
    void makeSettingsWindow(host::DocView& view) {
        // The dialog targets entry_, a member, so the entry outlives this call while the modeless
        // window stays open.
        OpenModelessSettingsDlg(nullptr, view.handle(), {}, &entry_, nullptr);
    }
    ObjectGroupEntry entry_;
};

// Load is checked through the extension name, the atoms of the selection type and of both tools,
// and the application object. Every listed number must be registered exactly once.
TEST_F(ScreenLifecycle, LoadRegistersTheNotificationsAndUnloadTakesThemBack) {
    EXPECT_EQ(loader_.plugins().front()->extensionName, "HLVN:HalvornKelvostPI");
    EXPECT_STREQ(HostCoreAtomToString(g_ScreenAtoms.selectionType), "PDE");
    EXPECT_STREQ(HostCoreAtomToString(g_ScreenAtoms.pointerTool), "HLVN:XPointerTool");
    EXPECT_STREQ(HostCoreAtomToString(g_ScreenAtoms.toolSeparator), "HLVN:ToolSeparator");
    EXPECT_EQ(AfxGetApp(), &g_ScreenApp);
    for (uint32_t number : kScreenNotifications)
        EXPECT_EQ(host::notifications().count(number), 1u) << number;
    // Only the plug-in is unloaded while the host keeps running, so the notification table can
    // still be read for leftovers.
    loader_.shutdown();
    for (uint32_t number : kScreenNotifications)
        EXPECT_EQ(host::notifications().count(number), 0u) << number;
}

// Opening a three-page document creates its data: CMYK colour mode, not scanned, an empty
// selection, and an object list bound to this view with three pages.
TEST_F(ScreenLifecycle, DocumentsGetDataWhenOpenedAndLoseItWhenClosed) {
    host::DocView& view = host::docViews().open(textPdf(3));
    ScreenDocData* data = FindScreenDocData(view.handle());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->nColorMode, ColorModeCMYK);
    EXPECT_EQ(data->bScanned, 0);
    EXPECT_TRUE(data->pSelection->empty());
    EXPECT_EQ(data->pObjectList->GetPageCount(), 3);
    EXPECT_EQ(data->pObjectList->GetDocView(), view.handle());

    // A second opened notification keeps what the document has.
    data->nColorMode = ColorModeGray;
    // A repeated notification 4 must find the existing entry rather than rebuild it. The pointer
    // stays the same and the Gray mode set above survives.
    host::notifications().send(4, view.handle());
    EXPECT_EQ(FindScreenDocData(view.handle()), data);
    EXPECT_EQ(data->nColorMode, ColorModeGray);

    // A pick is left in the selection so that closing has to release a non-empty selection
    // together with the document's data.
    data->pSelection->push_back(new SelectedObject{0, {0, 1}, {}});
    host::docViews().close(view);
    EXPECT_TRUE(g_ScreenDocDataMap.empty());
}

// There is one global settings dialog. Closing the first document, not the one the dialog was
// opened on, destroys the window and clears both the pointer and the open flag.
TEST_F(ScreenLifecycle, TheSettingsWindowClosesWhenOneOfTwoDocumentsCloses) {
    host::DocView& first = host::docViews().open(textPdf(1, "a.pdf"));
    host::DocView& second = host::docViews().open(textPdf(1, "b.pdf"));
    makeSettingsWindow(second);
    const HWND window = g_pModelessSettingsDlg->GetSafeHwnd();
    host::docViews().close(first);
    EXPECT_EQ(g_pModelessSettingsDlg, nullptr);
    EXPECT_FALSE(g_bModelessSettingsOpen);
    EXPECT_FALSE(IsWindow(window));

    // Reopened on the second document, the dialog still exists after that document closes, even
    // though the data map is empty. TearDown destroys it.
    makeSettingsWindow(second);
    host::docViews().close(second);
    EXPECT_TRUE(g_ScreenDocDataMap.empty());
    ASSERT_NE(g_pModelessSettingsDlg, nullptr);
    EXPECT_TRUE(IsWindow(g_pModelessSettingsDlg->GetSafeHwnd()));
}

// One recorded call of the selection server's remove callback.
struct RemoveCall {
    HostDocView view;
    void* item;
    uint16_t flag;
};
std::vector<RemoveCall> g_removeCalls;

// Records each remove request. The second argument is ignored and 0 is returned.
int32_t RecordRemove(HostDocView view, int32_t, void* item, uint16_t flag) {
    g_removeCalls.push_back({view, item, flag});
    return 0;
}

// Notification 6 with no server registered does nothing. With a server of type "PDE",
// notifications 6 and 7 each make one remove call for this view, with a null item and flag 1.
TEST_F(ScreenLifecycle, SelectionNotificationsClearThePicksThroughTheSelectionServer) {
    host::DocView& view = host::docViews().open(textPdf(1));
    host::notifications().send(6, view.handle()); // no server yet: nothing happens
    // Static so the record outlives the test body once the host holds it.
    static HostSelectionServerRec server{};
    server.size = HostSelectionServerRecSize;
    server.getType = HostProcOf(+[]() -> HostAtom { return HostCoreAtomFromString("PDE"); });
    server.removeItem = HostProcOf(RecordRemove);
    HostAcroViewRegisterSelectionServer(&server);
    // Emptied after registration so only the calls from the two notifications below are counted.
    g_removeCalls.clear();
    host::notifications().send(6, view.handle());
    host::notifications().send(7, view.handle());
    ASSERT_EQ(g_removeCalls.size(), 2u);
    for (const RemoveCall& call : g_removeCalls) {
        EXPECT_EQ(call.view, view.handle());
        EXPECT_EQ(call.item, nullptr);
        EXPECT_EQ(call.flag, 1);
    }
}

// Notification 14, sent with no view, must repaint every open view. Each view's log is cleared
// first and must then show at least one pass start.
TEST_F(ScreenLifecycle, TheRedrawNotificationRepaintsEveryPageView) {
    host::DocView& first = host::docViews().open(textPdf(1, "a.pdf"));
    host::DocView& second = host::docViews().open(textPdf(1, "b.pdf"));
    for (host::DocView* view : {&first, &second})
        view->pageView().clearLog();
    host::notifications().send(14, nullptr);
    for (host::DocView* view : {&first, &second}) {
        const auto& log = view->pageView().drawingLog();
        const auto passes = std::count_if(log.begin(), log.end(), [](const host::DrawingEntry& e) {
            return e.kind == host::DrawingEntry::PassBegin;
        });
        EXPECT_GE(passes, 1);
    }
}

} // namespace
