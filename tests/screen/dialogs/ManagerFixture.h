// The screen manager run by the operator on the page of spot-coloured elements, whose document
// holds three entries with their halftones written: an object, a group and another object.
#pragma once

#include "OpenDialogChecks.h"
#include "ScreenHostFixture.h"

#include "CKelvostManagerDlg.h"
#include "HalftoneReader.h"
#include "HalftoneWriter.h"
#include "ManagerDialogIds.h"

#include <win32/MessageBoxLog.h>

// Sets up screen-manager tests on the colorant document: SetUp opens the page and clears the
// message-box log, the helpers build entries and store them in the document's list with their
// halftones written, and run() shows the manager modally. A test queues operator actions first and
// then calls run(), which lets those actions drive the dialogs, and TearDown fails the test if any
// queued action went unused. The readers work through the same view handle that SetUp fills, and
// the object paths name elements of page 0 by index.
inline const ObjectPath kGoldPath = {0, 0}, kSilverPath = {0, 1}, kBothPath = {0, 2},
                        kTextPath = {0, 4}, kShadingPath = {0, 5}, kRgbPath = {0, 8},
                        kTealImage = {0, 9};

class ManagerTest : public ScreenHostTest {
protected:
    void SetUp() override {
        ScreenHostTest::SetUp();
        loadServerTables();
        view_ = host::docViews().open(colorantPdf()).handle();
        // Tests that count message boxes then see only the ones shown during their own run.
        win32::clearMessageBoxLog();
    }
    void TearDown() override {
        // An action left over means the dialogs closed before the script expected; clearing
        // afterwards keeps it from driving the next test's dialogs.
        EXPECT_EQ(win32::operatorQueue().size(), 0u) << "actions left in the queue";
        win32::operatorQueue().clear();
        ScreenHostTest::TearDown();
    }

    // A round screen at 175 with level 1024, whose three dot sizes stay "--", that is, unset.
    static SeparationScreen Row(const char* colorant, const char* angle) {
        return {colorant, "Round", angle, "175", "1024", "--", "--", "--"};
    }
    static ObjectGroupEntry Entry(const char* name, int group, std::vector<ObjectPath> paths,
                                  std::vector<SeparationScreen> rows) {
        ObjectGroupEntry entry;
        entry.strName = name;
        entry.bIsGroup = group;
        entry.vecObjectPaths = std::move(paths);
        entry.vecSeparations = std::move(rows);
        // All four curves start as "<None>", which lets a test see when a dialog rewrites them,
        // for example to "None".
        for (std::string* curve : {&entry.strCalibrationCurve, &entry.strToneCurve,
                                   &entry.strIntendedPressCurve, &entry.strActualPressCurve})
            *curve = "<None>";
        return entry;
    }
    // Stores the entries in the document's list and writes their halftones.
    void store(const std::vector<ObjectGroupEntry>& entries) {
        for (const ObjectGroupEntry& entry : entries) {
            data().pObjectList->AddEntry(entry);
            // The entry goes into the list before its halftones are written to each of its paths,
            // and entries are added in the order given, which names() then reports.
            ApplyScreensToObjects(view_, entry.vecObjectPaths, entry);
        }
    }
    // Object A on Gold, group B of Silver and Teal, object C in RGB.
    void storeThree() {
        store({Entry("A", 0, {kGoldPath},
                     {Row("Cyan", "15.0"), Row("Gold", "20.0"), Row("Default", "45.0")}),
               Entry("B", 1, {kSilverPath, kTealImage},
                     {Row("Cyan", "15.0"), Row("Silver", "30.0"), Row("Teal", "35.0"),
                      Row("Default", "45.0")}),
               Entry("C", 0, {kRgbPath}, {Row("Black", "75.0"), Row("Default", "45.0")})});
    }
    // Dereferences without a check, so the view opened in SetUp must carry screen data.
    ScreenDocData& data() { return *FindScreenDocData(view_); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const ObjectGroupEntry& entry : FindScreenDocData(view_)->pObjectList->GetEntries())
            out.push_back(entry.strName);
        return out;
    }
    std::vector<ObjectPath> picks() const {
        std::vector<ObjectPath> out;
        for (const SelectedObject* pick : *FindScreenDocData(view_)->pSelection)
            out.push_back(pick->path);
        return out;
    }
    // The rows of the element's halftone as read back from the document.
    std::vector<SeparationScreen> storedRows(const ObjectPath& path) const {
        ObjectGroupEntry entry;
        // Reads into a default-constructed entry and returns only its rows.
        ReadScreenInfo(view_, path, &entry);
        return entry.vecSeparations;
    }
    INT_PTR run() {
        CKelvostManagerDlg dialog(nullptr);
        // DoModal blocks until the dialog closes, so every action that drives it must be queued
        // before this call; the result is the id that ended it, IDOK in these tests.
        return dialog.DoModal();
    }

    static CListCtrl& List(HWND dialog, int id) {
        // FromHandlePermanent finds only controls that are attached to an MFC object, so the cast
        // holds only for a list the dialog has subclassed.
        return *static_cast<CListCtrl*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, id)));
    }
    static std::vector<std::string> Column(HWND dialog, int id, int column) {
        std::vector<std::string> out;
        CListCtrl& list = List(dialog, id);
        for (int row = 0; row < list.GetItemCount(); ++row)
            out.push_back(static_cast<const char*>(list.GetItemText(row, column)));
        return out;
    }
    static int SelectedRow(HWND dialog, int id) {
        // Searching from -1 gives the first selected row, or -1 when no row is selected.
        return List(dialog, id).GetNextItem(-1, LVNI_SELECTED);
    }
    static void Queue(std::unique_ptr<win32::OperatorAction> action) {
        // Actions run in the order they are queued, once a dialog is modal.
        win32::operatorQueue().push(std::move(action));
    }

    const win32::Target manager = win32::Target::dialog(IDD_KELVOST_MANAGER);
    HostDocView view_ = nullptr;
};
