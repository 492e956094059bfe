// The object-or-group dialog as the operator uses it: the picks it lists and ticks, the names
// it proposes and refuses, the settings window it runs, and the new object or group it enters
// in the document's list with its screens written into the page.
#include "CosReading.h"
#include "ObjectDialogFixture.h"
#include "PropertiesPage.h"
#include "ScreenReadingSupport.h"

#include "HalftoneReader.h"
#include "HalftoneWriter.h"
#include "KelvostSettingsIds.h"
#include "ObjectLocators.h"
#include "ScreenRowList.h"

#include "core/FaultInjection.h"
#include "view/Alerts.h"

namespace {

using win32::Target;
namespace op = win32::op;

const Target kDialog = Target::dialog(IDD_OBJECT_GROUP);
const Target kList = kDialog.control(IDC_OBJECT_LIST);
const Target kSettings = Target::dialog(IDD_KELVOST_SETTINGS);
const std::vector<PagePoint> kFivePicks = {kGoldPath, kSilverPath, kShading, kRgbPath, kTealImage};

// The question before ticked objects that hold screens already leave their old entry.
const std::string kReplaceQuestion = "This goup has object that has been setted screen params, "
                                     "if continue,old screen params will be deleted!";
const ObjectPath kGold = {0, 0}, kSilver = {0, 1}, kShadingPath = {0, 5}, kRgb = {0, 8},
                 kTeal = {0, 9};

std::vector<bool> Ticks(HWND dialog) {
    std::vector<bool> ticks;
    for (int row = 0; row < List(dialog).GetItemCount(); ++row)
        ticks.push_back(List(dialog).GetCheck(row) != 0);
    return ticks;
}

std::string Caption(HWND dialog) {
    char text[128] = "";
    GetWindowTextA(dialog, text, sizeof text);
    return text;
}

// The popup's point, taken back 20 right and 50 down and into the dialog's coordinates, is the
// click point in the list's own coordinates: it lies in the clicked cell (row 1, column 1).
// "Setting" is offered while its button is, "Property" only for one selected row.
void ExpectPopupBelowTheClickedCell(HWND dialog) {
    ASSERT_EQ(win32::popupMenuLog().size(), 1u);
    const win32::PopupMenuRecord& popup = win32::popupMenuLog()[0];
    EXPECT_EQ(popup.owner, dialog);
    EXPECT_EQ(popup.flags & TPM_RIGHTBUTTON, UINT(TPM_RIGHTBUTTON));
    POINT point{popup.point.x - 20, popup.point.y - 50};
    ScreenToClient(dialog, &point);
    RECT cell{};
    ASSERT_TRUE(List(dialog).GetSubItemRect(1, 1, LVIR_BOUNDS, cell));
    EXPECT_TRUE(PtInRect(&cell, point)) << point.x << "," << point.y;
    ASSERT_EQ(popup.items.size(), 9u);
    EXPECT_EQ(popup.items[0].flags & MF_GRAYED, 0u);
    EXPECT_EQ(popup.items[8].flags & MF_GRAYED, UINT(MF_GRAYED));
}

class ObjectOrGroupDialogTest : public ObjectDialogTest {
protected:
    // Opens the settings window from the dialog and writes its rows with its "Ok".
    void queueSettings() {
        queue(op::click(kDialog.control(IDC_GROUP_SETTING)));
        queue(op::click(kSettings.control(IDOK)));
    }
    // The element's halftone dictionary, or a null object.
    HostCosObj Halftone(const ObjectPath& path) {
        int32_t level = 1;
        const HostElement element = LocatePageElement(vh(), path, &level, nullptr);
        HostGraphicState state{};
        HostPDFEditReadGetGraphicState(element, &state, HostGraphicStateSize);
        if (state.extGState == nullptr)
            return HostCosObj{};
        return CosValue(HostPDFEditReadGetExtGStateCosObj(state.extGState), "HT");
    }
    // How a run of ticks is made: from the popup, or by the operator one row after another.
    enum class TickEnd { SelectAll, TickEachRow, Deselect, InvertEachRow };
    struct TickRun {
        const char* what;
        std::vector<PagePoint> picks;
        std::vector<ObjectPath> screened; // rows that start unticked
        bool rowsFirst;                   // the settings written before
        bool windowOpen;                  // the settings window open during the ticks
        std::vector<int> untick;          // rows unticked before
        std::vector<bool> ticks = {};     // the ticks then, inverted one by one
    };
    // What the dialog shows after the run (ticks, panel, buttons, the settings window and its
    // rows), then the entries its Ok makes and the picks, on a fresh document for the next run.
    std::string endOfTicks(const TickRun& c, TickEnd how) {
        if (!c.screened.empty())
            screen("Old", c.screened);
        pick(c.picks);
        if (c.rowsFirst)
            queueSettings();
        if (c.windowOpen)
            queue(op::click(kDialog.control(IDC_GROUP_SETTING)));
        for (int row : c.untick)
            queue(op::tick(kList, row, false));
        queue(op::rightClickCell(kList, 1, 1));
        inspect(IDD_OBJECT_GROUP, [&](HWND dialog) {
            if (how == TickEnd::InvertEachRow) {
                EXPECT_EQ(Ticks(dialog), c.ticks) << c.what;
            }
        });
        if (how == TickEnd::SelectAll || how == TickEnd::Deselect) {
            queue(op::choosePopupItem(how == TickEnd::SelectAll ? "SelectAll" : "Deselect"));
        } else {
            queue(op::dismissPopup());
            for (int row = 0; row < static_cast<int>(c.picks.size()); ++row)
                queue(op::tick(kList, row, how == TickEnd::TickEachRow || !c.ticks[row]));
        }
        std::string shown;
        inspect(IDD_OBJECT_GROUP, [&](HWND dialog) {
            shown = ::testing::PrintToString(Ticks(dialog));
            for (int id : {IDC_INFO_LABEL1, IDC_INFO_VALUE1, IDC_INFO_LABEL2, IDC_INFO_VALUE2})
                shown += " " + ItemText(dialog, id);
            for (int id : {IDOK, IDC_GROUP_SETTING, IDC_GROUP_NEW, IDC_GROUP_DELETE})
                shown += ItemEnabled(dialog, id) ? " on" : " off";
            shown += " window " + std::to_string(g_bModelessSettingsOpen) +
                     (g_pModelessSettingsDlg != nullptr ? " made" : " none");
            if (HWND settings = win32::findDialog(kSettings)) {
                CListCtrl& rows = *static_cast<CListCtrl*>(
                    CWnd::FromHandlePermanent(GetDlgItem(settings, IDC_SCREEN_LIST)));
                for (int row = 0; row < rows.GetItemCount(); ++row)
                    shown += " " + std::string(rows.GetItemText(row, 1));
            }
        });
        // The ticked objects are entered: with the open window's rows, or with rows written now.
        inspect(IDD_OBJECT_GROUP, [&](HWND dialog) {
            const std::vector<bool> ticks = Ticks(dialog);
            bool screenedTicked = false;
            for (size_t row = 0; row < ticks.size(); ++row)
                screenedTicked =
                    screenedTicked || (ticks[row] && !Row(dialog, int(row), 4)[3].empty());
            if (std::find(ticks.begin(), ticks.end(), true) == ticks.end()) {
                queue(op::click(kDialog.control(IDC_GROUP_CANCEL)));
                return;
            }
            if (g_bModelessSettingsOpen)
                queue(op::click(kSettings.control(IDOK)));
            else if (!c.rowsFirst)
                queueSettings();
            queue(op::click(kDialog.control(IDOK)));
            if (screenedTicked)
                queue(win32::answerMessageBox(IDOK, kReplaceQuestion, std::string("Note")));
        });
        EXPECT_TRUE(choose("Kelvost:Settings"));
        std::string outcome = shown + "\n";
        for (const ObjectGroupEntry& entry : data().pObjectList->GetEntries())
            outcome += Describe(entry) + "\n";
        outcome += ::testing::PrintToString(picked());
        host::docViews().closeAll();
        view_ = &host::docViews().open(colorantPdf());
        return outcome;
    }
    // Screens the objects as the entry, as an earlier session of the dialog did.
    void screen(const char* name, std::vector<ObjectPath> paths) {
        ObjectGroupEntry entry;
        entry.strName = name;
        entry.vecObjectPaths = std::move(paths);
        entry.vecSeparations = {{"Cyan", "Round", "15.0", "175", "1024", "--", "--", "--"},
                                {"Default", "Round", "45.0", "175", "1024", "--", "--", "--"}};
        data().pObjectList->AddEntry(entry);
        ApplyScreensToObjects(vh(), entry.vecObjectPaths, entry);
    }
};

TEST_F(ObjectOrGroupDialogTest, OnePickBecomesANewObjectWithItsScreensInThePage) {
    pick({kGoldPath});
    inspect(IDD_OBJECT_GROUP, [](HWND dialog) {
        EXPECT_EQ(Row(dialog, 0, 4), (std::vector<std::string>{"", "1", "Path", ""}));
        EXPECT_EQ(Ticks(dialog), std::vector<bool>{true});
        EXPECT_EQ(ItemText(dialog, IDC_GROUP_NAME), "Object1");
        EXPECT_FALSE(ItemEnabled(dialog, IDOK)) << "no screen rows yet";
        EXPECT_TRUE(ItemEnabled(dialog, IDC_GROUP_SETTING));
        const std::pair<int, const char*> panel[] = {{IDC_INFO_LABEL1, "Type:"},
                                                     {IDC_INFO_VALUE1, "Path"},
                                                     {IDC_INFO_LABEL2, "Paint type:"},
                                                     {IDC_INFO_VALUE2, "Fill"}};
        for (const auto& [id, text] : panel)
            EXPECT_EQ(ItemText(dialog, id), text) << id;
    });
    // Enter before any screen rows were written commits nothing.
    queue(op::pressKey(kDialog, VK_RETURN));
    inspect(IDD_OBJECT_GROUP, [&](HWND) { EXPECT_TRUE(data().pObjectList->GetEntries().empty()); });
    queueSettings();
    inspect(IDD_OBJECT_GROUP, [](HWND dialog) {
        EXPECT_TRUE(ItemEnabled(dialog, IDOK));
        EXPECT_EQ(g_bModelessSettingsOpen, 0);
    });
    queue(op::click(kDialog.control(IDOK)));
    ASSERT_TRUE(choose("Kelvost:Settings"));

    const std::vector<ObjectGroupEntry> entries = data().pObjectList->GetEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].strName, "Object1");
    EXPECT_EQ(entries[0].bIsGroup, 0);
    EXPECT_EQ(entries[0].vecObjectPaths, std::vector<ObjectPath>{kGold});
    ASSERT_FALSE(entries[0].vecSeparations.empty());
    EXPECT_EQ(entries[0].vecSeparations[4].strColorName, "Gold");
    EXPECT_EQ(CosKeys(Halftone(kGold)),
              (std::set<std::string>{"HalftoneType", "Cyan", "Magenta", "Yellow", "Black", "Gold",
                                     "Default"}));
    EXPECT_TRUE(HasScreenInfo(vh(), kGold));
    EXPECT_EQ(g_pModelessSettingsDlg, nullptr) << "the settings window goes with the dialog";
    EXPECT_EQ(picked(), std::vector<ObjectPath>{kGold});
}

TEST_F(ObjectOrGroupDialogTest, TheNameIsRequiredUniqueByCaseAndTwoPicksMakeAGroup) {
    screen("Group1", {kRgb});
    pick({kGoldPath, kTealImage});
    inspect(IDD_OBJECT_GROUP, [](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_GROUP_NAME), "Group2");
        EXPECT_EQ(Row(dialog, 1, 4), (std::vector<std::string>{"", "1", "Image", ""}));
        EXPECT_EQ(List(dialog).GetSelectedCount(), 2u) << "every row starts selected";
        EXPECT_EQ(FocusedRows(List(dialog)), std::vector<int>{1});
    });
    queue(op::tick(kList, 1, false));
    queueSettings();
    struct Refusal {
        const char* name;
        const char* message;
        std::optional<std::string> caption;
    };
    const Refusal refusals[] = {
        {"", "Group name must not be Null!", "Note"},
        {"Group1", "The group name has exist, put input another name!", std::nullopt},
    };
    for (const Refusal& refusal : refusals) {
        queue(op::replaceText(kDialog.control(IDC_GROUP_NAME), refusal.name));
        queue(op::click(kDialog.control(IDOK)));
        queue(win32::answerMessageBox(IDOK, std::string(refusal.message), refusal.caption));
    }
    queue(op::replaceText(kDialog.control(IDC_GROUP_NAME), "group1"));
    queue(op::click(kDialog.control(IDOK)));
    ASSERT_TRUE(choose("Kelvost:Settings"));

    ASSERT_EQ(win32::messageBoxLog().size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(win32::messageBoxLog()[i].caption, refusals[i].caption) << i;
    const ObjectGroupEntry* entry = data().pObjectList->FindEntry("group1");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->bIsGroup, 1) << "two picks make a group, even with one ticked";
    EXPECT_EQ(entry->vecObjectPaths, std::vector<ObjectPath>{kGold});
    EXPECT_FALSE(HasScreenInfo(vh(), kTeal));
    EXPECT_EQ(data().pObjectList->GetEntries().size(), 2u);
}

TEST_F(ObjectOrGroupDialogTest, ScreenedObjectsStartUntickedAndLeaveTheirOldEntryWhenConfirmed) {
    screen("Old", {kGold});
    pick({kGoldPath, kRgbPath});
    inspect(IDD_OBJECT_GROUP, [](HWND dialog) {
        EXPECT_EQ(Row(dialog, 0, 4), (std::vector<std::string>{"", "1", "Path", "Already set"}));
        EXPECT_EQ(Ticks(dialog), (std::vector<bool>{false, true}));
    });
    queue(op::tick(kList, 0, true));
    queueSettings();
    queue(op::click(kDialog.control(IDOK)));
    queue(win32::answerMessageBox(IDCANCEL, kReplaceQuestion, std::string("Note")));
    inspect(IDD_OBJECT_GROUP, [&](HWND) {
        EXPECT_NE(data().pObjectList->FindEntry("Old"), nullptr) << "nothing changed on Cancel";
    });
    queue(op::click(kDialog.control(IDOK)));
    queue(win32::answerMessageBox(IDOK, kReplaceQuestion, std::string("Note")));
    ASSERT_TRUE(choose("Kelvost:Settings"));

    ASSERT_EQ(win32::messageBoxLog().size(), 2u);
    EXPECT_EQ(win32::messageBoxLog()[0].buttons,
              (std::vector<std::pair<int, std::string>>{{IDOK, "&OK"}, {IDCANCEL, "&Cancel"}}));
    EXPECT_EQ(data().pObjectList->FindEntry("Old"), nullptr) << "left without objects, it goes";
    const ObjectGroupEntry* entry = data().pObjectList->FindEntry("Group1");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->vecObjectPaths, (std::vector<ObjectPath>{kGold, kRgb}));
    EXPECT_EQ(CosKeys(Halftone(kGold)).count("Gold"), 1u) << "the new screens replace the old";
    EXPECT_TRUE(HasScreenInfo(vh(), kRgb));
}

// An object listed in an entry whose screens were never written (or were taken away) is ticked
// like any unscreened object; entered anew, it leaves the old entry, so that no object belongs to
// two entries whose screens could overwrite each other.
TEST_F(ObjectOrGroupDialogTest, AnObjectListedWithoutScreensLeavesItsOldEntry) {
    ObjectGroupEntry stale;
    stale.strName = "Stale";
    stale.vecObjectPaths = {kGold, kRgb};
    stale.vecSeparations = {{"Default", "Round", "45.0", "175", "1024", "--", "--", "--"}};
    data().pObjectList->AddEntry(stale);
    pick({kGoldPath});
    queueSettings();
    queue(op::click(kDialog.control(IDOK)));
    ASSERT_TRUE(choose("Kelvost:Settings"));

    const ObjectGroupEntry* old = data().pObjectList->FindEntry("Stale");
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->vecObjectPaths, std::vector<ObjectPath>{kRgb});
    const ObjectGroupEntry* owner = data().pObjectList->FindEntryByPath(kGold);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->strName, "Object1");
}

// The host fails while the new entry's screens are made (a file whose object numbers are used up
// fails every new object, its halftone dictionaries or its graphic states): the ticked objects
// keep the entries they were in, with the screens their page still holds, and the host's alert
// tells the operator.
class FailedCommitTest : public ObjectOrGroupDialogTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(FailedCommitTest, LeavesTheEntriesAndTheScreensOfThePageAsTheyWere) {
    screen("Old", {kGold});
    screen("Rgb", {kRgb});
    std::vector<std::string> before;
    for (const ObjectGroupEntry& entry : data().pObjectList->GetEntries())
        before.push_back(Describe(entry));
    const std::set<std::string> goldScreens = CosKeys(Halftone(kGold));
    ASSERT_EQ(goldScreens.count("Cyan"), 1u);
    const size_t alerts = host::alerts().log().size();
    pick({kGoldPath, kRgbPath, kTealImage});
    queue(op::tick(kList, 0, true));
    queue(op::tick(kList, 1, true));
    queueSettings();
    queue(op::look(kDialog, [](HWND) { host::faults().raiseAt(GetParam(), 1, 8); }));
    queue(op::click(kDialog.control(IDOK)));
    queue(win32::answerMessageBox(IDOK, kReplaceQuestion, std::string("Note")));
    choose("Kelvost:Settings");
    host::faults().reset();

    char text[260];
    HostAcroSupportGetErrorText(8, text, sizeof text);
    ASSERT_EQ(host::alerts().log().size(), alerts + 1);
    EXPECT_EQ(host::alerts().log().back().text, text);
    std::vector<std::string> after;
    for (const ObjectGroupEntry& entry : data().pObjectList->GetEntries())
        after.push_back(Describe(entry));
    EXPECT_EQ(after, before);
    EXPECT_EQ(CosKeys(Halftone(kGold)), goldScreens);
    EXPECT_TRUE(HasScreenInfo(vh(), kRgb));
    EXPECT_FALSE(HasScreenInfo(vh(), kTeal));
}

INSTANTIATE_TEST_SUITE_P(HostFailures, FailedCommitTest,
                         ::testing::Values("HostCosMakeDict", "HostPDFEditWriteMakeExtGState"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

TEST_F(ObjectOrGroupDialogTest, ThePopupTicksAllOrInvertsAndDeleteDropsSelectedRows) {
    screen("Old", {kRgb});
    pick({kGoldPath, kRgbPath, kTealImage});
    queue(op::rightClickCell(kList, 1, 1));
    queue(op::choosePopupItem("Deselect"));
    inspect(IDD_OBJECT_GROUP, [](HWND dialog) {
        EXPECT_EQ(Ticks(dialog), (std::vector<bool>{false, true, false}));
        ExpectPopupBelowTheClickedCell(dialog);
    });
    queue(op::rightClickCell(kList, 1, 1));
    queue(op::choosePopupItem("SelectAll"));
    inspect(IDD_OBJECT_GROUP, [](HWND dialog) {
        EXPECT_EQ(Ticks(dialog), (std::vector<bool>{true, true, true}));
    });
    queue(op::clickCell(kList, 1, 1));
    queue(op::click(kDialog.control(IDC_GROUP_DELETE)));
    inspect(IDD_OBJECT_GROUP, [&](HWND dialog) {
        EXPECT_EQ(List(dialog).GetItemCount(), 2);
        EXPECT_EQ(Row(dialog, 1, 3), (std::vector<std::string>{"", "1", "Image"}));
        EXPECT_EQ(data().pObjectList->GetEntries().size(), 1u) << "the registry is not touched";
    });
    queue(op::click(kDialog.control(IDC_GROUP_CANCEL)));
    ASSERT_TRUE(choose("Kelvost:Settings"));

    EXPECT_EQ(win32::popupMenuLog().size(), 2u);
    EXPECT_EQ(data().pObjectList->GetEntries().size(), 1u);
}

// "Select all" answers the first row it ticks and then all the others at once; it ends as
// ticking each row in turn does: the same rows in the working entry and the settings window,
// the same objects entered, screened and shown.
TEST_F(ObjectOrGroupDialogTest, SelectAllEndsAsTickingEachRowInTurn) {
    const TickRun cases[] = {
        {"no rows yet", kFivePicks, {kGold, kShadingPath, kTeal}, false, false, {}},
        {"rows of the ticked objects", kFivePicks, {kGold, kShadingPath, kTeal}, true, false, {}},
        {"settings window open", kFivePicks, {kGold, kTeal}, false, true, {}},
        {"rows, then objects unticked", kFivePicks, {}, true, false, {0, 2, 4}},
        {"window open, objects unticked", kFivePicks, {}, false, true, {1, 2}},
    };
    for (const TickRun& c : cases)
        EXPECT_EQ(endOfTicks(c, TickEnd::SelectAll), endOfTicks(c, TickEnd::TickEachRow)) << c.what;
}

// "Deselect" inverts every tick: a spot colorant whose objects all go loses its row, and comes
// back in a fresh row after the others when an object of it is ticked later in the run; the
// settings window closes when no row is ticked on the way, and the written rows then follow the
// rows ticked after. It ends as inverting each tick in turn does, with the window open or not.
TEST_F(ObjectOrGroupDialogTest, DeselectEndsAsInvertingEachTickInTurn) {
    // Gold leaves with the second row and comes back with the fourth, after Silver.
    const std::vector<PagePoint> returning = {kTealImage, kGoldPath, kSilverPath, kTextRuns,
                                              kRgbPath};
    // Gold, Silver, Varnish and Silver, Gold and Silver, Teal.
    const std::vector<PagePoint> spots = {kGoldPath, kSilverPath, kBothPath, kTextRuns, kTealImage};
    const bool T = true, F = false;
    const TickRun cases[] = {
        {"rows written, a spot goes and comes back", returning, {}, T, F, {2, 3}, {T, T, F, F, T}},
        {"window open, a spot goes and comes back", returning, {}, F, T, {2, 3}, {T, T, F, F, T}},
        {"rows written, spots go and others come", spots, {}, T, F, {2, 3}, {T, T, F, F, T}},
        {"window open over every row, closed by the last", spots, {}, F, T, {}, {T, T, T, T, T}},
        {"window closed by the first, rows follow the others",
         spots,
         {},
         T,
         T,
         {1, 2, 3, 4},
         {T, F, F, F, F}},
        {"window closed partway, rows follow", spots, {}, T, T, {2, 3, 4}, {T, T, F, F, F}},
        {"no rows, screened objects ticked",
         kFivePicks,
         {kGold, kTeal},
         F,
         F,
         {1},
         {F, F, T, T, F}},
    };
    for (const TickRun& c : cases)
        EXPECT_EQ(endOfTicks(c, TickEnd::Deselect), endOfTicks(c, TickEnd::InvertEachRow))
            << c.what;
}

// "Deselect" and "Select all" redraw the view with the picks a bounded number of times, not once
// for every row whose tick they change.
TEST_F(ObjectOrGroupDialogTest, DeselectAndSelectAllRedrawTheViewOnlyAFewTimes) {
    pick({kGoldPath, kSilverPath, kBothPath, kTextRuns, kShading, kRgbPath, kTealImage});
    host::PageView& pageView = view_->pageView();
    const auto passes = [&] {
        const auto& log = pageView.drawingLog();
        return std::count_if(log.begin(), log.end(), [](const host::DrawingEntry& e) {
            return e.kind == host::DrawingEntry::PassBegin;
        });
    };
    queue(op::tick(kList, 2, false));
    for (const char* item : {"Deselect", "SelectAll", "Deselect"}) {
        queue(op::rightClickCell(kList, 1, 1));
        inspect(IDD_OBJECT_GROUP, [&](HWND) { pageView.clearLog(); });
        queue(op::choosePopupItem(item));
        inspect(IDD_OBJECT_GROUP, [&](HWND dialog) {
            // The first change answered at once, the others together at the end.
            EXPECT_LE(passes(), 2) << item;
            EXPECT_EQ(List(dialog).GetItemCount(), 7);
        });
    }
    queue(op::click(kDialog.control(IDC_GROUP_CANCEL)));
    ASSERT_TRUE(choose("Kelvost:Settings"));
}

TEST_F(ObjectOrGroupDialogTest, NewSplitsTheSelectedRowsIntoAGroupOfTheirOwn) {
    pick({kGoldPath, kRgbPath, kTealImage});
    RECT first{};
    inspect(IDD_OBJECT_GROUP, [&](HWND dialog) { GetWindowRect(dialog, &first); });
    queue(op::clickCell(kList, 2, 1));
    queue(op::click(kDialog.control(IDC_GROUP_NEW)));
    inspect(IDD_OBJECT_GROUP, [&](HWND nested) {
        RECT rect{};
        GetWindowRect(nested, &rect);
        EXPECT_EQ(std::vector<LONG>({rect.left, rect.top, rect.right, rect.bottom}),
                  std::vector<LONG>(
                      {first.left + 30, first.top + 30, first.right + 30, first.bottom + 30}));
        EXPECT_EQ(Caption(nested), "New group");
        EXPECT_EQ(List(nested).GetItemCount(), 1);
        EXPECT_EQ(ItemText(nested, IDC_GROUP_NAME), "Group1");
        EXPECT_FALSE(ItemEnabled(nested, IDC_GROUP_NEW));
    });
    queueSettings();
    queue(op::click(kDialog.control(IDOK)));
    inspect(IDD_OBJECT_GROUP, [](HWND first) {
        EXPECT_EQ(List(first).GetItemCount(), 2) << "the split rows leave the first dialog";
        EXPECT_EQ(ItemText(first, IDC_GROUP_NAME), "Group2") << "the split took Group1";
    });
    queue(op::clickCell(kList, 0, 1));
    queue(op::click(kDialog.control(IDC_GROUP_DELETE)));
    queue(op::clickCell(kList, 0, 1));
    queue(op::click(kDialog.control(IDC_GROUP_NEW)));
    inspect(IDD_OBJECT_GROUP, [](HWND same) {
        EXPECT_EQ(Caption(same), "New group");
        EXPECT_EQ(ItemText(same, IDC_GROUP_NAME), "Group2");
        DWORD start = 1, end = 0;
        SendDlgItemMessageA(same, IDC_GROUP_NAME, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                            reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(DWORD(0), DWORD(6)))
            << "the proposed name is selected for typing over";
    });
    queueSettings();
    queue(op::click(kDialog.control(IDOK)));
    ASSERT_TRUE(choose("Kelvost:Settings"));

    const std::vector<ObjectGroupEntry> entries = data().pObjectList->GetEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].vecObjectPaths, std::vector<ObjectPath>{kTeal});
    EXPECT_EQ(entries[1].strName, "Group2");
    EXPECT_EQ(entries[1].vecObjectPaths, std::vector<ObjectPath>{kRgb});
    EXPECT_EQ(entries[1].bIsGroup, 1);
}

// A nested "New group" may take the name its owner proposes: the owner then proposes the next
// free name, which its Ok takes. A nested Cancel leaves the proposal, and a name the operator
// typed stays as typed.
TEST_F(ObjectOrGroupDialogTest, AfterANestedOkTheOwnerProposesANameStillFree) {
    const auto expectName = [this](const char* name, int rows, const char* after) {
        inspect(IDD_OBJECT_GROUP, [=](HWND owner) {
            EXPECT_EQ(List(owner).GetItemCount(), rows) << after;
            EXPECT_EQ(ItemText(owner, IDC_GROUP_NAME), name) << after;
        });
    };
    const auto split = [this](int row, bool ok) {
        queue(op::clickCell(kList, row, 1));
        queue(op::click(kDialog.control(IDC_GROUP_NEW)));
        if (ok) {
            queueSettings();
            queue(op::click(kDialog.control(IDOK)));
        } else {
            queue(op::click(kDialog.control(IDC_GROUP_CANCEL)));
        }
    };
    const auto names = [this] {
        std::vector<std::string> out;
        for (const ObjectGroupEntry& entry : data().pObjectList->GetEntries())
            out.push_back(entry.strName);
        return out;
    };
    pick({kGoldPath, kRgbPath, kTealImage});
    split(2, false);
    expectName("Group1", 3, "a nested Cancel");
    split(2, true); // the nested dialog takes Group1
    expectName("Group2", 2, "a nested Ok");
    queueSettings();
    queue(op::click(kDialog.control(IDOK)));
    ASSERT_TRUE(choose("Kelvost:Settings"));
    EXPECT_TRUE(win32::messageBoxLog().empty());
    EXPECT_EQ(names(), (std::vector<std::string>{"Group1", "Group2"}));
    EXPECT_EQ(data().pObjectList->FindEntry("Group2")->vecObjectPaths,
              (std::vector<ObjectPath>{kGold, kRgb}));

    pick({kSilverPath, kShading});
    expectName("Group3", 2, "opening");
    queue(op::replaceText(kDialog.control(IDC_GROUP_NAME), "Mine"));
    split(1, true); // the nested dialog takes Group3
    expectName("Mine", 1, "a name typed");
    queue(op::pressKey(kDialog, VK_ESCAPE));
    ASSERT_TRUE(choose("Kelvost:Settings"));
    EXPECT_EQ(names(), (std::vector<std::string>{"Group1", "Group2", "Group3"}));
}

// The first dialog's settings window, with a curve chosen but not yet written, waits while a
// nested "New group" dialog runs, through that dialog's Cancel and through its own settings
// window and Ok; the first dialog's commit then writes the curve.
TEST_F(ObjectOrGroupDialogTest, ANestedNewGroupLeavesTheOwnersSettingsWindowAndItsEdits) {
    pick({kGoldPath, kRgbPath, kTealImage});
    queue(op::click(kDialog.control(IDC_GROUP_SETTING)));
    queue(op::choose(kSettings.control(IDC_CALIBRATION_CURVE), "calibration**A"));
    const auto expectOwnersWindow = [this](const char* after) {
        inspect(IDD_OBJECT_GROUP, [after](HWND dialog) {
            ASSERT_NE(g_pModelessSettingsDlg, nullptr) << after;
            EXPECT_TRUE(g_pModelessSettingsDlg->IsWindowVisible()) << after;
            EXPECT_EQ(g_bModelessSettingsOpen, 1) << after;
            EXPECT_EQ(ItemText(g_pModelessSettingsDlg->GetSafeHwnd(), IDC_CALIBRATION_CURVE),
                      "calibration**A")
                << after;
            EXPECT_FALSE(ItemEnabled(dialog, IDC_GROUP_SETTING)) << after;
        });
    };
    queue(op::clickCell(kList, 2, 1));
    queue(op::click(kDialog.control(IDC_GROUP_NEW)));
    queue(op::tick(kList, 0, false));
    queue(op::click(kDialog.control(IDC_GROUP_CANCEL)));
    expectOwnersWindow("a nested Cancel");
    queue(op::clickCell(kList, 2, 1));
    queue(op::click(kDialog.control(IDC_GROUP_NEW)));
    queueSettings();
    queue(op::click(kDialog.control(IDOK)));
    expectOwnersWindow("a nested Ok");
    queue(op::click(kSettings.control(IDOK)));
    queue(op::replaceText(kDialog.control(IDC_GROUP_NAME), "First")); // the split took Group1
    queue(op::click(kDialog.control(IDOK)));
    ASSERT_TRUE(choose("Kelvost:Settings"));

    const ObjectGroupEntry* first = data().pObjectList->FindEntry("First");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->vecObjectPaths, (std::vector<ObjectPath>{kGold, kRgb}));
    EXPECT_EQ(first->strCalibrationCurve, "calibration**A");
    const ObjectGroupEntry* split = data().pObjectList->FindEntryByPath(kTeal);
    ASSERT_NE(split, nullptr);
    EXPECT_NE(split->strName, first->strName);
    EXPECT_NE(split->strCalibrationCurve, "calibration**A");
    EXPECT_EQ(g_pModelessSettingsDlg, nullptr);
}

TEST_F(ObjectOrGroupDialogTest, TheSettingsWindowClosesWithTheLastTickAndWithTheDialog) {
    pick({kGoldPath});
    queue(op::click(kDialog.control(IDC_GROUP_SETTING)));
    inspect(IDD_OBJECT_GROUP, [](HWND dialog) {
        EXPECT_EQ(g_bModelessSettingsOpen, 1);
        EXPECT_FALSE(ItemEnabled(dialog, IDC_GROUP_SETTING)) << "one settings window at a time";
    });
    queue(op::tick(kList, 0, false));
    inspect(IDD_OBJECT_GROUP, [](HWND) {
        EXPECT_EQ(g_pModelessSettingsDlg, nullptr);
        EXPECT_EQ(g_bModelessSettingsOpen, 0);
    });
    queue(op::tick(kList, 0, true));
    queue(op::click(kDialog.control(IDC_GROUP_SETTING)));
    queue(op::pressKey(kDialog, VK_ESCAPE));
    ASSERT_TRUE(choose("Kelvost:Settings"));
    EXPECT_EQ(g_pModelessSettingsDlg, nullptr);
    EXPECT_TRUE(data().pObjectList->GetEntries().empty());
    EXPECT_FALSE(HasScreenInfo(vh(), kGold));
}

TEST_F(ObjectOrGroupDialogTest, TicksMadeAfterTheSettingsFollowWithTheSpotRows) {
    pick({kGoldPath, kTealImage});
    queueSettings();
    queue(op::tick(kList, 1, false));
    queue(op::tick(kList, 1, true));
    queue(op::tick(kList, 0, false));
    queue(op::click(kDialog.control(IDOK)));
    ASSERT_TRUE(choose("Kelvost:Settings"));

    const std::vector<ObjectGroupEntry> entries = data().pObjectList->GetEntries();
    ASSERT_EQ(entries.size(), 1u);
    std::vector<std::string> colorants;
    for (const SeparationScreen& row : entries[0].vecSeparations)
        colorants.push_back(row.strColorName);
    // Gold left with its object; Teal went and came back as a fresh row before the last row.
    EXPECT_EQ(colorants, (std::vector<std::string>{"Cyan", "Magenta", "Yellow", "Black", "Teal",
                                                   "Default spot"}));
    const SeparationScreen& teal = entries[0].vecSeparations[4];
    EXPECT_EQ((std::vector<std::string>{teal.strScreenTypeName, teal.strAngle, teal.strFreq,
                                        teal.strLevel, teal.strCell}),
              (std::vector<std::string>{"Round", "75.0", "175", "1024", "--"}));
    EXPECT_EQ(entries[0].vecObjectPaths, std::vector<ObjectPath>{kTeal});
    EXPECT_EQ(CosKeys(Halftone(kTeal)).count("Gold"), 0u);
    EXPECT_EQ(CosKeys(Halftone(kTeal)).count("Teal"), 1u);
}

TEST_F(ObjectOrGroupDialogTest, EveryWayOfCancellingClosesTheSettingsWindowAndWritesNothing) {
    struct Ending {
        const char* how;
        std::function<std::unique_ptr<win32::OperatorAction>()> action;
    };
    const Ending endings[] = {
        {"Cancel", [] { return op::click(kDialog.control(IDC_GROUP_CANCEL)); }},
        {"Esc", [] { return op::pressKey(kDialog, VK_ESCAPE); }},
        {"close box", [] { return op::closeBox(kDialog); }},
    };
    pick({kGoldPath});
    for (const Ending& ending : endings) {
        queueSettings();
        queue(op::click(kDialog.control(IDC_GROUP_SETTING)));
        queue(ending.action());
        ASSERT_TRUE(choose("Kelvost:Settings")) << ending.how;
        EXPECT_EQ(g_pModelessSettingsDlg, nullptr) << ending.how;
        EXPECT_EQ(g_bModelessSettingsOpen, 0) << ending.how;
        EXPECT_TRUE(data().pObjectList->GetEntries().empty()) << ending.how;
        EXPECT_FALSE(HasScreenInfo(vh(), kGold)) << ending.how;
    }
}

TEST_F(ObjectOrGroupDialogTest, TheInformationPanelDescribesTheOneSelectedObject) {
    struct Case {
        PagePoint where;
        std::vector<std::string> panel; // the four statics
    };
    const Case cases[] = {
        {kSilverPath, {"Type:", "Path", "Paint type:", "Stroke"}},
        {{155, 35}, {"Type:", "Path", "Paint type:", "Stroke/Fill"}},
        {{13, 203}, {"Type:", "Text", "", ""}},
        {kShading, {"Type:", "Shading", "ColorSpace:", "Separation"}},
        {kTealImage, {"Type:", "Image", "ColorSpace:", "Separation"}},
    };
    for (const Case& c : cases) {
        pick({c.where});
        inspect(IDD_OBJECT_GROUP, [&](HWND dialog) {
            std::vector<std::string> panel;
            for (int id : {IDC_INFO_LABEL1, IDC_INFO_VALUE1, IDC_INFO_LABEL2, IDC_INFO_VALUE2})
                panel.push_back(ItemText(dialog, id));
            EXPECT_EQ(panel, c.panel);
        });
        queue(op::pressKey(kDialog, VK_ESCAPE));
        ASSERT_TRUE(choose("Kelvost:Settings"));
    }
}

// A shading whose colour space array holds no element: the panel shows an empty colour space
// and the dialog carries on.
TEST_F(ObjectOrGroupDialogTest, TheInformationPanelLeavesAValueItCannotReadEmpty) {
    const std::string path = (root_->folder() / "properties.pdf").string();
    WritePropertiesPage(path);
    view_ = &host::docViews().open(path);
    pick({{250, 650}});
    inspect(IDD_OBJECT_GROUP, [](HWND dialog) {
        std::vector<std::string> panel;
        for (int id : {IDC_INFO_LABEL1, IDC_INFO_VALUE1, IDC_INFO_LABEL2, IDC_INFO_VALUE2})
            panel.push_back(ItemText(dialog, id));
        EXPECT_EQ(panel, (std::vector<std::string>{"Type:", "Shading", "ColorSpace:", ""}));
    });
    queue(op::pressKey(kDialog, VK_ESCAPE));
    ASSERT_TRUE(choose("Kelvost:Settings"));
    EXPECT_EQ(FindWindowA(nullptr, "Object(Group)"), nullptr) << "no dialog window is left behind";
}

} // namespace
