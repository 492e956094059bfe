// The trap settings dialog as the operator sees it: its title and labels for each kind of
// target, its tabs, the "Enabled" switch, and how OK, Cancel and the command close it.
#include "TrapSettingsFixture.h"

#include "CTabSheet.h"
#include "WayOut.h"

#include <functional>
#include <limits>

namespace op = win32::op;

namespace {

// Every input of the dialog and its pages.
const int kInputs[] = {
    IDC_STEP_LIMIT,         IDC_COM_DENSITY_LIMIT, IDC_BLACK_COLOR_LIMIT, IDC_BLACK_DENSITY_LIMIT,
    IDC_SLIDING_TRAP_LIMIT, IDC_COLOR_SCALING,     IDC_PLACEMENT,         IDC_IMAGE_QUALITY,
    IDC_IMAGE_TO_OBJECT,    IDC_IMAGE_TO_IMAGE,    IDC_ONE_BIT_IMAGE,     IDC_IMAGE_INTERNAL,
    IDC_NORMAL_WIDTH,       IDC_BLACK_WIDTH,       IDC_WIDTH_UNIT,        IDC_END_MITER,
    IDC_END_OVERLAP,        IDC_JOINT_BEVEL,       IDC_JOINT_ROUND,       IDC_JOINT_MITER,
    IDC_ST_SIZE_LIMIT,      IDC_ST_WIDTH_SCALING,  IDC_TL_SIZE_LIMIT,     IDC_TL_WIDTH_SCALING,
    IDC_ZONE_ENABLED,       IDC_SET_MENU};

// Three targets: page 0 zone 0 gives the uneditable initial set, page 1 zone 0 the global set, and
// page 2 zone 3 a zone. Each gives its own title and set-name label.
TEST_F(TrapSettingsTest, EachTargetGivesItsTitleSetNameAndInputs) {
    struct Case {
        uint16_t page;
        uint16_t zone;
        const char* title;
        const char* name;
        bool editable;
    };
    const Case cases[] = {
        {0, 0, "Trap Settings", "<Initial>", false},
        {1, 0, "Trap Settings (Global)", "<Global set>", true},
        {2, 3, "Trap Settings (Zone 2-3)", "<Zone 2-3>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        openFor(c.page, c.zone);
        EXPECT_EQ(title(), c.title);
        EXPECT_EQ(text(IDC_SET_NAME), c.name);
        // Five rectangular zones and the global zones.
        EXPECT_EQ(text(IDC_ZONE_COUNT), "6 Area Zones");
        EXPECT_EQ(text(IDC_GLOBAL_STATE), "Global Zone Enable");
        // Every listed input follows the target's editability. "Fine Bitmap" stays off in all
        // three cases.
        for (int id : kInputs)
            EXPECT_EQ(enabled(id), c.editable) << id;
        // "Fine Bitmap" waits for "Trap 1 Bit image".
        EXPECT_FALSE(enabled(IDC_FINE_BITMAP));
        // The dialog is opened topmost.
        EXPECT_EQ(GetWindowLongA(win32::findDialog(dialog), GWL_EXSTYLE) & WS_EX_TOPMOST,
                  WS_EX_TOPMOST);
        // Toggling while the dialog is shown closes it, clearing the pointer, the handle and the
        // shown flag.
        ToggleTrapSettingsDlg();
        EXPECT_EQ(g_pTrapSettingsDlg, nullptr);
        EXPECT_EQ(g_hTrapSettingsDlg, nullptr);
        EXPECT_EQ(g_bTrapSettingsShown, 0);
        EXPECT_EQ(win32::findDialog(dialog), nullptr);
    }
}

// Retargeting moves the open dialog to another zone's set. Selecting a second zone and removing
// one greys the inputs. Retargeting to a single zone enables them again.
TEST_F(TrapSettingsTest, TheSelectionRetargetsOrDisablesTheOpenDialog) {
    openFor(1, 1);
    retarget(2, 3);
    EXPECT_EQ(title(), "Trap Settings (Zone 2-3)");
    EXPECT_EQ(g_pTrapSettingsDlg->GetEditedSet(), &setOf(2, 3));
    // Two zones selected: the inputs go grey and the counts follow the store.
    zones().SelectZone(1, 2, 1);
    zones().RemoveZone(1, 1);
    // The open dialog takes the store changes through this call, which is given both stores.
    RefreshTrapSettingsDlg(&zones(), &sets());
    EXPECT_FALSE(enabled(IDC_STEP_LIMIT));
    EXPECT_FALSE(enabled(IDC_SET_MENU));
    EXPECT_EQ(text(IDC_ZONE_COUNT), "5 Area Zones");
    retarget(1, 2);
    EXPECT_TRUE(enabled(IDC_STEP_LIMIT));
    EXPECT_EQ(text(IDC_SET_NAME), "<Zone 1-2>");
}

// Clicking tabs 1, 2 and then 0 shows only the matching page each time. Returning to tab 0 is
// checked as well.
TEST_F(TrapSettingsTest, ATabClickShowsItsPageOnly) {
    openFor(1, 1);
    // One control from each page, in tab order, identifies which page is visible.
    const int pageControls[] = {IDC_STEP_LIMIT, IDC_NORMAL_WIDTH, IDC_ST_SIZE_LIMIT};
    for (int tab : {1, 2, 0}) {
        win32::perform(op::clickTab(dialog.control(IDC_SETTINGS_TABS), tab));
        for (int shown = 0; shown < 3; ++shown)
            EXPECT_EQ(IsWindowVisible(item(pageControls[shown])) != 0, shown == tab) << tab;
    }
    // Keys move the tab but not the page.
    win32::perform(op::pressKey(dialog, VK_RIGHT));
    EXPECT_TRUE(IsWindowVisible(item(IDC_STEP_LIMIT)));
}

// Each page is a child of the tab control and fills the area below the tab row, inset by one
// pixel. Example: a tab row whose bottom is 20 puts each page's top at 21.
TEST_F(TrapSettingsTest, ThePagesFillTheTabControlBelowItsTabs) {
    openFor(1, 1);
    HWND tabs = item(IDC_SETTINGS_TABS);
    RECT client{};
    RECT row{};
    GetClientRect(tabs, &client);
    SendMessageA(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
    RECT tabsOnScreen{};
    GetWindowRect(tabs, &tabsOnScreen);
    // Left comes from the first tab's rectangle, and top from one below it. Right and bottom sit
    // one pixel inside the client area. All values are in the tab control's own coordinates.
    const RECT expected{row.left, row.bottom + 1, client.right - 1, client.bottom - 1};
    for (int id : {IDC_STEP_LIMIT, IDC_NORMAL_WIDTH, IDC_ST_SIZE_LIMIT}) {
        SCOPED_TRACE(id);
        HWND page = GetParent(item(id));
        EXPECT_EQ(GetParent(page), tabs);
        RECT placed{};
        GetWindowRect(page, &placed);
        // The page's screen rectangle is made relative to the tab control's screen rectangle, so
        // both sides use the same origin.
        EXPECT_EQ(placed.left - tabsOnScreen.left, expected.left);
        EXPECT_EQ(placed.top - tabsOnScreen.top, expected.top);
        EXPECT_EQ(placed.right - tabsOnScreen.left, expected.right);
        EXPECT_EQ(placed.bottom - tabsOnScreen.top, expected.bottom);
    }
    // Only the first page is shown at first.
    EXPECT_TRUE(IsWindowVisible(item(IDC_STEP_LIMIT)));
    EXPECT_FALSE(IsWindowVisible(item(IDC_NORMAL_WIDTH)));
    EXPECT_FALSE(IsWindowVisible(item(IDC_ST_SIZE_LIMIT)));
}

// On the global zone (zone 0), clearing "Enabled" turns the flag off on pages 1 and 2, flips the
// label and marks the document. Cancel turns the flag back on.
TEST_F(TrapSettingsTest, TheEnabledSwitchOfTheGlobalZoneTurnsOffEveryPage) {
    openFor(1, 0);
    clearDocModified();
    click(IDC_ZONE_ENABLED);
    for (uint16_t page : {1, 2})
        EXPECT_EQ(zones().GetZone(page, 0)->bEnabled, 0) << page;
    EXPECT_EQ(text(IDC_GLOBAL_STATE), "Global Zone Disable");
    EXPECT_TRUE(docModified());
    // Cancel brings the flag back on every page.
    click(IDCANCEL);
    for (uint16_t page : {1, 2})
        EXPECT_EQ(zones().GetZone(page, 0)->bEnabled, 1) << page;
}

// For each way out, the step limit and the enabled flag are edited and the zone is moved directly.
// Leaving restores the set's values, its name and the flag, but keeps the move. The restore is one
// more undo step.
TEST_F(TrapSettingsTest, CancelPutsTheSetAndEnabledFlagBackButLeavesTheZoneWhereItIs) {
    const WayOut cases[] = {
        {"close box", [this] { win32::perform(op::closeBox(dialog)); }},
        {"Cancel", [this] { click(IDCANCEL); }},
        {"Escape", [this] { win32::perform(op::pressKey(dialog, VK_ESCAPE)); }},
    };
    for (const WayOut& c : cases) {
        SCOPED_TRACE(c.name);
        openFor(2, 1);
        retarget(2, 3);
        TrapZone& zone = *zones().GetZone(2, 3);
        const HostFixed corner = zone.quad[0];
        enter(IDC_STEP_LIMIT, "42");
        click(IDC_ZONE_ENABLED);
        // The move bypasses the dialog, so the restore on leaving must not write the zone's corner
        // back.
        zone.quad[0] = corner + HostFixedOne; // moved in the page view meanwhile
        ASSERT_EQ(setOf(2, 3).rules.nStepLimit, 42);
        ASSERT_EQ(zone.bEnabled, 0);
        const size_t steps = undoSteps();
        c.leave();
        EXPECT_EQ(setOf(2, 3).rules.nStepLimit, TrapParamSet().rules.nStepLimit);
        EXPECT_STREQ(setOf(2, 3).strName, "Zone 2-3");
        EXPECT_EQ(zone.bEnabled, 1);
        EXPECT_EQ(zone.quad[0], corner + HostFixedOne);
        EXPECT_EQ(g_pTrapSettingsDlg, nullptr);
        EXPECT_EQ(g_bTrapSettingsShown, 0);
        EXPECT_EQ(win32::findDialog(dialog), nullptr);
        // Putting the flag back is one more step: undo goes back through the click's.
        ASSERT_EQ(undoSteps(), steps + 1);
        // The first undo reverts the restore, leaving the flag off. The second reverts the click,
        // bringing the flag back on.
        ASSERT_TRUE(host::docViews().undo(*view_));
        EXPECT_EQ(zone.bEnabled, 0);
        ASSERT_TRUE(host::docViews().undo(*view_));
        EXPECT_EQ(zone.bEnabled, 1);
        // Puts the corner back so the next way out starts from the same zone.
        zone.quad[0] = corner;
    }
}

// OK keeps the typed width and renames the edited set "Custom".
TEST_F(TrapSettingsTest, OkKeepsTheEditsAndCloses) {
    openFor(1, 2);
    enter(IDC_NORMAL_WIDTH, "1.5");
    click(IDOK);
    EXPECT_FLOAT_EQ(setOf(1, 2).geometry.fNormalTrapWidth, 1.5f);
    EXPECT_STREQ(setOf(1, 2).strName, "Custom");
    EXPECT_EQ(g_pTrapSettingsDlg, nullptr);
    EXPECT_EQ(win32::findDialog(dialog), nullptr);
}

// A step limit of 0 lies outside 1 to 100. OK is refused after the expected error, the set keeps
// its default, and the focus returns to the field.
TEST_F(TrapSettingsTest, AnOutOfRangeEntryStopsTheOkClick) {
    openFor(1, 1);
    showTab(IDC_STEP_LIMIT);
    win32::perform(op::replaceText(dialog.control(IDC_STEP_LIMIT), "0"));
    // The error is expected before the click that raises it.
    expectTrapError("Incorrect Default Step Limit value!\rMust be an integer between 1 and 100!");
    click(IDOK);
    ASSERT_NE(g_pTrapSettingsDlg, nullptr);
    EXPECT_EQ(setOf(1, 1).rules.nStepLimit, TrapParamSet().rules.nStepLimit);
    EXPECT_EQ(GetFocus(), item(IDC_STEP_LIMIT));
    EXPECT_EQ(g_bTrapSettingsShown, 1);
}

TEST_F(TrapSettingsTest, OkStopsAtTheFirstPageItCannotReadWithOneBoxAndShowsIt) {
    // Zone 1-1's set holds values no page can read back from its edits, as a damaged job
    // ticket can give: chosen while the dialog is open, OK shows the first such page, with one
    // box, and keeps the dialog until it is mended.
    setOf(1, 1).geometry.fNormalTrapWidth = std::numeric_limits<float>::infinity();
    setOf(1, 1).smallObjects.fTLSizeLimit = std::numeric_limits<float>::quiet_NaN();
    // The dialog opens on a different zone first, so the bad set is only picked up by retargeting.
    openFor(1, 2);
    retarget(1, 1);
    // The first OK stops on the width, which lies on an earlier page than the size limit. After
    // that field is mended to 2, the next OK stops on the size limit.
    for (int id : {IDC_NORMAL_WIDTH, IDC_TL_SIZE_LIMIT}) {
        SCOPED_TRACE(id);
        win32::clearMessageBoxLog();
        // The single queued answer, together with a log size of 1, shows that each refused OK
        // raises exactly one box.
        win32::operatorQueue().push(win32::answerMessageBox(IDOK, "Please enter a number."));
        click(IDOK);
        EXPECT_EQ(win32::messageBoxLog().size(), 1u);
        ASSERT_NE(g_pTrapSettingsDlg, nullptr);
        EXPECT_EQ(g_bTrapSettingsShown, 1);
        EXPECT_TRUE(IsWindowVisible(item(id)));
        EXPECT_EQ(SendMessageA(item(IDC_SETTINGS_TABS), TCM_GETCURSEL, 0, 0), tabOf(id));
        EXPECT_EQ(GetFocus(), item(id));
        // Only the value mended at the first stop has renamed the set.
        EXPECT_STREQ(setOf(1, 1).strName, id == IDC_NORMAL_WIDTH ? "Zone 1-1" : "Custom");
        win32::perform(op::replaceText(dialog.control(id), "2"));
    }
    // With both fields mended, OK closes and stores 2 in each.
    click(IDOK);
    EXPECT_EQ(g_pTrapSettingsDlg, nullptr);
    EXPECT_FLOAT_EQ(setOf(1, 1).geometry.fNormalTrapWidth, 2.0f);
    EXPECT_FLOAT_EQ(setOf(1, 1).smallObjects.fTLSizeLimit, 2.0f);
}

// On three different pages, a non-numeric entry makes OK raise one box and return the focus to the
// field. The set name stays unchanged.
TEST_F(TrapSettingsTest, OkOnAnEntryThatIsNoNumberShowsOneBoxAndKeepsTheDialog) {
    for (int id : {IDC_COM_DENSITY_LIMIT, IDC_BLACK_WIDTH, IDC_TL_SIZE_LIMIT}) {
        SCOPED_TRACE(id);
        openFor(1, 1);
        showTab(id);
        win32::perform(op::replaceText(dialog.control(id), "many"));
        win32::clearMessageBoxLog();
        win32::operatorQueue().push(win32::answerMessageBox(IDOK, "Please enter a number."));
        click(IDOK);
        EXPECT_EQ(win32::messageBoxLog().size(), 1u);
        ASSERT_NE(g_pTrapSettingsDlg, nullptr);
        EXPECT_EQ(GetFocus(), item(id));
        EXPECT_STREQ(setOf(1, 1).strName, "Zone 1-1");
        // Closes the refused dialog so the next entry starts with a fresh openFor.
        ToggleTrapSettingsDlg();
    }
}

// A 300-character name shows as "<" followed by its first 258 characters. The label loses the
// closing ">".
TEST_F(TrapSettingsTest, ALongSetNameIsCutToTheLabelsBuffer) {
    setOf(1, 1).strName = std::string(300, 'x').c_str();
    openFor(1, 1);
    EXPECT_EQ(text(IDC_SET_NAME), "<" + std::string(258, 'x'));
}

// Enter with the focus in a page field leaves both the dialog and the page up.
TEST_F(TrapSettingsTest, EnterDoesNotEndTheDialogOrAPage) {
    openFor(1, 1);
    win32::perform(op::focus(dialog.control(IDC_STEP_LIMIT)));
    win32::perform(op::pressKey(dialog, VK_RETURN));
    EXPECT_NE(g_pTrapSettingsDlg, nullptr);
    EXPECT_TRUE(IsWindowVisible(item(IDC_STEP_LIMIT)));
}

// Escape is Cancel wherever the focus is in the dialog: in a page's field (with an entry still
// being typed there), on the tabs after a click on one, on the tab control, on "Enabled".
TEST_F(TrapSettingsTest, EscapeCancelsFromAPageFieldTheTabsAndEnabled) {
    struct Case {
        const char* name;
        std::function<void()> focus;
    };
    const Case cases[] = {
        {"a page's field",
         [this] {
             showTab(IDC_BLACK_WIDTH);
             win32::perform(op::replaceText(dialog.control(IDC_BLACK_WIDTH), "3"));
         }},
        {"a tab clicked", [this] { showTab(IDC_TL_SIZE_LIMIT); }},
        {"the tab control",
         [this] { win32::perform(op::focus(dialog.control(IDC_SETTINGS_TABS))); }},
        {"Enabled", [this] { win32::perform(op::focus(dialog.control(IDC_ZONE_ENABLED))); }},
    };
    // A default-constructed set gives the values that Escape must restore.
    const TrapParamSet defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openFor(2, 3);
        // The edit renames the set "Custom" before Escape, so the name check after Escape proves
        // the name was restored.
        enter(IDC_STEP_LIMIT, "42");
        ASSERT_STREQ(setOf(2, 3).strName, "Custom");
        c.focus();
        win32::perform(op::pressKey(dialog, VK_ESCAPE));
        EXPECT_EQ(win32::findDialog(dialog), nullptr);
        EXPECT_EQ(g_pTrapSettingsDlg, nullptr);
        EXPECT_EQ(g_bTrapSettingsShown, 0);
        EXPECT_EQ(setOf(2, 3).rules.nStepLimit, defaults.rules.nStepLimit);
        EXPECT_EQ(setOf(2, 3).geometry.fBlackTrapWidth, defaults.geometry.fBlackTrapWidth);
        EXPECT_STREQ(setOf(2, 3).strName, "Zone 2-3");
        // If Escape failed to close the dialog, it is closed here so the next case can open a
        // fresh one.
        if (g_pTrapSettingsDlg != nullptr)
            ToggleTrapSettingsDlg();
    }
}

// A field that holds no number stops Escape as it stops a click on Cancel: one box, the focus
// back in the field, the dialog open; once the field holds a number, either closes the dialog.
TEST_F(TrapSettingsTest, EscapeChecksAFieldThatHoldsNoNumberAsCancelDoes) {
    const WayOut cases[] = {
        {"Cancel", [this] { click(IDCANCEL); }},
        {"Escape", [this] { win32::perform(op::pressKey(dialog, VK_ESCAPE)); }},
    };
    // Cancel and Escape are each tried with a non-numeric entry on three pages. The first attempt
    // is refused with one box, and after the field is mended to 2 the same way out closes the
    // dialog.
    for (const WayOut& c : cases)
        for (int id : {IDC_COM_DENSITY_LIMIT, IDC_NORMAL_WIDTH, IDC_ST_WIDTH_SCALING}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(id));
            openFor(1, 1);
            showTab(id);
            win32::perform(op::replaceText(dialog.control(id), "many"));
            win32::clearMessageBoxLog();
            win32::operatorQueue().push(win32::answerMessageBox(IDOK, "Please enter a number."));
            c.leave();
            EXPECT_EQ(win32::messageBoxLog().size(), 1u);
            ASSERT_NE(g_pTrapSettingsDlg, nullptr);
            EXPECT_EQ(GetFocus(), item(id));
            win32::perform(op::replaceText(dialog.control(id), "2"));
            c.leave();
            EXPECT_EQ(g_pTrapSettingsDlg, nullptr);
            // Leaving without OK keeps the set's original name even after the field was mended.
            EXPECT_STREQ(setOf(1, 1).strName, "Zone 1-1");
            if (g_pTrapSettingsDlg != nullptr)
                ToggleTrapSettingsDlg();
        }
}

// A zone and its set are removed while the dialog shows them. After the refresh, the dialog falls
// back to the initial set, and Cancel writes neither back.
TEST_F(TrapSettingsTest, AZoneDeletedWhileShownIsNotWrittenOnClose) {
    openFor(2, 2);
    enter(IDC_STEP_LIMIT, "42");
    zones().RemoveZone(2, 2);
    sets().Erase(2, 2);
    RefreshTrapSettingsDlg(&zones(), &sets());
    EXPECT_EQ(title(), "Trap Settings");
    EXPECT_EQ(text(IDC_SET_NAME), "<Initial>");
    EXPECT_EQ(text(IDC_ZONE_COUNT), "5 Area Zones");
    click(IDCANCEL);
    EXPECT_EQ(g_pTrapSettingsDlg, nullptr);
    EXPECT_EQ(zones().GetZone(2, 2), nullptr);
    EXPECT_EQ(sets().Get(2, 2), nullptr);
}

// Opening another document retargets the dialog to it. With nothing selected there, it shows that
// document's zero count and no inputs.
TEST_F(TrapSettingsTest, AnotherActiveDocumentRetargetsTheDialogAndAClosedOneLetsGoOfIt) {
    openFor(2, 3);
    host::DocView& other = host::docViews().open(textPdf(3, "text.pdf"));
    DocTrapData& otherData = *FindDocTrapData(other.handle());
    // No zone selected there: its counts, nothing to edit.
    EXPECT_EQ(title(), "Trap Settings");
    EXPECT_EQ(text(IDC_ZONE_COUNT), "0 Area Zones");
    EXPECT_FALSE(enabled(IDC_STEP_LIMIT));

    otherData.pZones->AddZone(3, 1, 0, TrapZone::Make(0));
    otherData.pParamSets->Set(3, 1, NamedSet("Other 3-1"));
    otherData.pZones->SelectZone(3, 1, 0);
    // Activating away and back makes the dialog take up the zone newly selected in the other
    // document.
    host::docViews().activate(*view_);
    host::docViews().activate(other);
    EXPECT_EQ(title(), "Trap Settings (Zone 3-1)");
    EXPECT_EQ(text(IDC_SET_NAME), "<Other 3-1>");
    EXPECT_TRUE(enabled(IDC_STEP_LIMIT));

    // The edited document closes; the front one has no single zone selected.
    zones().ClearSelection();
    host::docViews().close(other);
    ASSERT_NE(g_pTrapSettingsDlg, nullptr);
    EXPECT_EQ(title(), "Trap Settings");
    EXPECT_EQ(text(IDC_SET_NAME), "<Initial>");
    EXPECT_EQ(text(IDC_ZONE_COUNT), "6 Area Zones");
    click(IDCANCEL);
    EXPECT_EQ(g_pTrapSettingsDlg, nullptr);
}

// Closing the only open document closes the dialog and clears the pointer, the handle and the
// shown flag.
TEST_F(TrapSettingsTest, TheLastDocumentTakesTheDialogWithIt) {
    openFor(1, 1);
    host::docViews().close(*view_);
    EXPECT_EQ(g_pTrapSettingsDlg, nullptr);
    EXPECT_EQ(g_hTrapSettingsDlg, nullptr);
    EXPECT_EQ(g_bTrapSettingsShown, 0);
    EXPECT_EQ(win32::findDialog(dialog), nullptr);
}

// SyncEnabledFromZone copies the zone's enabled flag into the switch, in both directions.
TEST_F(TrapSettingsTest, TheZonesEnableMarkerIsShownByTheSwitch) {
    openFor(1, 2);
    zones().SetZoneEnabled(1, 2, 0);
    g_pTrapSettingsDlg->SyncEnabledFromZone();
    EXPECT_FALSE(checked(IDC_ZONE_ENABLED));
    zones().SetZoneEnabled(1, 2, 1);
    g_pTrapSettingsDlg->SyncEnabledFromZone();
    EXPECT_TRUE(checked(IDC_ZONE_ENABLED));
}

TEST_F(TrapSettingsTest, TheTabSheetRefusesASeventeenthPage) {
    openFor(1, 1);
    CTabSheet sheet;
    sheet.SubclassWindow(CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE, 0, 0, 300,
                                         200, win32::findDialog(dialog), nullptr, nullptr,
                                         nullptr));
    std::vector<std::unique_ptr<CDialog>> pages;
    // Pages are added until one past kMaxPages. Every add up to the limit returns 1, and the extra
    // one returns 0.
    for (int i = 0; i < CTabSheet::kMaxPages + 1; ++i) {
        pages.push_back(std::make_unique<CDialog>(IDD_SMALL_OBJECTS));
        EXPECT_EQ(sheet.AddPage("Page", pages.back().get(), IDD_SMALL_OBJECTS),
                  i < CTabSheet::kMaxPages ? 1 : 0)
            << i;
    }
    EXPECT_EQ(sheet.GetItemCount(), CTabSheet::kMaxPages);
    // The refused page never gets a window.
    EXPECT_EQ(pages.back()->GetSafeHwnd(), nullptr);
    sheet.DestroyWindow();
}

} // namespace
