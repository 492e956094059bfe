// How the spotting zones dialog opens, closes and follows the documents.
#include "SpottingZonesFixture.h"

#include "TrapRefresh.h"

namespace op = win32::op;

using Labels = std::vector<std::string>;

namespace {

// The closed state: all four globals are reset and no window of the dialog can be found.
void expectClosed() {
    EXPECT_EQ(g_pSpottingZonesDlg, nullptr);
    EXPECT_EQ(g_pSpottingZonesInterface, nullptr);
    EXPECT_EQ(g_hSpottingZonesDlg, nullptr);
    EXPECT_EQ(g_bSpottingZonesShown, 0);
    EXPECT_EQ(win32::findDialog(win32::Target::dialog(IDD_SPOTTING_ZONES)), nullptr);
}

} // namespace

TEST_F(SpottingZonesTest, OpenedTheDialogIsTheZoneToolsLinkUntilItsWindowGoes) {
    addZones();
    struct Case {
        const char* how;
        std::function<void()> close;
    };
    // Each of the four ways of closing must leave the same closed state, and each case opens the
    // dialog again first.
    const Case cases[] = {
        {"command", [] { ToggleSpottingZonesDlg(nullptr); }},
        {"close box", [this] { win32::perform(op::closeBox(dialog)); }},
        {"Escape", [this] { win32::perform(op::pressKey(dialog, VK_ESCAPE)); }},
        {"host", [] { DestroyZoneDialogs(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        open();
        // The zone tools' interface pointer and the dialog pointer are the same object while the
        // dialog is open.
        EXPECT_EQ(g_pSpottingZonesInterface, g_pSpottingZonesDlg);
        EXPECT_EQ(g_hSpottingZonesDlg, g_pSpottingZonesDlg->GetSafeHwnd());
        EXPECT_EQ(g_bSpottingZonesShown, 1);
        EXPECT_TRUE(IsWindowVisible(g_hSpottingZonesDlg));
        // Enter has nothing to confirm: the dialog stays.
        win32::perform(op::pressKey(dialog, VK_RETURN));
        EXPECT_TRUE(IsWindowVisible(g_hSpottingZonesDlg));
        c.close();
        expectClosed();
    }
}

TEST_F(SpottingZonesTest, TheDialogFollowsTheActiveDocumentAndLetsGoOfAClosedOne) {
    addZones();
    open();
    host::DocView& first = *view_;
    // The second document has two pages and no zones. Once it is active the dialog lists its
    // pages, and Add Global is enabled because it has no global zones.
    host::DocView& second = host::docViews().open(textPdf(2, "second.pdf"));
    host::docViews().activate(second);
    EXPECT_EQ(column(IDC_PAGE_LIST, 0), (Labels{"(All)", "1", "2"}));
    EXPECT_TRUE(enabled(IDC_ADD_GLOBAL));
    host::docViews().activate(first);
    EXPECT_EQ(column(IDC_PAGE_LIST, 1), (Labels{"(4)", "(2)", "", "(1)"}));

    // The shown document closes while another stays open: the dialog shows the one left.
    host::docViews().close(first);
    ASSERT_NE(g_pSpottingZonesDlg, nullptr);
    EXPECT_EQ(g_pSpottingZonesDlg->GetZoneStore(), FindDocTrapData(second.handle())->pZones.get());
    EXPECT_EQ(column(IDC_PAGE_LIST, 0), (Labels{"(All)", "1", "2"}));
    clickRow(IDC_PAGE_LIST, 0);
    EXPECT_EQ(rows(IDC_ZONE_LIST), 0);

    // Closing the last document closes the dialog.
    host::docViews().close(second);
    expectClosed();
}
