// The edit-group dialog opened from the screen manager: members listed and described, renamed
// and dropped groups written into the manager's working list, and the group settings view.
#include "ManagerFixture.h"

#include "CEditGroupDlg.h"
#include "CGroupSettingsDlg.h"
#include "ObjectDescriptions.h"

namespace {

namespace op = win32::op;

// Fixture for the edit-group dialog on top of ManagerTest. The helpers are meant to be used in
// order: storeGroup fills the list, openEdit queues the clicks that open the dialog, and
// applyManager queues the final checks. Queued clicks and inspections only act once run() is
// called, which happens inside applyManager or in the test itself.
class EditGroupTest : public ManagerTest {
protected:
    // Group G of four members on the colorant page, with a spot row for each of Gold, Silver,
    // Teal and Rose; G is the second entry, after object A.
    void storeGroup(int spotUseDefault = 0) {
        // G's rows are Cyan, Silver, Teal, Rose and Default. As in A, the Default row comes last.
        ObjectGroupEntry group =
            Entry("G", 1, {kBothPath, kTealImage, kShadingPath, kTextPath},
                  {Row("Cyan", "15.0"), Row("Silver", "30.0"), Row("Teal", "35.0"),
                   Row("Rose", "40.0"), Row("Default", "45.0")});
        // The drop test shows what this flag does. When it is zero, the rows of dropped members go
        // with them. When it is nonzero, every row stays.
        group.bIsSpotUseDefault = spotUseDefault;
        // A is stored first so that G sits at row 1 of the manager's list. openEdit's click relies
        // on that position.
        store({Entry("A", 0, {kGoldPath}, {Row("Gold", "20.0"), Row("Default", "45.0")}), group});
    }
    // The manager opened, the group chosen and its "Edit" pressed.
    void openEdit() {
        // The click lands on G's row (row 1) in column 1, which shows the entry names.
        Queue(op::clickCell(manager.control(IDC_ENTRY_LIST), 1, 1));
        Queue(op::click(manager.control(IDC_MANAGER_EDIT)));
    }
    // The manager's list checked after the edit, then applied and closed.
    void applyManager(std::vector<std::string> expected) {
        // The dialog's list is checked before OK is pressed. names() is checked after run()
        // returns. Both must match, so the working list and what OK writes to the document agree.
        QueueInspection(IDD_KELVOST_MANAGER, [=](HWND dialog) {
            EXPECT_EQ(Column(dialog, IDC_ENTRY_LIST, 1), expected);
        });
        Queue(op::click(manager.control(IDOK)));
        EXPECT_EQ(run(), IDOK);
        EXPECT_EQ(names(), expected);
    }
    // Both targets are built with the fixture, before any edit dialog exists. They therefore
    // address the dialog and its member list by resource id.
    const win32::Target edit = win32::Target::dialog(IDD_EDIT_GROUP);
    const win32::Target members = edit.control(IDC_ENTRY_LIST);
};

TEST_F(EditGroupTest, OpeningSelectsEveryMemberAndOneChosenMemberIsDescribed) {
    storeGroup();
    openEdit();
    QueueInspection(IDD_EDIT_GROUP, [&](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_GROUP_NAME), "G");
        EXPECT_EQ(Column(dialog, IDC_ENTRY_LIST, 0), (std::vector<std::string>(4, "1")));
        EXPECT_EQ(Column(dialog, IDC_ENTRY_LIST, 1),
                  (std::vector<std::string>{"Path", "Image", "Shading", "Text"}));
        EXPECT_EQ(List(dialog, IDC_ENTRY_LIST).GetSelectedCount(), 4u);
        // All four members are selected on opening, but only the last row (3) holds the focus.
        EXPECT_EQ(FocusedRows(List(dialog, IDC_ENTRY_LIST)), std::vector<int>{3});
        EXPECT_TRUE(ItemEnabled(dialog, IDC_DELETE_ENTRY));
        EXPECT_FALSE(ItemEnabled(dialog, IDC_NEW_GROUP));
        // While more than one member is selected, the information panel stays empty.
        EXPECT_EQ(ItemText(dialog, IDC_INFO_LABEL1), "");
    });
    // The four expected lines are read in this order: label 1, value 1, label 2, value 2. A text
    // member has no second line, so its last two are empty.
    struct Case {
        int row;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0, {"Type:", "Path", "Paint type:", "Stroke/Fill"}},
        {1, {"Type:", "Image", "ColorSpace:", "Separation"}},
        {2, {"Type:", "Shading", "ColorSpace:", "Separation"}},
        {3, {"Type:", "Text", "", ""}},
    };
    for (const Case& c : cases) {
        // A plain click in column 0 replaces the whole opening selection with this one row.
        Queue(op::clickCell(members, c.row, 0));
        // c is captured by reference. The inspection runs later, during applyManager's run(), but
        // c refers to an element of cases, which outlives that call.
        QueueInspection(IDD_EDIT_GROUP, [&](HWND dialog) {
            std::vector<std::string> lines;
            for (int id : {IDC_INFO_LABEL1, IDC_INFO_VALUE1, IDC_INFO_LABEL2, IDC_INFO_VALUE2})
                lines.push_back(ItemText(dialog, id));
            EXPECT_EQ(lines, c.lines) << c.row;
            // With a single member chosen, New group becomes enabled; with all four selected at
            // opening it was disabled.
            EXPECT_TRUE(ItemEnabled(dialog, IDC_NEW_GROUP));
            // The picks follow storeGroup's member order: row 0 is kBothPath, row 1 kTealImage,
            // row 2 kShadingPath and row 3 kTextPath.
            EXPECT_EQ(picks(), std::vector<ObjectPath>{c.row == 0   ? kBothPath
                                                       : c.row == 1 ? kTealImage
                                                       : c.row == 2 ? kShadingPath
                                                                    : kTextPath});
        });
    }
    // Cancelling the edit dialog leaves the manager's list as "A", "G".
    Queue(op::click(edit.control(IDCANCEL)));
    applyManager({"A", "G"});
}

TEST_F(EditGroupTest, AnIccBasedImageIsDescribedByItsNumberOfComponents) {
    // DescribeElement is called directly on a separate document, with no dialog involved. Element
    // {0, index} is the index-th image the fixture writes on page 0.
    const std::string path = (root_->folder() / "icc.pdf").string();
    fixtures::writeIccImagePage(path);
    const HostDocView icc = host::docViews().open(path).handle();
    // The first three images expect a ColorSpace naming Gray, RGB and CMYK. The fourth expects the
    // bare "ICCBased".
    const char* const spaces[] = {"ICC Based Gray", "ICC Based RGB", "ICC Based CMYK", "ICCBased"};
    for (int index = 0; index < 4; ++index) {
        const ObjectInfoLines lines = DescribeElement(icc, {0, index});
        EXPECT_EQ(std::vector<std::string>({lines.label, lines.value, lines.label2, lines.value2}),
                  std::vector<std::string>({"Type:", "Image", "ColorSpace:", spaces[index]}))
            << index;
    }
}

TEST_F(EditGroupTest, ANameMustBeGivenAndFreeUnlessItIsTheGroupsOwn) {
    struct Case {
        const char* name;
        const char* refusal; // null when accepted
        std::vector<std::string> entries;
    };
    // Four cases: an empty name and A's name are both refused. G's own name is accepted although
    // it is already in the list, and a fresh name replaces G in the list.
    const Case cases[] = {
        {"", "Group name must not be Null!", {"A", "G"}},
        {"A", "The group name has exist, put input another name!", {"A", "G"}},
        {"G", nullptr, {"A", "G"}},
        {"Renamed", nullptr, {"A", "Renamed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is emptied for each case, so storeGroup starts from the same two entries every
        // time.
        data().pObjectList->RemoveAllEntries();
        storeGroup();
        openEdit();
        Queue(op::replaceText(edit.control(IDC_GROUP_NAME), c.name));
        // An empty name: the selected text erased.
        if (*c.name == '\0')
            Queue(op::pressKey(edit, VK_BACK));
        Queue(op::click(edit.control(IDOK)));
        // After a refusal, the message box is answered and the edit dialog cancelled. The manager
        // then goes on with G unchanged.
        if (c.refusal != nullptr) {
            Queue(win32::answerMessageBox(IDOK, c.refusal, "Note"));
            Queue(op::click(edit.control(IDCANCEL)));
        }
        // The manager goes on showing the group, under its new name.
        QueueInspection(IDD_KELVOST_MANAGER, [&](HWND dialog) {
            // Row 1 stays selected whether the group was renamed or not, and it still picks all
            // four members.
            EXPECT_EQ(SelectedRow(dialog, IDC_ENTRY_LIST), 1);
            EXPECT_EQ(ItemText(dialog, IDC_INFO_LABEL1), "Object group");
            EXPECT_EQ(picks().size(), 4u);
        });
        applyManager(c.entries);
    }
}

TEST_F(EditGroupTest, DroppedMembersTakeTheirUnusedSpotRowsWithThemUnlessSpotsUseTheDefault) {
    // The same drop is run with the flag off, then on.
    for (int spotUseDefault : {0, 1}) {
        SCOPED_TRACE(spotUseDefault);
        data().pObjectList->RemoveAllEntries();
        storeGroup(spotUseDefault);
        openEdit();
        // The image (Teal) and the shading (Rose) are dropped.
        Queue(op::clickCell(members, 1, 0));
        // The Ctrl-click adds row 2 to row 1's selection, leaving the path and the text
        // unselected.
        Queue(op::clickCell(members, 2, 0, win32::Ctrl));
        Queue(op::click(edit.control(IDC_DELETE_ENTRY)));
        QueueInspection(IDD_EDIT_GROUP, [](HWND dialog) {
            EXPECT_EQ(Column(dialog, IDC_ENTRY_LIST, 1),
                      (std::vector<std::string>{"Path", "Text"}));
        });
        Queue(op::click(edit.control(IDOK)));
        applyManager({"A", "G"});
        const ObjectGroupEntry group = *data().pObjectList->FindEntry("G");
        EXPECT_EQ(group.vecObjectPaths, (std::vector<ObjectPath>{kBothPath, kTextPath}));
        std::vector<std::string> colorants;
        for (const SeparationScreen& row : group.vecSeparations)
            colorants.push_back(row.strColorName);
        // With the flag at zero, the Teal and Rose rows leave with the dropped image and shading,
        // while Cyan, Silver and Default stay. With the flag on, all five rows stay.
        const std::vector<std::string> expected =
            spotUseDefault ? std::vector<std::string>{"Cyan", "Silver", "Teal", "Rose", "Default"}
                           : std::vector<std::string>{"Cyan", "Silver", "Default"};
        EXPECT_EQ(colorants, expected);
        // The dropped image loses its screen info, while the kept text keeps its own.
        EXPECT_EQ(HasScreenInfo(view_, kTealImage), 0);
        EXPECT_NE(HasScreenInfo(view_, kTextPath), 0);
    }
}

TEST_F(EditGroupTest, AGroupLeftWithoutMembersGoesWithoutANameAskedAndItsSplitGroupsStay) {
    storeGroup();
    openEdit();
    // The image (row 1) is split off into a new group.
    Queue(op::clickCell(members, 1, 0));
    Queue(op::click(edit.control(IDC_NEW_GROUP)));
    const win32::Target newGroup = win32::Target::dialog(IDD_NEW_GROUP);
    QueueInspection(IDD_NEW_GROUP,
                    [](HWND dialog) { EXPECT_EQ(ItemText(dialog, IDC_GROUP_NAME), "Group1"); });
    Queue(op::click(newGroup.control(IDOK)));
    QueueInspection(IDD_EDIT_GROUP, [](HWND dialog) {
        EXPECT_EQ(Column(dialog, IDC_ENTRY_LIST, 1),
                  (std::vector<std::string>{"Path", "Shading", "Text"}));
    });
    Queue(op::clickCell(members, 0, 0));
    // The Shift-click selects rows 0 to 2, which are all the members still left in G.
    Queue(op::clickCell(members, 2, 0, win32::Shift));
    // The name is emptied. The rename test shows an empty name is refused while members remain,
    // but no message box is queued here, so OK must go through once every member is deleted.
    Queue(op::replaceText(edit.control(IDC_GROUP_NAME), ""));
    Queue(op::pressKey(edit, VK_BACK));
    Queue(op::click(edit.control(IDC_DELETE_ENTRY)));
    Queue(op::click(edit.control(IDOK)));
    // G is gone and the split group stays, named "Group1".
    applyManager({"A", "Group1"});
    const ObjectGroupEntry split = *data().pObjectList->FindEntry("Group1");
    EXPECT_EQ(split.vecObjectPaths, std::vector<ObjectPath>{kTealImage});
    // Only the split-off image keeps screen info. The three members deleted with G lose theirs.
    EXPECT_NE(HasScreenInfo(view_, kTealImage), 0);
    for (const ObjectPath& path : {kBothPath, kShadingPath, kTextPath})
        EXPECT_EQ(HasScreenInfo(view_, path), 0);
}

// A click or a shift-click changes the selection of many members at once and is answered once
// at the end; it ends as the same changes made one member at a time (with Ctrl) and each
// answered in turn: the same selection, buttons, description and picks, and the same members
// dropped by "Delete".
TEST_F(EditGroupTest, AClickOrShiftClickEndsAsEachMemberChangedInTurn) {
    // One click in the case: the member row clicked and the modifier keys held.
    struct Step {
        int row;
        unsigned modifiers;
    };
    struct Case {
        const char* what;
        std::vector<Step> clicks;
    };
    // The last case starts from the opening selection of all members with no click before it, so
    // the Shift-click anchors on its own row.
    const Case cases[] = {
        {"a click on one member", {{2, win32::NoModifiers}}},
        {"a click, then a shift-click below", {{1, win32::NoModifiers}, {4, win32::Shift}}},
        {"a click, then a shift-click above", {{4, win32::NoModifiers}, {0, win32::Shift}}},
        {"a shift-click from the opening selection", {{3, win32::Shift}}},
    };
    const std::vector<ObjectPath> group = {kGoldPath, kSilverPath,  kBothPath,
                                           kTextPath, kShadingPath, kTealImage};
    // endOf rebuilds A and G and opens the editor. It replays c either as given or as single
    // Ctrl-clicks, then records the dialog's state and the stored entries in one string.
    const auto endOf = [&](const Case& c, bool eachInTurn) {
        data().pObjectList->RemoveAllEntries();
        store({Entry("A", 0, {kRgbPath}, {Row("Default", "45.0")}),
               Entry("G", 1, group, {Row("Cyan", "15.0"), Row("Default", "45.0")})});
        openEdit();
        // Opening selects every member, so the model starts with all rows selected.
        std::vector<bool> selected(group.size(), true);
        for (const Step& step : c.clicks) {
            if (!eachInTurn) {
                Queue(op::clickCell(members, step.row, 0, step.modifiers));
                continue;
            }
            // The rows the click selects: the one clicked, or those from the anchor to it.
            std::vector<bool> wanted(group.size(), false);
            // A Shift-click after another click anchors on that earlier click's row. Any other
            // click anchors on itself. Example: {1 plain, 4 Shift}. Row 1 alone is wanted first,
            // so rows 0, 2, 3, 4 and 5 are Ctrl-clicked off. Then rows 1 to 4 are wanted, so rows
            // 2, 3 and 4 are Ctrl-clicked on.
            const int anchor = step.modifiers == win32::Shift && &step != &c.clicks[0]
                                   ? (&step - 1)->row
                                   : step.row;
            for (int row = std::min(anchor, step.row); row <= std::max(anchor, step.row); ++row)
                wanted[size_t(row)] = true;
            // Each row whose state differs from the model is toggled by its own Ctrl-click, going
            // in ascending row order.
            for (size_t row = 0; row < group.size(); ++row)
                if (wanted[row] != selected[row])
                    Queue(op::clickCell(members, int(row), 0, win32::Ctrl));
            selected = wanted;
        }
        // The string collects one S or - per row, the four panel texts, the two button states and
        // the picks. After run() it adds each entry's name and paths.
        std::string shown;
        // shown is captured by reference. The inspection runs inside run() below, before endOf
        // returns.
        QueueInspection(IDD_EDIT_GROUP, [&](HWND dialog) {
            CListCtrl& list = List(dialog, IDC_ENTRY_LIST);
            for (int row = 0; row < list.GetItemCount(); ++row)
                shown += list.GetItemState(row, LVIS_SELECTED) ? "S" : "-";
            for (int id : {IDC_INFO_LABEL1, IDC_INFO_VALUE1, IDC_INFO_LABEL2, IDC_INFO_VALUE2})
                shown += " " + ItemText(dialog, id);
            for (int id : {IDC_DELETE_ENTRY, IDC_NEW_GROUP})
                shown += ItemEnabled(dialog, id) ? " on" : " off";
            shown += " " + ::testing::PrintToString(picks());
        });
        // Delete removes the selected members, so the stored paths show which members each way of
        // clicking dropped.
        Queue(op::click(edit.control(IDC_DELETE_ENTRY)));
        Queue(op::click(edit.control(IDOK)));
        Queue(op::click(manager.control(IDOK)));
        EXPECT_EQ(run(), IDOK);
        for (const ObjectGroupEntry& entry : data().pObjectList->GetEntries())
            shown += "\n" + entry.strName + " " + ::testing::PrintToString(entry.vecObjectPaths);
        return shown;
    };
    // Each case runs twice, each time on a freshly stored list, and the two strings must be equal.
    for (const Case& c : cases)
        EXPECT_EQ(endOf(c, false), endOf(c, true)) << c.what;
}

// One click on a member of a large group draws the view once, with the picks of the members it
// leaves selected, not once for every member whose selection it changes.
TEST_F(EditGroupTest, AClickOnAMemberRedrawsTheViewOnce) {
    const std::vector<ObjectPath> group = {kGoldPath,    kSilverPath, kBothPath, kTextPath,
                                           kShadingPath, kRgbPath,    kTealImage};
    // A has no paths, so only G's seven members can be picked.
    store({Entry("A", 0, {}, {Row("Default", "45.0")}),
           Entry("G", 1, group, {Row("Cyan", "15.0"), Row("Default", "45.0")})});
    host::PageView& pageView = host::docViews().active()->pageView();
    openEdit();
    // The drawing log is cleared once the dialog is up, so the draws made while opening are not
    // counted.
    QueueInspection(IDD_EDIT_GROUP, [&](HWND) { pageView.clearLog(); });
    // This plain click deselects six members and keeps only the text.
    Queue(op::clickCell(members, 3, 0));
    QueueInspection(IDD_EDIT_GROUP, [&](HWND) {
        const auto& log = pageView.drawingLog();
        // Each drawing pass opens with a PassBegin entry, so counting those entries counts the
        // redraws.
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [](const host::DrawingEntry& e) {
                                    return e.kind == host::DrawingEntry::PassBegin;
                                }),
                  1);
        EXPECT_EQ(picks(), std::vector<ObjectPath>{kTextPath});
    });
    Queue(op::click(edit.control(IDCANCEL)));
    Queue(op::click(manager.control(IDCANCEL)));
    EXPECT_EQ(run(), IDCANCEL);
}

TEST_F(EditGroupTest, TheSettingsViewShowsAStoredGroupAndNothingForAnUnknownName) {
    storeGroup();
    // G is read back and its two curves are changed. The tone curve is left as stored.
    ObjectGroupEntry group = *data().pObjectList->FindEntry("G");
    group.strCalibrationCurve = "calibration**A";
    group.strActualPressCurve = "press**B";
    data().pObjectList->UpdateEntry(group);
    // The view is created modeless with no parent. Because it is a local object, it must be
    // destroyed before the test ends.
    CGroupSettingsDlg view(nullptr, view_, "G");
    ASSERT_TRUE(view.Create(IDD_GROUP_SETTINGS, nullptr));
    view.ShowWindow(SW_SHOW);
    const HWND dialog = view.GetSafeHwnd();
    EXPECT_EQ(ItemText(dialog, IDC_SETTINGS_GROUP_NAME), "G");
    EXPECT_EQ(ItemText(dialog, IDC_SHOWN_CALIBRATION), "calibration**A");
    EXPECT_EQ(ItemText(dialog, IDC_SHOWN_ACTUAL_PRESS), "press**B");
    // The tone curve was never given, so it shows "<None>".
    EXPECT_EQ(ItemText(dialog, IDC_SHOWN_TONE), "<None>");
    EXPECT_EQ(Column(dialog, IDC_SCREEN_LIST, 1),
              (std::vector<std::string>{"Cyan", "Silver", "Teal", "Rose", "Default"}));
    EXPECT_EQ(Column(dialog, IDC_SCREEN_LIST, 3),
              (std::vector<std::string>{"15.0", "30.0", "35.0", "40.0", "45.0"}));
    EXPECT_EQ(List(dialog, IDC_SCREEN_LIST).GetColumnWidth(1), 90);
    // An unknown name is still shown, but the curve fields are emptied and the row list is
    // cleared.
    view.ShowGroup("Unknown");
    EXPECT_EQ(ItemText(dialog, IDC_SETTINGS_GROUP_NAME), "Unknown");
    EXPECT_EQ(ItemText(dialog, IDC_SHOWN_CALIBRATION), "");
    EXPECT_EQ(List(dialog, IDC_SCREEN_LIST).GetItemCount(), 0);
    // Showing A afterwards fills the rows again, with A's rows.
    view.ShowGroup("A");
    EXPECT_EQ(Column(dialog, IDC_SCREEN_LIST, 1), (std::vector<std::string>{"Gold", "Default"}));
    // Close only hides the view, so DestroyWindow is still needed afterwards.
    win32::perform(op::click(win32::Target::dialog(IDD_GROUP_SETTINGS).control(IDC_CLOSE_VIEW)));
    EXPECT_FALSE(IsWindowVisible(dialog));
    view.DestroyWindow();
}

} // namespace
