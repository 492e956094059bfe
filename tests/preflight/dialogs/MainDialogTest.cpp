// The results dialog itself: its header, the result tree by result and by rule, the blending
// colour space of the page, its size, and the keys that hide it.
#include "PreflightHostFixture.h"

#include "CAVDocQMVDlgManager.h"
#include "PreflightResourceIds.h"

#include "view/PageViewProcedures.h"

#include <win32/GdiLog.h>
#include <win32/Operator.h>
#include <win32/WinKeyboard.h>

#include <string>
#include <vector>

namespace {

using win32::Target;
namespace op = win32::op;

// Helpers shared by the tests: the dialog of a view, the text of a control, the items of the
// result tree, and the outer size of the window.
class MainDialog : public PreflightHostTest {
protected:
    CPFMainDlg& dialogOf(host::DocView& view) {
        CPFMainDlg* dialog = g_pDlgManager->FindDlg(view.handle());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    static Target control(int id) { return Target::dialog(IDD_PFMAIN_DIALOG).control(id); }
    static std::string text(CPFMainDlg& d, int id) {
        // Zeroed so that a failed read gives an empty string; at most 255 characters come back.
        char buffer[256] = {};
        GetDlgItemTextA(d.GetSafeHwnd(), id, buffer, sizeof buffer);
        return buffer;
    }
    // The texts of the children of an item (of the root items for null).
    static std::vector<std::string> children(CTreeCtrl& tree, HTREEITEM parent) {
        std::vector<std::string> texts;
        HTREEITEM item = parent ? tree.GetChildItem(parent) : tree.GetRootItem();
        for (; item; item = tree.GetNextSiblingItem(item))
            texts.push_back(static_cast<const char*>(tree.GetItemText(item)));
        return texts;
    }
    // The nth child, counting from 0, or null when there are fewer; nth 2 moves on two siblings.
    static HTREEITEM child(CTreeCtrl& tree, HTREEITEM parent, int nth) {
        HTREEITEM item = parent ? tree.GetChildItem(parent) : tree.GetRootItem();
        while (item && nth-- > 0)
            item = tree.GetNextSiblingItem(item);
        return item;
    }
    static SIZE windowSize(CPFMainDlg& d) {
        RECT r;
        d.GetWindowRect(&r);
        // The window rectangle, frame included, not the client area.
        return {r.right - r.left, r.bottom - r.top};
    }
};

TEST_F(MainDialog, HeaderNamesTheProfileOrSummarises) {
    struct Case {
        int language;
        const char* results;
        const char* caption;
        const char* profile;
    };
    // With a /Template name the header reads Configuration and names the profile; without one it
    // reads Summary with an empty name. Language 0 gives that caption in the other language.
    const Case cases[] = {
        {1, "<< /Template (Office Profile) /Errors << /4 << /1 [0.5 1] >> >> >>",
         "Configuration:", "Office Profile"},
        {1, "<< /Errors << /4 << /1 [0.5 1] >> >> >>", "Summary:", ""},
        {0, "<< /Errors << /4 << /1 [0.5 1] >> >> >>", "\270\305\312\366:", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        useLanguage(c.language);
        host::DocView& view =
            open({{{c.results, false, "/HVPF << /4 [1] >> BDC 0 0 9 9 re f EMC\n"}}, {}},
                 ("header" + std::to_string(++n) + ".pdf").c_str());
        CPFMainDlg& d = dialogOf(view);
        EXPECT_EQ(text(d, IDC_HEADER_CAPTION), c.caption) << n;
        EXPECT_EQ(text(d, IDC_PROFILE_NAME), c.profile) << n;
        // The one /4 entry under /Errors counts as one error and no warnings.
        EXPECT_EQ(text(d, IDC_ERROR_COUNT), "1") << n;
        EXPECT_EQ(text(d, IDC_WARNING_COUNT), "0") << n;
        host::docViews().close(view);
    }
}

// The dialog made for every document opened gives back, when the document closes, every bitmap
// it loaded (its logo included): a long run of documents holds no more of them.
TEST_F(MainDialog, EachDocumentsDialogGivesBackItsBitmapsWhenTheDocumentCloses) {
    const auto openAndClose = [&](int n) {
        host::DocView& view = open({{{"<< /Errors << /4 << /1 [0.5 1] >> >> >>", false,
                                      "/HVPF << /4 [1] >> BDC 0 0 9 9 re f EMC\n"}},
                                    {}},
                                   ("bitmaps" + std::to_string(n) + ".pdf").c_str());
        dialogOf(view);
        host::docViews().close(view);
        // Counts the live bitmap GDI objects once the document, and with it its dialog, has
        // closed.
        return win32::liveGdiObjects(win32::GdiKind::Bitmap);
    };
    // The first run sets the baseline, which includes bitmaps alive outside the dialog; later runs
    // must match it, so no dialog may keep what it loaded.
    const size_t first = openAndClose(1);
    for (int n = 2; n <= 4; ++n)
        EXPECT_EQ(openAndClose(n), first) << "after document " << n;
}

TEST_F(MainDialog, TheTreeShowsResultsBySeverityOrByRule) {
    useLanguage(1);
    host::DocView& view = open(fixtures::preflightSample());
    CPFMainDlg& d = dialogOf(view);
    CTreeCtrl& tree = d.m_resultTree;
    EXPECT_EQ(children(tree, nullptr),
              (std::vector<std::string>{"Errors", "Warnings", "Notifications"}));
    // Each severity group holds its results, as many as the header counts.
    const int counts[] = {d.nErrorRules, d.nWarningRules, d.nNotificationRules};
    for (int g = 0; g < 3; ++g) {
        HTREEITEM group = child(tree, nullptr, g);
        EXPECT_EQ(static_cast<int>(children(tree, group).size()), counts[g]) << g;
        // The three count controls have consecutive ids starting at IDC_ERROR_COUNT.
        EXPECT_EQ(text(d, IDC_ERROR_COUNT + g), std::to_string(counts[g])) << g;
        int image = 0, selected = 0;
        tree.GetItemImage(group, image, selected);
        // Group icons are 2, 4 and 6 for Errors, Warnings and Notifications, i.e. 2 * g + 2.
        EXPECT_EQ(image, 2 * g + 2);
    }

    win32::perform(op::click(control(IDC_RADIO_RULES)));
    EXPECT_EQ(d.bTreeByRule, 1);
    EXPECT_EQ(children(tree, nullptr),
              (std::vector<std::string>{"General", "Page", "Image", "Color", "Font", "Rendering"}));
    // Groups stand even when none of their checks fired.
    HTREEITEM page = child(tree, nullptr, 1);
    EXPECT_EQ(children(tree, page),
              (std::vector<std::string>{"Page size", "Page objects", "Page content"}));
    // "Page size" stands with no children, since no check of it fired in the sample.
    EXPECT_EQ(children(tree, child(tree, page, 0)).size(), 0u);
    // The line-width result (4.1) sits under "Page objects", after the text checks (9.x).
    const std::vector<std::string> objects = children(tree, child(tree, page, 1));
    ASSERT_EQ(objects.size(), 2u);
    // The entry's text must be the recorder's text for result 4.1.
    EXPECT_EQ(objects[1], d.pRecorder->FindResult(4, 1)->strText);

    // Clicking "Rules" again keeps the tree as it is.
    HTREEITEM first = tree.GetRootItem();
    win32::perform(op::click(control(IDC_RADIO_RULES)));
    // The same root handle shows that the tree was not rebuilt.
    EXPECT_EQ(tree.GetRootItem(), first);
}

TEST_F(MainDialog, SwitchingTheGroupingClearsTheSelection) {
    useLanguage(1);
    host::DocView& view = open(fixtures::preflightSample());
    CPFMainDlg& d = dialogOf(view);
    win32::perform(op::expandTreeItem(control(IDC_RESULT_TREE), {0}));
    win32::perform(op::doubleClickTreeItem(control(IDC_RESULT_TREE), {0, 0}));
    ASSERT_FALSE(d.drawnHits.empty());
    // Choosing a result registers one drawing procedure with the page view, which the switch must
    // remove.
    EXPECT_EQ(host::pageViewProcedures().drawing.size(), 1u);

    win32::perform(op::click(control(IDC_RADIO_RULES)));
    EXPECT_TRUE(d.drawnHits.empty());
    EXPECT_EQ(d.pSelectedLeaf, nullptr);
    EXPECT_EQ(d.bSelectionActive, 0);
    EXPECT_EQ(host::pageViewProcedures().drawing.size(), 0u);
    // With no selection, the highlight mode cannot be changed, and the index falls back to 0.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d.GetSafeHwnd(), IDC_HIGHLIGHT_COMBO)));
    EXPECT_EQ(text(d, IDC_OBJECT_INDEX), "0");
    for (int row = 0; row < PF_INFO_ROWS; ++row)
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(d.GetSafeHwnd(), IDC_INFO_CAPTION0 + row)));
}

TEST_F(MainDialog, TheBlendingColorSpaceOfThePageStandsRightAligned) {
    useLanguage(1);
    host::DocView& view = open(fixtures::preflightSample());
    CPFMainDlg& d = dialogOf(view);
    struct Case {
        int page;
        const char* space;
    };
    // Page 0 stores "BldCs" 2, page 3 a value outside the three known spaces.
    for (Case c : {Case{0, "DeviceCMYK"}, Case{3, "None"}}) {
        d.nCurrentPage = c.page;
        d.ShowBlendingColorSpace();
        const std::string expected = std::string("Transparency Blending Color Space: ") + c.space;
        EXPECT_EQ(text(d, IDC_BLENDING_LABEL), expected);
        RECT client, label;
        d.GetClientRect(&client);
        HWND control = GetDlgItem(d.GetSafeHwnd(), IDC_BLENDING_LABEL);
        GetWindowRect(control, &label);
        POINT corner{label.right, label.top};
        ScreenToClient(d.GetSafeHwnd(), &corner);
        // Both texts, of different lengths, end 9 pixels from the client's right edge with their
        // top at 75, so the label grows to the left.
        EXPECT_EQ(corner.x, client.right - 9) << c.page;
        EXPECT_EQ(corner.y, 75) << c.page;
    }
}

TEST_F(MainDialog, ItKeepsItsLeastSize) {
    host::DocView& view = open(fixtures::preflightSample());
    CPFMainDlg& d = dialogOf(view);
    // The dialog opens at its least size, 577 by 577.
    EXPECT_EQ(windowSize(d).cx, 577);
    EXPECT_EQ(windowSize(d).cy, 577);
    struct Case {
        int width, height;
        int expectedWidth, expectedHeight;
    };
    // A request below the least size in either direction returns the dialog to 577 by 577 in both:
    // 700 by 500 does not keep the width of 700.
    for (Case c : {Case{400, 300, 577, 577}, Case{700, 650, 700, 650}, Case{700, 500, 577, 577}}) {
        RECT frame;
        d.GetWindowRect(&frame);
        win32::perform(
            op::resize(Target::dialog(IDD_PFMAIN_DIALOG),
                       {frame.left, frame.top, frame.left + c.width, frame.top + c.height}));
        EXPECT_EQ(windowSize(d).cx, c.expectedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(windowSize(d).cy, c.expectedHeight) << c.width << "x" << c.height;
    }
    // The tree follows the client size.
    RECT client, tree;
    d.GetClientRect(&client);
    GetWindowRect(GetDlgItem(d.GetSafeHwnd(), IDC_RESULT_TREE), &tree);
    // The tree spans the client width plus 1 less 20; a client 600 wide would give a tree 581
    // wide.
    EXPECT_EQ(tree.right - tree.left, client.right + 1 - 20);
}

TEST_F(MainDialog, EnterInTheIndexIsTakenAndElsewhereHidesTheDialog) {
    host::DocView& view = open(fixtures::preflightSample());
    CPFMainDlg& d = dialogOf(view);
    // The index edit takes input once a result with objects is chosen.
    win32::perform(op::expandTreeItem(control(IDC_RESULT_TREE), {0}));
    win32::perform(op::doubleClickTreeItem(control(IDC_RESULT_TREE), {0, 0}));
    win32::perform(op::focus(control(IDC_OBJECT_INDEX)));
    // Enter with the focus on the index edit is taken by the edit and leaves the dialog shown.
    win32::perform(op::pressKey(Target::dialog(IDD_PFMAIN_DIALOG), VK_RETURN));
    EXPECT_TRUE(d.IsWindowVisible());
    win32::perform(op::focus(control(IDC_RESULT_TREE)));
    // Escape with the focus on the tree hides the dialog.
    win32::perform(op::pressKey(Target::dialog(IDD_PFMAIN_DIALOG), VK_ESCAPE));
    EXPECT_FALSE(d.IsWindowVisible());
}

} // namespace
