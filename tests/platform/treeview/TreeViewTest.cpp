/*
 * Tests the tree view control inside a dialog built from a template that holds an edit box and a
 * tree. The dialog procedure records each tree notification as a text line in a shared static
 * list. It answers selection changes and double clicks from two static switches, which SetUp
 * resets before it creates the dialog and fills the tree. Tests drive the tree with messages and
 * with the operator's clicks, double clicks, expand-button presses and keys. They read back the
 * recorded lines through notes(), which also clears them.
 */
#include "../dialogs/TestDialogs.h"
#include "../windows/GrayedWhenDisabled.h"
#include "../windows/StandInFixture.h"

#include <afx.h>

#include "win32/Operator.h"
#include "win32/OperatorError.h"
#include "win32/WindowImage.h"

using win32::Target;
namespace op = win32::op;

namespace {

constexpr int treeDialog = 303;
constexpr int resultTree = 1301, otherEdit = 1302;
const Target trees = Target::dialog(treeDialog);
using Lines = std::vector<std::string>;

void registerTreeDialog() {
    win32::DialogTemplate tree;
    tree.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    tree.caption = "Results";
    tree.cx = 200;
    tree.cy = 120;
    const DWORD child = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    tree.controls = {
        {otherEdit, "Edit", child, 0, "", 4, 4, 60, 12, {}},
        {resultTree,
         WC_TREEVIEWA,
         child | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
         0,
         "",
         4,
         20,
         150,
         90,
         {}},
    };
    // Registers the template with the test module under the dialog id each time a test is set up.
    win32::resourcesOf(testModule()).dialog(treeDialog, tree);
}

// The tree's notifications as "selchanging old>new action", "dblclk" and so on, by item text.
struct TreeNotes {
    // Function-local statics hold the lines and switches that the static dialog procedure and the
    // fixture share.
    static Lines& seen() {
        static Lines lines;
        return lines;
    }
    static LRESULT& dblclkAnswer() {
        static LRESULT answer = 0;
        return answer;
    }
    static bool& refuseSelection() {
        static bool refuse = false;
        return refuse;
    }
    // Answers "-" for a null item, as when a selection moves from or to nothing; the 64-byte
    // buffer caps the text at 63 characters.
    static std::string textOf(HWND tree, HTREEITEM item) {
        if (!item)
            return "-";
        char text[64] = "";
        TVITEMA info{};
        info.mask = TVIF_TEXT;
        info.hItem = item;
        info.pszText = text;
        info.cchTextMax = sizeof text;
        SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&info));
        return text;
    }
    // For WM_NOTIFY it returns TRUE and puts its answer in DWLP_MSGRESULT, where the tree reads
    // it; other messages return FALSE, except WM_INITDIALOG.
    static INT_PTR proc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
        if (message == WM_INITDIALOG)
            return TRUE;
        if (message != WM_NOTIFY)
            return FALSE;
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        // The same pointer read as the tree's notification structure, which only the tree cases
        // below use; click and double click use only the header.
        auto* change = reinterpret_cast<NMTREEVIEWA*>(lParam);
        HWND tree = header->hwndFrom;
        auto pair = [&] {
            return textOf(tree, change->itemOld.hItem) + ">" + textOf(tree, change->itemNew.hItem) +
                   " " + std::to_string(change->action);
        };
        LRESULT answer = 0;
        switch (header->code) {
        case TVN_SELCHANGING:
            seen().push_back("selchanging " + pair());
            // A nonzero answer to the selection-changing notification refuses the change.
            answer = refuseSelection();
            break;
        case TVN_SELCHANGED:
            seen().push_back("selchanged " + pair());
            break;
        case TVN_ITEMEXPANDING:
        case TVN_ITEMEXPANDED:
            seen().push_back(
                std::string(header->code == TVN_ITEMEXPANDING ? "expanding " : "expanded ") +
                textOf(tree, change->itemNew.hItem) + " " + std::to_string(change->action));
            break;
        case TVN_DELETEITEM:
            // Records the deleted item's data, for example "delete 5" in the deletion test.
            seen().push_back("delete " + std::to_string(change->itemOld.lParam));
            break;
        case NM_CLICK:
            seen().push_back("click");
            break;
        case NM_DBLCLK:
            seen().push_back("dblclk");
            // Zero lets the tree toggle the item after a double click, and a nonzero answer stops
            // it.
            answer = dblclkAnswer();
            break;
        default:
            break;
        }
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, answer);
        return TRUE;
    }
};

class TreeViewTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        registerTreeDialog();
        TreeNotes::dblclkAnswer() = 0;
        // Reset before the dialog is created, so a previous test's answers cannot carry over.
        TreeNotes::refuseSelection() = false;
        dialog = CreateDialogParamA(testModule(), MAKEINTRESOURCEA(treeDialog), nullptr,
                                    TreeNotes::proc, 0);
        ASSERT_NE(dialog, nullptr);
        tree.Attach(GetDlgItem(dialog, resultTree));
        // Errors (two results) and Warnings (one result).
        errors = tree.InsertItem("Errors", 0, 0);
        fontError = tree.InsertItem("Font missing", 1, 2, errors);
        imageError = tree.InsertItem("Low resolution", 1, 2, errors);
        warnings = tree.InsertItem("Warnings", 0, 0);
        tree.InsertItem("Thin line", 3, 4, warnings);
        // Cleared after filling, so each test sees only the notifications its own actions cause.
        TreeNotes::seen().clear();
    }
    void TearDown() override {
        tree.Detach();
        DestroyWindow(dialog);
        StandInTest::TearDown();
    }
    // Returns the lines and clears them, so each call gives only what happened since the last;
    // tests call it and drop the result to discard lines.
    static Lines notes() {
        Lines result = TreeNotes::seen();
        TreeNotes::seen().clear();
        return result;
    }
    bool expanded(HTREEITEM item) const {
        return tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED;
    }
    HWND dialog = nullptr;
    CTreeCtrl tree;
    HTREEITEM errors = nullptr, fontError = nullptr, imageError = nullptr, warnings = nullptr;
};

TEST_F(TreeViewTest, ItemsKeepParentsDataAndImagesAndHandlesAreNeverReused) {
    EXPECT_EQ(tree.GetCount(), 5u);
    EXPECT_EQ(tree.GetRootItem(), errors);
    EXPECT_EQ(tree.GetNextSiblingItem(errors), warnings);
    EXPECT_EQ(tree.GetChildItem(errors), fontError);
    EXPECT_EQ(tree.GetNextSiblingItem(fontError), imageError);
    EXPECT_EQ(tree.GetParentItem(imageError), errors);
    EXPECT_EQ(tree.GetItemText(imageError), "Low resolution");
    int image = -1, selectedImage = -1;
    EXPECT_TRUE(tree.GetItemImage(imageError, image, selectedImage));
    EXPECT_EQ(image, 1);
    EXPECT_EQ(selectedImage, 2);
    EXPECT_FALSE(expanded(errors)); // inserted collapsed
    EXPECT_TRUE(tree.SetItemData(fontError, 77));
    EXPECT_EQ(tree.GetItemData(fontError), 77u);

    std::vector<HTREEITEM> before{errors, fontError, imageError, warnings};
    EXPECT_TRUE(tree.DeleteAllItems());
    // Deleting everything gives five lines, one for each of the five items.
    EXPECT_EQ(notes().size(), 5u); // one TVN_DELETEITEM per item
    EXPECT_EQ(tree.GetCount(), 0u);
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
    EXPECT_EQ(tree.GetItemText(fontError), ""); // old handles no longer name anything
    // Each new insert gets a handle different from all the deleted ones.
    for (int i = 0; i < 4; ++i) {
        HTREEITEM made = tree.InsertItem("again", 0, 0);
        EXPECT_EQ(std::find(before.begin(), before.end(), made), before.end());
    }
}

TEST_F(TreeViewTest, SelectItemOpensTheBranchAndNotifiesOldAndNew) {
    EXPECT_TRUE(tree.SelectItem(imageError));
    // Action 0 comes from SelectItem, 1 from the mouse and 2 from the keyboard; selecting a hidden
    // child also expands its parent.
    EXPECT_EQ(notes(), (Lines{"selchanging ->Low resolution 0", "selchanged ->Low resolution 0"}));
    EXPECT_TRUE(expanded(errors));
    EXPECT_EQ(tree.GetSelectedItem(), imageError);
    EXPECT_EQ(tree.GetItemState(imageError, TVIS_SELECTED), UINT(TVIS_SELECTED));
    EXPECT_TRUE(tree.SelectItem(imageError)); // already selected: nothing sent
    EXPECT_EQ(notes(), Lines{});

    TreeNotes::refuseSelection() = true;
    EXPECT_FALSE(tree.SelectItem(warnings));
    // A refused change sends only the selection-changing line and keeps the old selection.
    EXPECT_EQ(notes(), (Lines{"selchanging Low resolution>Warnings 0"}));
    EXPECT_EQ(tree.GetSelectedItem(), imageError);
    TreeNotes::refuseSelection() = false;

    // Selecting null clears the selection and is reported with "-" as the new item.
    EXPECT_TRUE(tree.SelectItem(nullptr));
    EXPECT_EQ(notes(), (Lines{"selchanging Low resolution>- 0", "selchanged Low resolution>- 0"}));
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
}

TEST_F(TreeViewTest, OperatorClickSelectsAfterTheFocusMovesThenReportsTheClick) {
    SetFocus(GetDlgItem(dialog, otherEdit));
    win32::perform(op::clickTreeItem(trees.control(resultTree), {"Warnings"}));
    EXPECT_EQ(GetFocus(), tree.m_hWnd);
    // Focus moves to the tree before the selection lines, and the click line comes last.
    EXPECT_EQ(notes(), (Lines{"selchanging ->Warnings 1", "selchanged ->Warnings 1", "click"}));
    // Index 1 names the second root item, Warnings, which is already selected, so only the click
    // is reported.
    win32::perform(op::clickTreeItem(trees.control(resultTree), {1}));
    EXPECT_EQ(notes(), (Lines{"click"}));
    EXPECT_FALSE(expanded(warnings)); // a single click only selects

    // A child of a collapsed item is not on the screen.
    EXPECT_THROW(
        win32::perform(op::clickTreeItem(trees.control(resultTree), {"Errors", "Font missing"})),
        win32::OperatorError);
    EXPECT_THROW(win32::perform(op::clickTreeItem(trees.control(resultTree), {"Nothing"})),
                 win32::OperatorError);
}

TEST_F(TreeViewTest, DoubleClickTogglesTheItemOnlyWhenItsHandlerAnswersZero) {
    struct Case {
        LRESULT answer;
        Lines notes;
        bool expandedAfter;
    };
    const Case cases[] = {
        {0,
         {"selchanging ->Errors 1", "selchanged ->Errors 1", "click", "dblclk",
          "expanding Errors 2", "expanded Errors 2"},
         true},
        {1, {"selchanging ->Errors 1", "selchanged ->Errors 1", "click", "dblclk"}, false},
    };
    for (const Case& c : cases) {
        // Each case starts with no selection and Errors collapsed, and discards the lines these
        // calls produce.
        tree.SelectItem(nullptr);
        tree.Expand(errors, TVE_COLLAPSE);
        notes();
        TreeNotes::dblclkAnswer() = c.answer;
        win32::perform(op::doubleClickTreeItem(trees.control(resultTree), {"Errors"}));
        EXPECT_EQ(notes(), c.notes) << c.answer;
        EXPECT_EQ(expanded(errors), c.expandedAfter) << c.answer;
    }
}

TEST_F(TreeViewTest, ExpandButtonTogglesWithoutSelectingAndCollapseTakesTheSelectionUp) {
    win32::perform(op::expandTreeItem(trees.control(resultTree), {"Errors"}));
    // The expand button opens Errors with action 2 and does not select it, although a click is
    // still reported.
    EXPECT_EQ(notes(), (Lines{"expanding Errors 2", "expanded Errors 2", "click"}));
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
    win32::perform(op::clickTreeItem(trees.control(resultTree), {"Errors", "Low resolution"}));
    notes();
    win32::perform(op::expandTreeItem(trees.control(resultTree), {"Errors"}, false));
    // Collapsing, action 1, with the selected child inside moves the selection up to Errors with
    // action 0.
    EXPECT_EQ(notes(), (Lines{"expanding Errors 1", "expanded Errors 1",
                              "selchanging Low resolution>Errors 0",
                              "selchanged Low resolution>Errors 0", "click"}));
    EXPECT_THROW(
        win32::perform(op::expandTreeItem(trees.control(resultTree), {"Errors", "Font missing"})),
        win32::OperatorError);
}

TEST_F(TreeViewTest, ArrowKeysMoveTheSelectionAndOpenAndCloseBranches) {
    win32::perform(op::clickTreeItem(trees.control(resultTree), {"Errors"}));
    notes();
    struct Step {
        int key;
        HTREEITEM* selected;
        bool errorsOpen;
    };
    // From Errors selected and collapsed: Right opens it; Right again moves to its first child;
    // Down moves to the next child; Left goes to the parent and keeps it open; Left again closes
    // it; Down skips the hidden children to Warnings; Home returns to the first root.
    const Step steps[] = {
        {VK_RIGHT, &errors, true}, {VK_RIGHT, &fontError, true}, {VK_DOWN, &imageError, true},
        {VK_LEFT, &errors, true},  {VK_LEFT, &errors, false},    {VK_DOWN, &warnings, false},
        {VK_HOME, &errors, false},
    };
    for (const Step& step : steps) {
        win32::perform(op::pressKey(trees, step.key));
        EXPECT_EQ(tree.GetSelectedItem(), *step.selected) << step.key;
        EXPECT_EQ(expanded(errors), step.errorsOpen) << step.key;
    }
    for (const std::string& line : notes()) {
        // rfind at position 0 tests for the prefix, so only selection-changed lines are checked.
        if (line.rfind("selchanged", 0) == 0) {
            EXPECT_EQ(line.back(), '2') << line; // TVC_BYKEYBOARD
        }
    }
}

TEST_F(TreeViewTest, DeletingTheSelectedItemSelectsItsNextSibling) {
    tree.SetItemData(fontError, 5);
    tree.SelectItem(fontError);
    notes();
    EXPECT_TRUE(tree.DeleteItem(fontError));
    // Deleting the selected item first moves the selection to its next sibling and then reports
    // the deletion with its data, 5.
    EXPECT_EQ(notes(), (Lines{"selchanging Font missing>Low resolution 0",
                              "selchanged Font missing>Low resolution 0", "delete 5"}));
    EXPECT_EQ(tree.GetChildItem(errors), imageError);
}

TEST_F(TreeViewTest, TheDialogImageShowsTheSelectedLabelOnTheTreeBackground) {
    tree.SetBkColor(RGB(255, 255, 255));
    win32::perform(op::clickTreeItem(trees.control(resultTree), {"Warnings"}));
    RECT label{};
    ASSERT_TRUE(tree.GetItemRect(warnings, &label, TRUE));
    // A point one pixel inside the label's left edge at mid-height, converted from tree to dialog
    // coordinates because the image is of the whole dialog.
    POINT inside{label.left + 1, (label.top + label.bottom) / 2};
    ClientToScreen(tree.m_hWnd, &inside);
    ScreenToClient(dialog, &inside);
    win32::Raster image = win32::windowImage(dialog);
    // The selected label shows the highlight fill, while a point near the client's bottom-right
    // corner shows the white background set above.
    EXPECT_EQ(image.pixel(inside.x, inside.y), RGB(204, 232, 255));
    RECT client;
    tree.GetClientRect(&client);
    POINT empty{client.right - 3, client.bottom - 3};
    ClientToScreen(tree.m_hWnd, &empty);
    ScreenToClient(dialog, &empty);
    EXPECT_EQ(image.pixel(empty.x, empty.y), RGB(255, 255, 255));
}

// A disabled tree grays its labels, and is drawn again in each state as it is disabled and
// enabled.
TEST_F(TreeViewTest, DisabledTreeGraysItsLabelsAndIsDrawnAgainWhenEnabled) {
    RECT label{};
    ASSERT_TRUE(tree.GetItemRect(errors, &label, TRUE));
    // The helper checks the label region both while the tree is disabled and after it is enabled
    // again.
    expectGrayedWhileDisabled(dialog, tree.m_hWnd, label);
}

} // namespace
