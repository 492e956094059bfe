// A page drawing a chain of nested forms, each drawing one square (fixtures::squareChain): some
// of the squares picked with the rectangle tool and made one group with the object-or-group
// dialog. The dialog's rows name the picked squares, each picked square and no other gets the
// group's halftone, in the document and in the saved file, and the dialog with its commit walks
// the chain once per pass over the picks rather than once per pick.
#include "ScreenHostFixture.h"

#include "KelvostSettingsIds.h"
#include "ObjectDialogIds.h"
#include "ScreenFixtures.h"
#include "ScreenReadingSupport.h"
#include "ScreenTools.h"

#include "core/FaultInjection.h"
#include "view/Input.h"
#include "view/Menus.h"
#include "view/PageView.h"

#include <win32/Operator.h>

#include <afxwin.h>

#include <map>
#include <string>
#include <vector>

namespace {

namespace op = win32::op;

struct Chain {
    const char* name;
    int forms;
    int levels;
    int firstPicked, lastPicked; // the squares inside the rectangle
};

// The path of form i's square (ScreenFixtures.h).
ObjectPath SquarePath(int form, int levels) {
    ObjectPath path{0, 0};
    for (int i = 0; i < form; ++i) {
        path.insert(path.end(), static_cast<size_t>(levels), 0);
        path.push_back(1);
    }
    path.insert(path.end(), static_cast<size_t>(levels), 0);
    path.push_back(0);
    return path;
}

class ChainedFormsDialogTest : public ScreenHostTest, public ::testing::WithParamInterface<Chain> {
protected:
    void SetUp() override {
        ScreenHostTest::SetUp();
        loadServerTables();
        file_ = pathOf("chain.pdf");
        fixtures::writePreflightDocument(
            file_, fixtures::squareChain(GetParam().forms, GetParam().levels));
        view_ = &host::docViews().open(file_);
    }
    void TearDown() override {
        win32::operatorQueue().clear();
        ScreenHostTest::TearDown();
    }
    HostDocView vh() { return view_->handle(); }
    std::vector<ObjectPath> picked() {
        std::vector<ObjectPath> paths;
        for (const SelectedObject* pick : *FindScreenDocData(vh())->pSelection)
            paths.push_back(pick->path);
        return paths;
    }
    // The rectangle tool dragged around the squares of the forms first to last (one row).
    void pickSquares(int first, int last) {
        HostAcroViewSetActiveTool(&g_ScreenRectTool, 1);
        const fixtures::SquareOrigin from = fixtures::squareOrigin(first);
        const fixtures::SquareOrigin to = fixtures::squareOrigin(last);
        host::input().pressAndDrag(view_->pageView(), from.x - 1, 792 - (from.y - 1),
                                   {{to.x + 5, 792 - (to.y + 5)}}, 0);
    }
    // The squares picked, topmost (deepest) first.
    std::vector<ObjectPath> expectedPicks() {
        std::vector<ObjectPath> paths;
        for (int form = GetParam().lastPicked; form >= GetParam().firstPicked; --form)
            paths.push_back(SquarePath(form, GetParam().levels));
        return paths;
    }
    // The rows' page and type cells, as the dialog shows them.
    std::vector<std::string> rowsOf(HWND dialog) {
        CListCtrl& list = *static_cast<CListCtrl*>(
            CWnd::FromHandlePermanent(GetDlgItem(dialog, IDC_OBJECT_LIST)));
        std::vector<std::string> rows;
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows.push_back(std::string(list.GetItemText(row, 1)) + " " +
                           std::string(list.GetItemText(row, 2)));
        return rows;
    }
    // The picks made one group: "Settings", "Ok" in the settings window, "Ok".
    void commitGroup(std::vector<std::string>* rows = nullptr) {
        const win32::Target dialog = win32::Target::dialog(IDD_OBJECT_GROUP);
        if (rows != nullptr)
            win32::operatorQueue().push(
                op::look(dialog, [&](HWND window) { *rows = rowsOf(window); }));
        win32::operatorQueue().push(op::click(dialog.control(IDC_GROUP_SETTING)));
        win32::operatorQueue().push(
            op::click(win32::Target::dialog(IDD_KELVOST_SETTINGS).control(IDOK)));
        win32::operatorQueue().push(op::click(dialog.control(IDOK)));
        ASSERT_TRUE(host::menus().choose(host::menus().findItem("Kelvost:Settings")));
        EXPECT_TRUE(win32::operatorQueue().pending().empty());
    }
    // Which squares carry a halftone, by form.
    std::vector<int> screenedSquares(HostDocView view) {
        std::vector<int> forms;
        for (int form = 0; form < GetParam().forms; ++form) {
            int32_t level = 1;
            const HostElement square =
                LocatePageElement(view, SquarePath(form, GetParam().levels), &level, nullptr);
            HostGraphicState state{};
            HostPDFEditReadGetGraphicState(square, &state, HostGraphicStateSize);
            if (state.extGState != nullptr &&
                HostCosGetTypeCode(CosValue(HostPDFEditReadGetExtGStateCosObj(state.extGState),
                                            "HT")) == HostCosDict)
                forms.push_back(form);
        }
        return forms;
    }

    std::string file_;
    host::DocView* view_ = nullptr;
};

TEST_P(ChainedFormsDialogTest, TheRowsNameThePickedSquaresAndOnlyTheyGetTheScreen) {
    pickSquares(GetParam().firstPicked, GetParam().lastPicked);
    ASSERT_EQ(picked(), expectedPicks());
    std::vector<std::string> rows;
    commitGroup(&rows);
    // Even forms draw a path, odd ones an image: each row shows its own square's type.
    std::vector<std::string> expectedRows;
    for (int form = GetParam().lastPicked; form >= GetParam().firstPicked; --form)
        expectedRows.push_back(form % 2 == 0 ? "1 Path" : "1 Image");
    EXPECT_EQ(rows, expectedRows);
    const ObjectGroupEntry* group = FindScreenDocData(vh())->pObjectList->FindEntry("Group1");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->vecObjectPaths, expectedPicks());

    std::vector<int> expectedScreened;
    for (int form = GetParam().firstPicked; form <= GetParam().lastPicked; ++form)
        expectedScreened.push_back(form);
    EXPECT_EQ(screenedSquares(vh()), expectedScreened);
    const std::string saved = pathOf("saved.pdf");
    host::docViews().save(*view_, saved);
    host::docViews().closeAll();
    EXPECT_EQ(screenedSquares(host::docViews().open(saved).handle()), expectedScreened);
}

INSTANTIATE_TEST_SUITE_P(Chains, ChainedFormsDialogTest,
                         ::testing::Values(Chain{"TwelveForms", 12, 0, 3, 9},
                                           Chain{"NineFormsOfThreeLevels", 9, 3, 0, 5},
                                           Chain{"EveryFormOfTwoLevels", 7, 2, 0, 6}),
                         [](const ::testing::TestParamInfo<Chain>& info) {
                             return std::string(info.param.name);
                         });

// The forms' contents asked for while the dialog lists every square of a chain, writes their
// screens and outlines them: a walk down each pick's path from the page would ask for the
// contents of all the forms above it, a number that grows with the square of the chain's length.
class ChainWalkCountTest : public ScreenHostTest {};

TEST_F(ChainWalkCountTest, TheDialogAndItsCommitWalkTheChainInTimeLinearInItsLength) {
    loadServerTables();
    std::map<int, int> walks;
    for (int forms : {50, 200}) {
        const std::string file = pathOf(("chain" + std::to_string(forms) + ".pdf").c_str());
        fixtures::writePreflightDocument(file, fixtures::squareChain(forms, 0));
        host::DocView& view = host::docViews().open(file);
        HostAcroViewSetActiveTool(&g_ScreenRectTool, 1);
        host::input().pressAndDrag(view.pageView(), 0, 0, {{612, 792}}, 0);
        ASSERT_EQ(FindScreenDocData(view.handle())->pSelection->size(), static_cast<size_t>(forms));
        const win32::Target dialog = win32::Target::dialog(IDD_OBJECT_GROUP);
        win32::operatorQueue().push(op::click(dialog.control(IDC_GROUP_SETTING)));
        win32::operatorQueue().push(
            op::click(win32::Target::dialog(IDD_KELVOST_SETTINGS).control(IDOK)));
        win32::operatorQueue().push(op::click(dialog.control(IDOK)));
        host::faults().reset();
        host::faults().countCalls();
        ASSERT_TRUE(host::menus().choose(host::menus().findItem("Kelvost:Settings")));
        walks[forms] = host::faults().calls("HostPDFEditWriteGetFormContent");
        host::faults().reset();
        ASSERT_EQ(FindScreenDocData(view.handle())
                      ->pObjectList->FindEntry("Group1")
                      ->vecObjectPaths.size(),
                  static_cast<size_t>(forms));
        host::docViews().closeAll();
    }
    EXPECT_GT(walks[50], 0);
    EXPECT_LE(walks[200], 5 * walks[50])
        << walks[50] << " form contents asked for at 50 forms, " << walks[200] << " at 200";
}

} // namespace
