// The new-group dialog of the edit-group dialog: the default rows of each colour mode, the
// proposed name, the names it refuses, and the inherited rows a split group keeps.
#include "ManagerFixture.h"

#include "CNewGroupDlg.h"

namespace {

namespace op = win32::op;

using Rows = std::vector<std::vector<std::string>>;

// Flattens each row into its eight cells in column order (colour, screen type, angle, frequency,
// level, cell, low and high dot size), so that whole row lists compare in one check.
Rows Cells(const std::vector<SeparationScreen>& rows) {
    Rows out;
    for (const SeparationScreen& r : rows)
        out.push_back({r.strColorName, r.strScreenTypeName, r.strAngle, r.strFreq, r.strLevel,
                       r.strCell, r.strLowD, r.strHighD});
    return out;
}

// The dot sizes of a fresh row stay unset, so that no size is written for them.
std::vector<std::string> Process(const char* name, const char* angle) {
    return {name, "Round", angle, "175", "1024", "--", "--", "--"};
}

// A spot colorant's default row, which is a process row with the angle fixed at 75.0.
std::vector<std::string> Spot(const char* name) {
    return {name, "Round", "75.0", "175", "1024", "--", "--", "--"};
}

// The process inks of the mode come first, then one row for each spot the members use, then
// Default at 75.0; for example, CMYK with the Gold path gives Cyan 15, Magenta 45, Yellow 90,
// Black 75, Gold, Default.
TEST_F(ManagerTest, DefaultRowsFollowTheColourModeWithTheMembersSpotsBeforeDefault) {
    struct Case {
        const char* what;
        int mode;
        std::vector<ObjectPath> members;
        Rows rows;
    };
    const Case cases[] = {
        {"CMYK with a spot",
         ColorModeCMYK,
         {kGoldPath},
         {Process("Cyan", "15.0"), Process("Magenta", "45.0"), Process("Yellow", "90.0"),
          Process("Black", "75.0"), Spot("Gold"), Process("Default", "75.0")}},
        {"Gray without spots",
         ColorModeGray,
         {kRgbPath},
         {Process("Gray", "45.0"), Process("Default", "75.0")}},
        {"HiFi without colours", ColorModeHiFi, {kRgbPath}, {Process("Default", "75.0")}},
    };
    for (const Case& c : cases) {
        // The mode is set on the document's data before the dialog is built, and each case
        // overwrites the mode of the previous one.
        data().nColorMode = c.mode;
        // The lone "Old" row shows that the defaults replace the rows rather than being added
        // after them.
        ObjectGroupEntry entry = Entry("G", 1, c.members, {Row("Old", "1.0")});
        // Set to 1, so the check below shows that the build clears it.
        entry.bIsSpotUseDefault = 1;
        // The dialog object is built but never shown; only its row builder runs, on the entry it
        // was given.
        CNewGroupDlg(nullptr, view_, &entry, nullptr).BuildDefaultSeparations(&entry);
        EXPECT_EQ(Cells(entry.vecSeparations), c.rows) << c.what;
        EXPECT_EQ(entry.bIsSpotUseDefault, 0) << c.what;
        // Entry set every curve to "<None>", and the build leaves each one as "None".
        for (const std::string* curve : {&entry.strCalibrationCurve, &entry.strToneCurve,
                                         &entry.strIntendedPressCurve, &entry.strActualPressCurve})
            EXPECT_EQ(*curve, "None") << c.what;
        // The build changes the rows, the flag and the curves, but not the members.
        EXPECT_EQ(entry.vecObjectPaths, c.members) << c.what;
    }
}

class NewGroupTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        // Runs after the base SetUp has opened the document, so both entries and their halftones
        // are written into it.
        storeGroups();
    }
    // Group G: the Gold path, the Silver path and the Teal image.
    void storeGroups() {
        // Group1 takes the first proposed name, so proposals start at Group2, and G is row 1 of
        // the manager's list.
        store({Entry("Group1", 0, {kRgbPath}, {Row("Default", "45.0")}),
               Entry("G", 1, {kGoldPath, kSilverPath, kTealImage},
                     {Row("Cyan", "15.0"), Row("Gold", "20.0"), Row("Silver", "30.0"),
                      Row("Teal", "35.0"), Row("Default", "45.0")})});
    }
    // The manager's group G edited: its first member chosen and "New group" pressed.
    void splitFirstMember() {
        // Row 1 of the manager is G, and row 0 of the edit dialog is its first member, the Gold
        // path; these actions are only queued and take effect when run() starts the manager.
        Queue(op::clickCell(manager.control(IDC_ENTRY_LIST), 1, 1));
        Queue(op::click(manager.control(IDC_MANAGER_EDIT)));
        Queue(op::clickCell(editDialog.control(IDC_ENTRY_LIST), 0, 0));
        Queue(op::click(editDialog.control(IDC_NEW_GROUP)));
    }
    // Closes the edit dialog and then the manager, and runs everything queued so far; the
    // document's list shows a split only after this.
    void finish() {
        Queue(op::click(editDialog.control(IDOK)));
        Queue(op::click(manager.control(IDOK)));
        EXPECT_EQ(run(), IDOK);
    }
    // FindEntry must find the name, because its result is dereferenced without a check.
    std::vector<std::string> colorants(const char* name) {
        std::vector<std::string> out;
        for (const SeparationScreen& row : data().pObjectList->FindEntry(name)->vecSeparations)
            out.push_back(row.strColorName);
        return out;
    }
    const win32::Target editDialog = win32::Target::dialog(IDD_EDIT_GROUP);
    const win32::Target dialog = win32::Target::dialog(IDD_NEW_GROUP);
};

TEST_F(NewGroupTest, InheritedRowsLoseTheSpotsTheNewMembersDoNotUse) {
    splitFirstMember();
    // While the new-group dialog is up: Group1 is taken, so Group2 is proposed, with inheriting
    // ticked.
    QueueInspection(IDD_NEW_GROUP, [](HWND shown) {
        EXPECT_EQ(ItemText(shown, IDC_GROUP_NAME), "Group2");
        EXPECT_EQ(IsDlgButtonChecked(shown, IDC_INHERITS), BST_CHECKED);
    });
    // Enter and Esc must leave the dialog open, because the Ok click after them is what closes it
    // and TearDown fails on any action left unused.
    Queue(op::pressKey(dialog, VK_RETURN));
    Queue(op::pressKey(dialog, VK_ESCAPE));
    Queue(op::click(dialog.control(IDOK)));
    finish();
    EXPECT_EQ(names(), (std::vector<std::string>{"Group1", "G", "Group2"}));
    // G's rows without the spots that only its remaining members use: Silver and Teal go, and Cyan
    // keeps its 15.0 angle.
    EXPECT_EQ(colorants("Group2"), (std::vector<std::string>{"Cyan", "Gold", "Default"}));
    EXPECT_EQ(data().pObjectList->FindEntry("Group2")->vecSeparations[0].strAngle, "15.0");
    EXPECT_EQ(data().pObjectList->FindEntry("Group2")->vecObjectPaths,
              std::vector<ObjectPath>{kGoldPath});
    // G loses Gold along with its member and keeps its other rows in order.
    EXPECT_EQ(colorants("G"), (std::vector<std::string>{"Cyan", "Silver", "Teal", "Default"}));
    // The three inherited rows are what is written into the Gold path's halftone.
    EXPECT_EQ(storedRows(kGoldPath).size(), 3u);
}

TEST_F(NewGroupTest, WithoutInheritingTheSplitGroupTakesTheDefaultRows) {
    splitFirstMember();
    // The inheriting box starts ticked, so one click clears it.
    Queue(op::click(dialog.control(IDC_INHERITS)));
    Queue(op::replaceText(dialog.control(IDC_GROUP_NAME), "Fresh"));
    Queue(op::click(dialog.control(IDOK)));
    finish();
    // The default CMYK rows, with the member's Gold spot before Default, as in the first test.
    EXPECT_EQ(colorants("Fresh"),
              (std::vector<std::string>{"Cyan", "Magenta", "Yellow", "Black", "Gold", "Default"}));
    EXPECT_EQ(data().pObjectList->FindEntry("Fresh")->strToneCurve, "None");
    // What the page holds for the split member: no dot size of 0 for any separation.
    const std::vector<SeparationScreen> stored = storedRows(kGoldPath);
    // Six rows are written, one for each colorant above.
    ASSERT_EQ(stored.size(), 6u);
    for (const SeparationScreen& row : stored)
        EXPECT_EQ((std::vector<std::string>{row.strCell, row.strLowD, row.strHighD}),
                  (std::vector<std::string>{"--", "--", "--"}))
            << row.strColorName;
}

TEST_F(NewGroupTest, EmptyAndTakenNamesAreRefusedAndCancelOrTheCloseBoxSplitNothing) {
    // Both passes share one document, so the second pass starts from the state the first must
    // leave unchanged.
    for (bool closeBox : {false, true}) {
        splitFirstMember();
        Queue(op::replaceText(dialog.control(IDC_GROUP_NAME), ""));
        // A Backspace on the field already emptied, so that Ok sees an empty name.
        Queue(op::pressKey(dialog, VK_BACK));
        Queue(op::click(dialog.control(IDOK)));
        // An empty name is refused with a box captioned "Note", and answering the box leaves the
        // dialog open for the next name.
        Queue(win32::answerMessageBox(IDOK, "Group name must not be Null!", "Note"));
        // G is taken in the document's list; this refusal's box is matched without a caption.
        Queue(op::replaceText(dialog.control(IDC_GROUP_NAME), "G"));
        Queue(op::click(dialog.control(IDOK)));
        Queue(win32::answerMessageBox(IDOK, "The group name has exist, put input another name!"));
        Queue(closeBox ? op::closeBox(dialog) : op::click(dialog.control(IDCANCEL)));
        // Back in the edit dialog after the cancel, all three members are still listed.
        QueueInspection(IDD_EDIT_GROUP, [](HWND shown) {
            EXPECT_EQ(List(shown, IDC_ENTRY_LIST).GetItemCount(), 3);
        });
        finish();
        EXPECT_EQ(names(), (std::vector<std::string>{"Group1", "G"})) << closeBox;
        EXPECT_EQ(data().pObjectList->FindEntry("G")->vecObjectPaths.size(), 3u) << closeBox;
    }
}

// The proposal is a name "Ok" takes as it stands: free in the manager's working list, which holds
// groups split off or deleted before "Apply", and in the document's list.
TEST_F(NewGroupTest, TheProposedNameIsFreeInTheWorkingListAndTheDocument) {
    struct Case {
        const char* what;
        bool splitFirst;   // a first split names its group Group2, in the working list only
        bool deleteGroup1; // Group1 deleted in the working list, still in the document
        const char* proposed;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"a group only the working list holds",
         true,
         false,
         "Group3",
         {"Group1", "G", "Group2", "Group3"}},
        {"a group only the document holds", false, true, "Group2", {"G", "Group2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from Group1 and G alone; storing them again without clearing first
        // would add them twice.
        data().pObjectList->RemoveAllEntries();
        storeGroups();
        // The first split, which Ok names Group2, lives only in the manager's working list until
        // the manager's Ok; the edit dialog's Ok returns control to the manager.
        if (c.splitFirst) {
            splitFirstMember();
            Queue(op::click(dialog.control(IDOK)));
            Queue(op::click(editDialog.control(IDOK)));
        }
        if (c.deleteGroup1) {
            Queue(op::clickCell(manager.control(IDC_ENTRY_LIST), 0, 1));
            Queue(op::click(manager.control(IDC_DELETE_ENTRY)));
            Queue(win32::answerMessageBox(IDOK, "Sure to Delte Group1?", "Note"));
        }
        // Once Group1 is deleted, G moves up to row 0; otherwise G stays at row 1.
        Queue(op::clickCell(manager.control(IDC_ENTRY_LIST), c.deleteGroup1 ? 0 : 1, 1));
        Queue(op::click(manager.control(IDC_MANAGER_EDIT)));
        Queue(op::clickCell(editDialog.control(IDC_ENTRY_LIST), 0, 0));
        Queue(op::click(editDialog.control(IDC_NEW_GROUP)));
        // Captures c by reference, which holds because the inspection runs inside finish() in the
        // same iteration.
        QueueInspection(IDD_NEW_GROUP, [&](HWND shown) {
            EXPECT_EQ(ItemText(shown, IDC_GROUP_NAME), c.proposed);
        });
        Queue(op::click(dialog.control(IDOK)));
        finish();
        // The only box allowed is the delete confirmation; a refused proposal would add another.
        EXPECT_TRUE(win32::messageBoxLog().size() == (c.deleteGroup1 ? 1u : 0u))
            << "the proposal is taken without a refusal";
        // Cleared so that the next case counts its boxes from zero.
        win32::clearMessageBoxLog();
        EXPECT_EQ(names(), c.names);
    }
}

} // namespace
