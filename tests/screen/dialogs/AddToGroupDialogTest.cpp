// The add-to-group dialog opened by its toolbar button on objects picked with the pointer tool:
// the registry and the halftones written after "Ok", the rows it adds for new spot colorants,
// a document without groups, and the group-settings view that follows the chosen row.
#include "OpenDialogChecks.h"
#include "ScreenHostFixture.h"

#include "AddToGroupIds.h"
#include "CAddToGoupDlg.h"
#include "CGroupSettingsDlg.h"
#include "HalftoneReader.h"
#include "HalftoneWriter.h"
#include "ManagerDialogIds.h"
#include "ScreenDialogIds.h"
#include "ScreenRowList.h"
#include "ScreenTools.h"

#include "core/FaultInjection.h"
#include "view/Alerts.h"
#include "view/Input.h"
#include "view/OperatorAnswers.h"
#include "view/PageView.h"
#include "view/Toolbars.h"

#include <win32/PopupMenuLog.h>

#include <algorithm>
#include <map>

namespace {

using win32::Target;
namespace op = win32::op;
using Members = std::map<std::string, std::vector<ObjectPath>>;

// Cells of this list are clicked by row and column. Row 0 is the first group row.
const Target kDialog = Target::dialog(IDD_ADD_TO_GROUP);
const Target kList = kDialog.control(IDC_GROUP_LIST);

// Page points inside elements of the colorant page: a path in "Gold", one stroked in
// "Silver", one filled in ["Cyan", "Varnish"], and one in DeviceRGB.
struct Spot {
    // The coordinates are page points. pick() flips v against the 792-point page height before
    // clicking, and path is the element the pick must select.
    int32_t h, v;
    ObjectPath path;
};
const Spot kGold = {35, 35, {0, 0}};
const Spot kCyanVarnish = {155, 35, {0, 2}};
const Spot kRgb = {310, 20, {0, 8}};

// Returns the item count of a list-view control, which is how the tests read how many rows it
// shows.
LRESULT RowCount(HWND list) {
    return SendMessageA(list, LVM_GETITEMCOUNT, 0, 0);
}

// Actions run in push order once a dialog opened afterwards is waiting for the operator.
void Queue(std::unique_ptr<win32::OperatorAction> action) {
    win32::operatorQueue().push(std::move(action));
}

// The open group-settings view (the most recent), or null.
HWND GroupView() {
    // Looks the view up by its resource id. A null result is how the tests tell that the view
    // closed together with the dialog.
    return win32::findDialog(Target::dialog(IDD_GROUP_SETTINGS));
}

// The group name the open view shows, after checking that it lists that group's five rows.
std::string ShownGroupName() {
    // Every group made by addEntry has five rows: Cyan, Magenta, Yellow, Black and Default, hence
    // the count of 5. The name buffer holds up to 63 characters.
    HWND groupView = GroupView();
    char text[64] = "";
    GetWindowTextA(GetDlgItem(groupView, IDC_SETTINGS_GROUP_NAME), text, sizeof text);
    EXPECT_EQ(RowCount(GetDlgItem(groupView, IDC_SCREEN_LIST)), 5);
    return text;
}

class AddToGroupTest : public ScreenHostTest {
protected:
    void SetUp() override {
        ScreenHostTest::SetUp();
        loadServerTables();
        view_ = &host::docViews().open(colorantPdf());
        // The popup-menu log is cleared here so that it holds only the menus the test itself
        // opens.
        win32::clearPopupMenuLog();
    }
    void TearDown() override {
        // A leftover action means its dialog closed early or never opened, so the test fails. The
        // queue is then emptied so the next test starts clean.
        EXPECT_EQ(win32::operatorQueue().size(), 0u) << "actions left in the queue";
        win32::operatorQueue().clear();
        ScreenHostTest::TearDown();
    }

    HostDocView doc() { return view_->handle(); }
    // Dereferences the object list of the document opened in SetUp, so that document's screen data
    // must exist.
    CObjectGroupList& list() { return *FindScreenDocData(doc())->pObjectList; }

    // An entry with CMYK rows and a default row at the given angle, its halftones written.
    void addEntry(const char* name, int isGroup, std::vector<ObjectPath> paths,
                  const char* angle = "45.0", int spotUseDefault = 0, bool written = true) {
        // Every row, Default included, gets the given angle. With written false the entry is only
        // registered and no halftone reaches the page.
        ObjectGroupEntry entry;
        entry.strName = name;
        entry.bIsGroup = isGroup;
        entry.bIsSpotUseDefault = spotUseDefault;
        entry.vecObjectPaths = std::move(paths);
        for (const char* colorant : {"Cyan", "Magenta", "Yellow", "Black", "Default"})
            entry.vecSeparations.push_back(
                {colorant, "Round", angle, "175", "1024", "--", "--", "--"});
        // The entry is registered before its halftones are written, and the halftones are written
        // from that same entry.
        list().AddEntry(entry);
        if (written)
            ApplyScreensToObjects(doc(), entry.vecObjectPaths, entry);
    }
    void pick(const Spot& spot) {
        // Shift makes each click add to the current picks, so successive pick() calls build up a
        // selection. For example, kGold at (35, 35) is clicked at (35, 757).
        HostAcroViewSetActiveTool(&g_ScreenPointerTool, 1);
        host::input().click(view_->pageView(), spot.h, 792 - spot.v, host::kShiftKey);
    }
    bool clickAddToGroup() {
        // The button is found by its atom on the named toolbar. The result of clickAddToGroup is
        // what the toolbar click reports.
        host::ToolBar* bar = host::toolbars().findByName("Halvorn Dovrane");
        return host::toolbars().click(
            host::toolbars().buttonByName(bar, HostCoreAtomFromString("HLVN:KelvostAddToGroup")));
    }
    Members members() {
        // A map keyed by name, so comparisons ignore entry order. Two entries with the same name
        // would keep only the last one's paths.
        Members found;
        for (const ObjectGroupEntry& entry : list().GetEntries())
            found[entry.strName] = entry.vecObjectPaths;
        return found;
    }
    // The name and default angle the element's halftone was written with; empty without one.
    std::pair<std::string, std::string> halftoneOf(const ObjectPath& path) {
        // The second value is the last row's angle, which is the Default row given addEntry's row
        // order. For example, an element written by group "B" gives {"B", "45.0"}.
        if (!HasScreenInfo(doc(), path))
            return {};
        ObjectGroupEntry read;
        ReadScreenInfo(doc(), path, &read);
        return {read.strName,
                read.vecSeparations.empty() ? "" : read.vecSeparations.back().strAngle};
    }
    size_t outlinesDrawn() {
        // Draws now, then counts rectangle outlines only since the last pass began, so outlines
        // from earlier passes are not counted. Zero means no pick is still outlined.
        HostAcroViewPageViewDrawNow(view_->pageView().handle());
        size_t outlines = 0;
        for (const host::DrawingEntry& entry : view_->pageView().drawingLog()) {
            if (entry.kind == host::DrawingEntry::PassBegin)
                outlines = 0;
            else if (entry.kind == host::DrawingEntry::RectOutline)
                ++outlines;
        }
        return outlines;
    }

    host::DocView* view_ = nullptr;
};

TEST_F(AddToGroupTest, PickedObjectsLeaveTheirEntriesJoinTheChosenGroupAndCarryItsHalftone) {
    // Each case builds "before", picks one square, presses "Ok" on the only group "B", and expects
    // "after". The object leaves any other entry, and joins "B" unless it is already a member.
    struct Case {
        const char* what;
        int spotUseDefault;
        bool objectWritten;
        Members before; // "A" is an object entry at 15 degrees, "B" a group at 45
        Spot picked;
        Members after;
    };
    const Case cases[] = {
        {"not registered", 0, true, {{"B", {kRgb.path}}}, kGold, {{"B", {kRgb.path, kGold.path}}}},
        {"the only member of another entry",
         0,
         true,
         {{"A", {kGold.path}}, {"B", {kRgb.path}}},
         kGold,
         {{"B", {kRgb.path, kGold.path}}}},
        {"one of two members of another entry",
         0,
         true,
         {{"A", {kGold.path, kCyanVarnish.path}}, {"B", {kRgb.path}}},
         kGold,
         {{"A", {kCyanVarnish.path}}, {"B", {kRgb.path, kGold.path}}}},
        {"a member of the group",
         0,
         true,
         {{"B", {kGold.path, kRgb.path}}},
         kGold,
         {{"B", {kGold.path, kRgb.path}}}},
        {"a member of a group using the default for spots",
         1,
         true,
         {{"B", {kGold.path}}},
         kGold,
         {{"B", {kGold.path}}}},
        // Registered but never written: it still leaves, so it never belongs to two entries.
        {"registered without screens",
         0,
         false,
         {{"A", {kGold.path}}, {"B", {kRgb.path}}},
         kGold,
         {{"B", {kRgb.path, kGold.path}}}},
    };
    // Each case rebuilds the list from empty. "B" is always the group at 45 degrees with its
    // halftones written. "A" is an object entry at 15 degrees, written only when objectWritten is
    // true.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list().RemoveAllEntries();
        for (const auto& [name, paths] : c.before) {
            const bool group = name == "B";
            addEntry(name.c_str(), group, paths, group ? "45.0" : "15.0",
                     group ? c.spotUseDefault : 0, group || c.objectWritten);
        }
        HostAcroViewSetActiveTool(&g_ScreenPointerTool, 1);
        // Clicking empty page space at (10, 10) drops earlier picks, so exactly the one pick
        // checked below is selected.
        host::input().click(view_->pageView(), 10, 10); // clears the picks
        pick(c.picked);
        ASSERT_EQ(FindScreenDocData(doc())->pSelection->size(), 1u);
        // "Ok" is queued before the button opens the modal dialog. The first group row starts
        // selected, so "B" is chosen.
        Queue(op::click(kDialog.control(IDOK)));
        ASSERT_TRUE(clickAddToGroup());

        EXPECT_EQ(members(), c.after);
        // Every member of "B", old or new, must carry "B"'s halftone. A member left in "A" must
        // still carry "A"'s halftone.
        for (const ObjectPath& member : c.after.at("B"))
            EXPECT_EQ(halftoneOf(member), (std::pair<std::string, std::string>{"B", "45.0"}));
        if (c.after.count("A") != 0) {
            EXPECT_EQ(halftoneOf(c.after.at("A")[0]).first, "A");
        }
        // A successful add clears the picks, and the next draw outlines nothing.
        EXPECT_TRUE(FindScreenDocData(doc())->pSelection->empty());
        EXPECT_EQ(outlinesDrawn(), 0u);
    }
}

TEST_F(AddToGroupTest, TheToolsPopupOpensTheDialogOnThePicks) {
    addEntry("G1", 1, {kRgb.path}, "15.0");
    addEntry("G2", 1, {kCyanVarnish.path});
    pick(kGold);
    // The host popup opened by the right-click is answered with this item. Row 1 is then clicked
    // in the dialog, which chooses "G2" over "G1".
    host::operatorAnswers().queue(
        host::OperatorAnswer::chosen(host::OperatorAnswer::Popup, "HLVN:Kelvostitem2"));
    Queue(op::clickCell(kList, 1, 0));
    Queue(op::click(kDialog.control(IDOK)));
    host::input().rightClick(view_->pageView(), kGold.h, 792 - kGold.v);

    EXPECT_EQ(members(), (Members{{"G1", {kRgb.path}}, {"G2", {kCyanVarnish.path, kGold.path}}}));
    // "G2" was made with the default 45.0 angle, which is the angle the added square now carries.
    EXPECT_EQ(halftoneOf(kGold.path), (std::pair<std::string, std::string>{"G2", "45.0"}));
    EXPECT_TRUE(FindScreenDocData(doc())->pSelection->empty());
}

TEST_F(AddToGroupTest, NewSpotColorantsGetRowsBeforeDefaultUnlessTheGroupUsesTheDefault) {
    const std::vector<std::string> cmyk = {"Cyan", "Magenta", "Yellow", "Black"};
    struct Case {
        int spotUseDefault;
        std::vector<std::string> colorants; // the rows after, "Default" last
    };
    const Case cases[] = {
        // The second path strokes in "Silver" and fills in "Cyan" and "Varnish".
        {0, {"Cyan", "Magenta", "Yellow", "Black", "Gold", "Silver", "Varnish", "Default"}},
        {1, {"Cyan", "Magenta", "Yellow", "Black", "Default"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spotUseDefault);
        list().RemoveAllEntries();
        // Only the group's spot setting differs between the cases. The two picks bring in "Gold",
        // "Silver" and "Varnish", while "Cyan" is already a row.
        addEntry("B", 1, {kRgb.path}, "45.0", c.spotUseDefault);
        host::input().click(view_->pageView(), 10, 10);
        pick(kGold);
        pick(kCyanVarnish);
        Queue(op::click(kDialog.control(IDOK)));
        ASSERT_TRUE(clickAddToGroup());

        const ObjectGroupEntry& group = *list().FindEntry("B");
        std::vector<std::string> names;
        for (const SeparationScreen& row : group.vecSeparations)
            names.push_back(row.strColorName);
        EXPECT_EQ(names, c.colorants);
        // Rows that are neither CMYK nor Default are the ones the add created. They take the
        // screen type a fresh row for that colorant gets, and "--" densities.
        for (const SeparationScreen& row : group.vecSeparations) {
            if (std::find(cmyk.begin(), cmyk.end(), row.strColorName) == cmyk.end() &&
                row.strColorName != "Default") {
                EXPECT_EQ(row.strScreenTypeName,
                          FreshScreenRow(row.strColorName).strScreenTypeName);
                EXPECT_EQ(row.strHighD, "--");
                EXPECT_EQ(row.strLowD, "--");
            }
        }
        // The new paths are appended after the existing member, in the order they were picked.
        EXPECT_EQ(group.vecObjectPaths,
                  (std::vector<ObjectPath>{kRgb.path, kGold.path, kCyanVarnish.path}));
    }
}

TEST_F(AddToGroupTest, WithoutGroupsOnlyCancelWorksAndNothingChanges) {
    addEntry("A", 0, {kGold.path}, "15.0");
    pick(kGold);
    HWND shownDialog = nullptr;
    // With only an object entry there are no group rows. So "Ok" and "View" are disabled and only
    // "Cancel" can end the dialog.
    QueueInspection(IDD_ADD_TO_GROUP, [&shownDialog](HWND dialog) {
        shownDialog = dialog;
        EXPECT_EQ(RowCount(GetDlgItem(dialog, IDC_GROUP_LIST)), 0);
        EXPECT_FALSE(ItemEnabled(dialog, IDOK));
        EXPECT_FALSE(ItemEnabled(dialog, IDC_VIEW_GROUP));
        EXPECT_TRUE(ItemEnabled(dialog, IDCANCEL));
    });
    // The right-click in empty list space must offer a grayed "View". Enter must do nothing while
    // "Ok" is disabled, otherwise the queued Cancel click would be left over and fail TearDown.
    Queue(op::rightClickListSpace(kList));
    Queue(op::dismissPopup());
    Queue(op::pressKey(kDialog, VK_RETURN));
    Queue(op::click(kDialog.control(IDCANCEL)));
    // The command is offered only with a group; the dialog itself copes without one.
    ShowAddToGoupDlg(doc());

    // Exactly one popup was shown, with one item "View". It was grayed, opened with
    // TPM_RIGHTBUTTON, and owned by the dialog.
    ASSERT_EQ(win32::popupMenuLog().size(), 1u);
    ASSERT_EQ(win32::popupMenuLog()[0].items.size(), 1u);
    EXPECT_EQ(win32::popupMenuLog()[0].items[0].text, "View");
    EXPECT_NE(win32::popupMenuLog()[0].items[0].flags & MF_GRAYED, 0u);
    EXPECT_EQ(win32::popupMenuLog()[0].flags, UINT(TPM_RIGHTBUTTON));
    EXPECT_EQ(win32::popupMenuLog()[0].owner, shownDialog);
    // The membership, the halftone and the pick are all unchanged.
    EXPECT_EQ(members(), (Members{{"A", {kGold.path}}}));
    EXPECT_EQ(halftoneOf(kGold.path).first, "A");
    EXPECT_EQ(FindScreenDocData(doc())->pSelection->size(), 1u);
}

TEST_F(AddToGroupTest, TheViewFollowsTheChosenGroupAndGoesWithTheDialog) {
    using Ending = std::unique_ptr<win32::OperatorAction> (*)();
    struct Case {
        const char* ending;
        bool fromMenu; // "View" from the right-click menu, else the button
        Ending end;
        bool added;
    };
    // Captureless lambdas convert to the Ending function pointer. Cancel, Escape and the close box
    // must leave the groups unchanged, while Ok and Enter add the pick to the chosen "G2".
    const Case cases[] = {
        {"Cancel", false, [] { return op::click(kDialog.control(IDCANCEL)); }, false},
        {"Escape", true, [] { return op::pressKey(kDialog, VK_ESCAPE); }, false},
        {"close box", false, [] { return op::closeBox(kDialog); }, false},
        {"Ok", true, [] { return op::click(kDialog.control(IDOK)); }, true},
        {"Enter", false, [] { return op::pressKey(kDialog, VK_RETURN); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        list().RemoveAllEntries();
        // "Single" is an object entry, so the dialog lists only "G1" and "G2". The inspection
        // checks that row 0 starts selected and that "Ok" is enabled.
        addEntry("Single", 0, {{0, 3}}, "15.0");
        addEntry("G1", 1, {kRgb.path});
        addEntry("G2", 1, {kCyanVarnish.path});
        host::input().click(view_->pageView(), 10, 10);
        pick(kGold);
        QueueInspection(IDD_ADD_TO_GROUP, [](HWND dialog) {
            HWND groups = GetDlgItem(dialog, IDC_GROUP_LIST);
            ASSERT_EQ(RowCount(groups), 2);
            EXPECT_EQ(SendMessageA(groups, LVM_GETITEMSTATE, 0, LVIS_SELECTED), LVIS_SELECTED);
            EXPECT_EQ(SendMessageA(groups, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0),
                      LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
            EXPECT_TRUE(ItemEnabled(dialog, IDOK));
        });
        if (c.fromMenu) {
            Queue(op::rightClickCell(kList, 0, 0));
            Queue(win32::op::choosePopupItem(IDC_VIEW_GROUP));
        } else {
            Queue(op::click(kDialog.control(IDC_VIEW_GROUP)));
        }
        HWND firstView = nullptr;
        // firstView is captured by reference. The inspection runs inside clickAddToGroup in the
        // same iteration, while firstView is still alive.
        QueueInspection(IDD_ADD_TO_GROUP, [&](HWND) {
            firstView = GroupView();
            ASSERT_NE(firstView, nullptr);
            EXPECT_EQ(ShownGroupName(), "G1");
        });
        // Clicking row 1 alone must switch the open view to "G2", without pressing "View" again.
        Queue(op::clickCell(kList, 1, 0));
        QueueInspection(IDD_ADD_TO_GROUP, [](HWND) { EXPECT_EQ(ShownGroupName(), "G2"); });
        // A second "View" shows the chosen group in the view already open.
        Queue(op::click(kDialog.control(IDC_VIEW_GROUP)));
        QueueInspection(IDD_ADD_TO_GROUP, [&](HWND) {
            EXPECT_EQ(GroupView(), firstView);
            EXPECT_TRUE(IsWindowVisible(firstView));
            EXPECT_EQ(ShownGroupName(), "G2");
        });
        // Back in the list, so that Enter reaches "Ok" rather than the focused "View".
        Queue(op::clickCell(kList, 1, 0));
        // The ending is built fresh for each case, because a queued action is moved into the queue
        // and consumed.
        Queue(c.end());
        ASSERT_TRUE(clickAddToGroup());

        // Every ending, whether it adds or cancels, must close the view along with the dialog.
        EXPECT_EQ(GroupView(), nullptr);
        Members after = {{"Single", {{0, 3}}}, {"G1", {kRgb.path}}, {"G2", {kCyanVarnish.path}}};
        if (c.added)
            after["G2"].push_back(kGold.path);
        EXPECT_EQ(members(), after);
    }
}

// The host fails the first halftone dictionary or graphic state the add makes (a file whose
// object numbers are used up fails every new object): the list names the same objects in the
// same entries with the same rows, every object keeps the halftone its page held, and the
// host's alert tells the operator.
struct FailedAdd {
    const char* operation;
    int spotUseDefault;
};

// Lets test output show which failing operation and spot setting a parameter stands for.
void PrintTo(const FailedAdd& failure, std::ostream* out) {
    *out << failure.operation << (failure.spotUseDefault != 0 ? ", spots use the default" : "");
}

class FailedAddTest : public AddToGroupTest, public ::testing::WithParamInterface<FailedAdd> {};

TEST_P(FailedAddTest, LeavesTheListAndTheHalftonesOfThePageAsTheyWere) {
    addEntry("A", 0, {kGold.path, kCyanVarnish.path}, "15.0");
    addEntry("B", 1, {kRgb.path}, "45.0", GetParam().spotUseDefault);
    // Snapshots of the list and of each element's halftone are taken before the add, for the
    // comparisons made after the failure.
    const std::vector<ObjectGroupEntry> before = list().GetEntries();
    const std::vector<ObjectPath> paths = {kGold.path, kCyanVarnish.path, kRgb.path};
    std::vector<std::pair<std::string, std::string>> halftones;
    for (const ObjectPath& path : paths)
        halftones.push_back(halftoneOf(path));
    ASSERT_EQ(halftones[0], (std::pair<std::string, std::string>{"A", "15.0"}));
    const size_t alerts = host::alerts().log().size();
    pick(kGold);
    // The fault is armed from inside the dialog, so the entries and halftones written in setup are
    // not affected. The code 8 is the one whose error text the alert must show.
    QueueInspection(IDD_ADD_TO_GROUP,
                    [](HWND) { host::faults().raiseAt(GetParam().operation, 1, 8); });
    Queue(op::click(kDialog.control(IDOK)));
    clickAddToGroup();
    // The fault is cleared before the checks, so reading the list and halftones afterwards is not
    // failed too.
    host::faults().reset();

    char text[260];
    HostAcroSupportGetErrorText(8, text, sizeof text);
    ASSERT_EQ(host::alerts().log().size(), alerts + 1);
    EXPECT_EQ(host::alerts().log().back().text, text);
    const std::vector<ObjectGroupEntry> after = list().GetEntries();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(before[i].strName);
        EXPECT_EQ(after[i].strName, before[i].strName);
        EXPECT_EQ(after[i].vecObjectPaths, before[i].vecObjectPaths);
        // Rows are compared as "colorant angle" strings, which catches both rows added for new
        // spots and any changed angle.
        std::vector<std::string> rowsBefore, rowsAfter;
        for (const SeparationScreen& row : before[i].vecSeparations)
            rowsBefore.push_back(row.strColorName + " " + row.strAngle);
        for (const SeparationScreen& row : after[i].vecSeparations)
            rowsAfter.push_back(row.strColorName + " " + row.strAngle);
        EXPECT_EQ(rowsAfter, rowsBefore);
    }
    for (size_t i = 0; i < paths.size(); ++i)
        EXPECT_EQ(halftoneOf(paths[i]), halftones[i]) << "path " << i;
}

// Both failing operations are run with the group's spots using their own rows and with spots using
// the default.
INSTANTIATE_TEST_SUITE_P(HostFailures, FailedAddTest,
                         ::testing::Values(FailedAdd{"HostCosMakeDict", 0},
                                           FailedAdd{"HostCosMakeDict", 1},
                                           FailedAdd{"HostPDFEditWriteMakeExtGState", 0},
                                           FailedAdd{"HostPDFEditWriteMakeExtGState", 1}),
                         [](const ::testing::TestParamInfo<FailedAdd>& info) {
                             // Builds each test name from the operation and the spot setting, for
                             // example "HostCosMakeDict_SpotsUseDefault", so the four names stay
                             // distinct.
                             return std::string(info.param.operation) +
                                    (info.param.spotUseDefault != 0 ? "_SpotsUseDefault"
                                                                    : "_SpotsOwnRows");
                         });

} // namespace

namespace {

// The view opened by "View" shows the chosen group's name and rows, follows the selection, and
// goes with the dialog.
TEST_F(AddToGroupTest, TheGroupViewShowsTheChosenGroup) {
    addEntry("G1", 1, {kRgb.path});
    addEntry("G2", 1, {kCyanVarnish.path});
    host::input().click(view_->pageView(), 10, 10);
    pick(kGold);
    Queue(op::click(kDialog.control(IDC_VIEW_GROUP)));
    // The view opened by "View" shows the selected first row, "G1". Clicking row 1 then switches
    // it to "G2".
    QueueInspection(IDD_ADD_TO_GROUP, [](HWND) { EXPECT_EQ(ShownGroupName(), "G1"); });
    Queue(op::clickCell(kList, 1, 0));
    QueueInspection(IDD_ADD_TO_GROUP, [](HWND) { EXPECT_EQ(ShownGroupName(), "G2"); });
    Queue(op::click(kDialog.control(IDCANCEL)));
    ASSERT_TRUE(clickAddToGroup());
    // Cancelling the dialog also closed the view.
    EXPECT_EQ(GroupView(), nullptr);
}

} // namespace
