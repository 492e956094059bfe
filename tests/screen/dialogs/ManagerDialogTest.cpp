// The screen manager as the operator uses it: the entries of the document listed with their
// pages, rows, curves and kind, rows edited in their cells, entries deleted, and "Apply" and
// "Ok" writing the document's list and halftones again.
#include "ManagerFixture.h"

#include "DocumentScan.h"
#include "ScreenRowList.h"

#include "core/FaultInjection.h"
#include "view/Alerts.h"
#include "view/DocViews.h"

namespace {

namespace op = win32::op;

// EntryPagesText shows pages one-based and merges duplicates. It lists the two smallest distinct
// pages in ascending order and adds "..." when more follow. Example: {6, 2, 4, 2} has distinct
// pages 2, 4 and 6, so it reads "3,5...". {0, 0, 3} has only two distinct pages, so it reads "1,4"
// with no dots.
TEST(EntryPagesTextTest, OnePageOrTheTwoSmallestWithDotsForMore) {
    const std::pair<std::vector<int>, std::string> cases[] = {
        {{2, 2}, "3"},      {{4, 1}, "2,5"},          {{1, 8, 4}, "2,5..."},
        {{0, 0, 3}, "1,4"}, {{6, 2, 4, 2}, "3,5..."},
    };
    for (const auto& [pages, text] : cases) {
        std::vector<ObjectPath> paths;
        // Each page gets one path, with element 0.
        for (int page : pages)
            paths.push_back({page, 0});
        EXPECT_EQ(EntryPagesText(paths), text);
    }
}

// Nothing is stored, so the fixture's document has no entries.
TEST_F(ManagerTest, AnEmptyDocumentShowsNothingAndLeavesNothingPicked) {
    QueueInspection(IDD_KELVOST_MANAGER, [](HWND dialog) {
        EXPECT_EQ(List(dialog, IDC_ENTRY_LIST).GetItemCount(), 0);
        EXPECT_EQ(List(dialog, IDC_SCREEN_LIST).GetItemCount(), 0);
        EXPECT_FALSE(ItemEnabled(dialog, IDC_MANAGER_EDIT));
        EXPECT_FALSE(ItemEnabled(dialog, IDC_DELETE_ENTRY));
        for (int id : {IDC_INFO_LABEL1, IDC_INFO_VALUE1, IDC_INFO_LABEL2, IDC_INFO_VALUE2})
            EXPECT_EQ(ItemText(dialog, id), "");
    });
    Queue(op::click(manager.control(IDCANCEL)));
    EXPECT_EQ(run(), IDCANCEL);
    EXPECT_TRUE(picks().empty());
}

TEST_F(ManagerTest, TheManagerCommandShowsTheEntriesOfTheDocumentInFront) {
    storeThree();
    host::DocView& other = host::docViews().open(textPdf(1));
    // The manager is opened once over the second document and once over the first view, each made
    // active first.
    for (host::DocView* front : {&other, host::docViews().views().front()}) {
        host::docViews().activate(*front);
        // The expected count is read from the active document's own data, not from the fixture's.
        const size_t entries = FindScreenDocData(front->handle())->pObjectList->GetEntries().size();
        QueueInspection(IDD_KELVOST_MANAGER, [=](HWND dialog) {
            EXPECT_EQ(static_cast<size_t>(List(dialog, IDC_ENTRY_LIST).GetItemCount()), entries);
        });
        Queue(op::click(manager.control(IDCANCEL)));
        // The dialog is shown through the command itself rather than run(), and the queued cancel
        // closes it.
        ShowKelvostManagerDlg(front->handle());
    }
    // Cancelling leaves the fixture's document with its three entries.
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(ManagerTest, OpeningShowsTheFirstEntryAndChoosingARowShowsItsEntry) {
    storeThree();
    // The lambda is invoked on the spot, so SetEntry stores A with only the calibration curve
    // changed.
    data().pObjectList->SetEntry("A", [&] {
        ObjectGroupEntry a = *data().pObjectList->FindEntry("A");
        a.strCalibrationCurve = "calibration**A";
        return a;
    }());
    std::vector<ObjectPath> shown;
    QueueInspection(IDD_KELVOST_MANAGER, [&](HWND dialog) {
        EXPECT_EQ(Column(dialog, IDC_ENTRY_LIST, 0), (std::vector<std::string>{"1", "1", "1"}));
        EXPECT_EQ(Column(dialog, IDC_ENTRY_LIST, 1), (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(Column(dialog, IDC_ENTRY_LIST, 2),
                  (std::vector<std::string>{"Object", "Group", "Object"}));
        // Opening selects row 0, so A's rows, curves and description are the ones shown.
        EXPECT_EQ(SelectedRow(dialog, IDC_ENTRY_LIST), 0);
        EXPECT_EQ(Column(dialog, IDC_SCREEN_LIST, 1),
                  (std::vector<std::string>{"Cyan", "Gold", "Default"}));
        EXPECT_EQ(Column(dialog, IDC_SCREEN_LIST, 3),
                  (std::vector<std::string>{"15.0", "20.0", "45.0"}));
        EXPECT_EQ(ItemText(dialog, IDC_CALIBRATION_CURVE), "calibration**A");
        EXPECT_EQ(ItemText(dialog, IDC_TONE_CURVE), "<None>");
        EXPECT_EQ(ItemText(dialog, IDC_INFO_LABEL1), "Type:");
        EXPECT_EQ(ItemText(dialog, IDC_INFO_VALUE1), "Path");
        EXPECT_FALSE(ItemEnabled(dialog, IDC_MANAGER_EDIT));
        EXPECT_TRUE(ItemEnabled(dialog, IDC_DELETE_ENTRY));
        EXPECT_EQ(List(dialog, IDC_SCREEN_LIST).GetColumnWidth(3), 65);
    });
    // The picks are taken while A is shown and checked after run(): A picks only the Gold path.
    QueueInspection(IDD_KELVOST_MANAGER, [&](HWND) { shown = picks(); });
    Queue(op::clickCell(manager.control(IDC_ENTRY_LIST), 1, 1));
    QueueInspection(IDD_KELVOST_MANAGER, [&](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_INFO_LABEL1), "Object group");
        EXPECT_EQ(ItemText(dialog, IDC_INFO_VALUE1), "");
        EXPECT_TRUE(ItemEnabled(dialog, IDC_MANAGER_EDIT));
        EXPECT_EQ(ItemText(dialog, IDC_CALIBRATION_CURVE), "<None>");
        EXPECT_EQ(Column(dialog, IDC_SCREEN_LIST, 1),
                  (std::vector<std::string>{"Cyan", "Silver", "Teal", "Default"}));
        // Choosing the group picks both of B's members.
        EXPECT_EQ(picks(), (std::vector<ObjectPath>{kSilverPath, kTealImage}));
    });
    Queue(op::click(manager.control(IDCANCEL)));
    EXPECT_EQ(run(), IDCANCEL);
    EXPECT_EQ(shown, std::vector<ObjectPath>{kGoldPath});
    EXPECT_TRUE(picks().empty()) << "the manager takes its picks away";
}

TEST_F(ManagerTest, DeletingSelectsTheRowThatTookItsPlaceAndApplyUnscreensItsObjects) {
    struct Case {
        int row;
        const char* question;
        std::vector<std::string> left;
        int selected;
        const char* info; // what the information panel says of the entry then shown
        std::vector<ObjectPath> unscreened;
    };
    // Deleting the last row (C) selects the new last row, B, a group. Deleting B selects row 1
    // again, now C, an object.
    const Case cases[] = {
        {2, "Sure to Delte C?", {"A", "B"}, 1, "Object group", {kRgbPath}},
        {1, "Sure to Delte B?", {"A", "C"}, 1, "Type:", {kSilverPath, kTealImage}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        data().pObjectList->RemoveAllEntries();
        storeThree();
        Queue(op::clickCell(manager.control(IDC_ENTRY_LIST), c.row, 1));
        Queue(op::click(manager.control(IDC_DELETE_ENTRY)));
        // The first question is answered with Cancel, which leaves all three rows. The second
        // Delete is answered with OK.
        Queue(win32::answerMessageBox(IDCANCEL, c.question, "Note"));
        QueueInspection(IDD_KELVOST_MANAGER, [&](HWND dialog) {
            EXPECT_EQ(List(dialog, IDC_ENTRY_LIST).GetItemCount(), 3);
        });
        Queue(op::click(manager.control(IDC_DELETE_ENTRY)));
        Queue(win32::answerMessageBox(IDOK, c.question, "Note"));
        QueueInspection(IDD_KELVOST_MANAGER, [&](HWND dialog) {
            EXPECT_EQ(Column(dialog, IDC_ENTRY_LIST, 1), c.left);
            EXPECT_EQ(SelectedRow(dialog, IDC_ENTRY_LIST), c.selected);
            EXPECT_EQ(ItemText(dialog, IDC_INFO_LABEL1), c.info);
            // Nothing reaches the document before "Apply".
            EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
        });
        // Apply writes the list, and the Cancel that follows does not undo it.
        Queue(op::click(manager.control(IDC_MANAGER_APPLY)));
        Queue(op::click(manager.control(IDCANCEL)));
        EXPECT_EQ(run(), IDCANCEL);
        EXPECT_EQ(names(), c.left) << "Cancel keeps what Apply wrote";
        for (const ObjectPath& path : c.unscreened)
            EXPECT_EQ(HasScreenInfo(view_, path), 0);
        // Each of the three paths keeps its screen info exactly when it is not among the ones
        // expected to be unscreened.
        for (const ObjectPath& path : {kGoldPath, kSilverPath, kRgbPath}) {
            const bool kept =
                std::find(c.unscreened.begin(), c.unscreened.end(), path) == c.unscreened.end();
            EXPECT_EQ(HasScreenInfo(view_, path) != 0, kept);
        }
    }
}

TEST_F(ManagerTest, OnlyTheRowsShownWhenOkIsPressedAreWrittenWithTheCurvesAsTyped) {
    storeThree();
    const win32::Target rows = manager.control(IDC_SCREEN_LIST);
    // A's first angle edited, then B chosen: A's edit is dropped.
    Queue(op::clickCell(rows, 0, 3));
    Queue(op::replaceText(manager.control(IDC_CELL_COMBO), "33"));
    // Enter ends the cell edit and keeps the text typed.
    Queue(op::pressKey(manager, VK_RETURN));
    Queue(op::clickCell(manager.control(IDC_ENTRY_LIST), 1, 1));
    Queue(op::clickCell(rows, 1, 3));
    Queue(op::replaceText(manager.control(IDC_CELL_COMBO), "60"));
    Queue(op::pressKey(manager, VK_RETURN));
    // The tone curve is typed while B is the entry shown.
    Queue(op::replaceText(manager.control(IDC_TONE_CURVE), "my tone"));
    Queue(op::click(manager.control(IDOK)));
    EXPECT_EQ(run(), IDOK);

    ASSERT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
    const ObjectGroupEntry a = *data().pObjectList->FindEntry("A");
    const ObjectGroupEntry b = *data().pObjectList->FindEntry("B");
    // A's angle stays "15.0" because its edit was dropped when B was chosen.
    EXPECT_EQ(a.vecSeparations[0].strAngle, "15.0");
    // The list keeps "60" as typed, while the halftone written to the document reads back as
    // "60.0".
    EXPECT_EQ(b.vecSeparations[1].strAngle, "60");
    EXPECT_EQ(b.strToneCurve, "my tone");
    EXPECT_EQ(a.strToneCurve, "<None>");
    // The document holds the rows: Silver's halftone of B reads back with the new angle.
    const std::vector<SeparationScreen> silver = storedRows(kSilverPath);
    const auto row = std::find_if(silver.begin(), silver.end(), [](const SeparationScreen& s) {
        return s.strColorName == "Silver";
    });
    ASSERT_NE(row, silver.end());
    EXPECT_EQ(row->strAngle, "60.0");
    // A's rows are Cyan, Gold and Default, so index 1 is Gold's row with its untouched 20.0.
    EXPECT_EQ(storedRows(kGoldPath)[1].strAngle, "20.0");
}

TEST_F(ManagerTest, ACellEditedInAnotherEntrysRowsIsNotCheckedAgainstTheRowsShownNow) {
    storeThree();
    const win32::Target rows = manager.control(IDC_SCREEN_LIST);
    // B's last row edited, then A chosen, whose rows are fewer: a click edits A's cell alone.
    Queue(op::clickCell(manager.control(IDC_ENTRY_LIST), 1, 1));
    Queue(op::clickCell(rows, 3, 3));
    Queue(op::replaceText(manager.control(IDC_CELL_COMBO), "50"));
    Queue(op::pressKey(manager, VK_RETURN));
    Queue(op::clickCell(manager.control(IDC_ENTRY_LIST), 0, 1));
    Queue(op::clickCell(rows, 0, 3));
    Queue(op::replaceText(manager.control(IDC_CELL_COMBO), "25"));
    Queue(op::pressKey(manager, VK_RETURN));
    Queue(op::click(manager.control(IDOK)));
    EXPECT_EQ(run(), IDOK);
    // No message box appears: A's edit is checked only against A's three rows, not against the row
    // index from B's longer list.
    EXPECT_TRUE(win32::messageBoxLog().empty());
    EXPECT_EQ(data().pObjectList->FindEntry("A")->vecSeparations[0].strAngle, "25");
    // B's last row keeps 45.0, because its edit was dropped when A was chosen.
    EXPECT_EQ(data().pObjectList->FindEntry("B")->vecSeparations[3].strAngle, "45.0");
}

TEST_F(ManagerTest, ARowThatFailsItsCheckStopsApplyAndOkBeforeAnythingIsWritten) {
    storeThree();
    data().pObjectList->SetEntry("A", [&] {
        ObjectGroupEntry a = *data().pObjectList->FindEntry("A");
        // Index 1 is reported as row 2. An angle of 200 lies outside the 0.0 to 180.0 range.
        a.vecSeparations[1].strAngle = "200";
        return a;
    }());
    // Apply and OK are each refused with the same message, and the dialog stays open.
    for (int button : {IDC_MANAGER_APPLY, IDOK}) {
        Queue(op::click(manager.control(button)));
        Queue(win32::answerMessageBox(
            IDOK, "Invalid input of row 2, Angle must be in the range of 0.0--180.0!"));
    }
    // A is deleted from the working list only. The Cancel that follows means nothing reaches the
    // document.
    Queue(op::click(manager.control(IDC_DELETE_ENTRY)));
    Queue(win32::answerMessageBox(IDOK, "Sure to Delte A?", "Note"));
    Queue(op::click(manager.control(IDCANCEL)));
    EXPECT_EQ(run(), IDCANCEL);
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
    // A was never written or taken off, so its Gold path keeps its screen info.
    EXPECT_NE(HasScreenInfo(view_, kGoldPath), 0);
}

TEST_F(ManagerTest, CellsEditedWithTheKeyboardAreWrittenAsIfEditedWithTheMouse) {
    storeThree();
    const win32::Target rows = manager.control(IDC_SCREEN_LIST);
    const win32::Target cell = manager.control(IDC_CELL_COMBO);
    // A's Cyan row takes the second dot type with the arrow and Enter; Tab goes past the
    // angle it no longer has to its ruling.
    Queue(op::clickCell(rows, 0, 2));
    Queue(op::pressKey(manager, VK_DOWN));
    Queue(op::pressKey(manager, VK_RETURN));
    Queue(op::clickCell(rows, 0, 2));
    Queue(op::pressKey(manager, VK_TAB));
    // After Tab the cell combo sits in row 0, column 4. Column 3 is passed over because the new
    // dot type leaves no angle.
    Queue(op::look(manager, [](HWND dialog) {
        // The combo is a child of the list control, so it is looked up through the list rather
        // than the dialog.
        const auto* combo = static_cast<CListCtrlComboBox*>(CWnd::FromHandlePermanent(
            GetDlgItem(GetDlgItem(dialog, IDC_SCREEN_LIST), IDC_CELL_COMBO)));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->nItem, 0);
        EXPECT_EQ(combo->nSubItem, 4);
    }));
    // Down and Enter move the ruling to its next choice.
    Queue(op::pressKey(manager, VK_DOWN));
    Queue(op::pressKey(manager, VK_RETURN));
    // Gold's angle typed and abandoned with Esc: nothing is told and the angle stays.
    Queue(op::clickCell(rows, 1, 3));
    Queue(op::replaceText(cell, "900"));
    Queue(op::pressKey(manager, VK_ESCAPE));
    Queue(op::click(manager.control(IDOK)));
    EXPECT_EQ(run(), IDOK);
    // Esc abandons the typed 900 without a check, so no message box appears.
    EXPECT_TRUE(win32::messageBoxLog().empty());

    const std::vector<SeparationScreen> stored = storedRows(kGoldPath);
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].strScreenTypeName, "OstakFM (Second-Order)");
    // The new dot type writes "--" as its angle, and the ruling and the two densities are stored
    // with it.
    EXPECT_EQ(stored[0].strAngle, "--");
    EXPECT_EQ(stored[0].strFreq, "Less Fine");
    EXPECT_EQ(stored[0].strLowD, "25.0");
    EXPECT_EQ(stored[0].strHighD, "28.0");
    // The abandoned edit leaves Gold's angle at 20.0.
    EXPECT_EQ(stored[1].strAngle, "20.0");
}

TEST_F(ManagerTest, AnApplyTheHostFailsKeepsTheDocumentsEntriesAndScreens) {
    storeThree();
    const std::vector<SeparationScreen> goldBefore = storedRows(kGoldPath);
    // C deleted, then the host fails while the remaining screens are written again: the page
    // is committed once for each of A, B and C taken off, once for A written again, and then
    // for B.
    Queue(op::clickCell(manager.control(IDC_ENTRY_LIST), 2, 1));
    Queue(op::click(manager.control(IDC_DELETE_ENTRY)));
    Queue(win32::answerMessageBox(IDOK, "Sure to Delte C?", "Note"));
    // The fault is armed inside a look, so it only takes effect after the deletion and just before
    // OK.
    Queue(
        op::look(manager, [](HWND) { host::faults().raiseAt("HostPagePDEContentCommit", 5, 8); }));
    Queue(op::click(manager.control(IDOK)));
    // The dialog stays open after telling the operator.
    QueueInspection(IDD_KELVOST_MANAGER, [](HWND dialog) {
        EXPECT_EQ(Column(dialog, IDC_ENTRY_LIST, 1), (std::vector<std::string>{"A", "B"}));
    });
    Queue(op::click(manager.control(IDCANCEL)));
    EXPECT_EQ(run(), IDCANCEL);

    char text[260];
    // The alert must carry the host's text for error 8, the same code given to raiseAt.
    HostAcroSupportGetErrorText(8, text, sizeof text);
    ASSERT_FALSE(host::alerts().log().empty());
    EXPECT_EQ(host::alerts().log().back().text, text);
    // The failed OK leaves the document's three entries and every path's screen info as they were.
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
    for (const ObjectPath& path : {kGoldPath, kSilverPath, kTealImage, kRgbPath})
        EXPECT_TRUE(HasScreenInfo(view_, path));
    // Gold's halftone has as many rows as before the failed OK.
    EXPECT_EQ(storedRows(kGoldPath).size(), goldBefore.size());
}

TEST_F(ManagerTest, ACurveTheServerDoesNotOfferIsShownAndWrittenAsItWas) {
    // The tone curve named here is one the test name says the server does not offer.
    ObjectGroupEntry a = Entry("A", 0, {kGoldPath}, {Row("Cyan", "15.0"), Row("Default", "45.0")});
    a.strToneCurve = "tone**Gone";
    a.strCalibrationCurve = "calibration**A";
    store({a});
    QueueInspection(IDD_KELVOST_MANAGER, [](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_TONE_CURVE), "tone**Gone");
        EXPECT_EQ(ItemText(dialog, IDC_CALIBRATION_CURVE), "calibration**A");
        EXPECT_EQ(ItemText(dialog, IDC_INTENDED_PRESS_CURVE), "<None>");
    });
    Queue(op::click(manager.control(IDOK)));
    EXPECT_EQ(run(), IDOK);
    // The halftone is read back from the document itself, not from the list.
    ObjectGroupEntry read;
    ReadScreenInfo(view_, kGoldPath, &read);
    EXPECT_EQ(read.strToneCurve, "tone**Gone");
    EXPECT_EQ(read.strCalibrationCurve, "calibration**A");
    EXPECT_EQ(read.strIntendedPressCurve, "<None>");
}

TEST_F(ManagerTest, ScreensWrittenInGrayModeAreEditedAfterTheFileIsReopened) {
    // The document is marked as scanned in Gray mode before A is stored.
    data().nColorMode = ColorModeGray;
    data().bScanned = 1;
    store({Entry("A", 0, {kRgbPath}, {Row("Gray", "45.0"), Row("Default", "45.0")})});
    const std::string saved = (root_->folder() / "gray.pdf").string();
    // The file is saved and closed, so what follows sees only what was written into the PDF.
    host::docViews().save(host::docViews().get(view_), saved);
    host::docViews().close(host::docViews().get(view_));

    // Reopened in CMYK: the scan finds the Gray row and the document's mode again.
    view_ = host::docViews().open(saved).handle();
    // The scan rebuilds the list and the color mode from the reopened file.
    ScanDocumentScreens(view_);
    data().bScanned = 1;
    EXPECT_EQ(data().nColorMode, ColorModeGray);
    const win32::Target rows = manager.control(IDC_SCREEN_LIST);
    QueueInspection(IDD_KELVOST_MANAGER, [](HWND dialog) {
        EXPECT_EQ(Column(dialog, IDC_SCREEN_LIST, 1),
                  (std::vector<std::string>{"Gray", "Default spot"}));
    });
    Queue(op::clickCell(rows, 0, 3));
    Queue(op::replaceText(manager.control(IDC_CELL_COMBO), "30"));
    Queue(op::pressKey(manager, VK_RETURN));
    Queue(op::click(manager.control(IDOK)));
    EXPECT_EQ(run(), IDOK);
    const std::vector<SeparationScreen> stored = storedRows(kRgbPath);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].strColorName, "Gray");
    // The 30 typed into the Gray row is stored as "30.0".
    EXPECT_EQ(stored[0].strAngle, "30.0");
}

} // namespace
