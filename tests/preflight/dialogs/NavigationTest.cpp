// The operator at the results dialog: choosing a result in the tree, stepping through its objects
// with the navigation buttons and the index edit, and changing the highlight mode.
#include "PreflightHostFixture.h"

#include "CAVDocQMVDlgManager.h"
#include "PreflightResourceIds.h"

#include "view/Alerts.h"
#include "view/DrawingLog.h"
#include "view/PageView.h"
#include "view/PageViewProcedures.h"

#include <win32/Operator.h>

#include <string>
#include <vector>

namespace {

using win32::Target;
namespace op = win32::op;

constexpr HostFixed One = 0x10000;

class Navigation : public PreflightHostTest {
protected:
    void SetUp() override {
        PreflightHostTest::SetUp();
        useLanguage(1);
    }
    // Three pages: objects of check 4.1 at x = 100 and 300 on page 0, none on page 1, one at
    // x = 200 on page 2; check 1.1 is a document-level result without objects.
    CPFMainDlg& openDocument() {
        const std::string path = "0 0 1 1 re f\n";
        host::DocView& view =
            open({{{"<< /Errors << /4 << /1 [0.5 2] >> /1 << /1 [4 1.3 1.6] >> >> >>", false,
                    "/HVPF << /4 [1] >> BDC 100 100 20 20 re f EMC\n"
                    "/HVPF << /4 [1] >> BDC 300 300 20 20 re f EMC\n"},
                   {"<< /Infos << /9 << /1 [6.0 1] >> >> >>", false, path},
                   {"<< /Errors << /4 << /1 [0.5 1] >> >> >>", false,
                    "/HVPF << /4 [1] >> BDC 200 200 20 20 re f EMC\n"}},
                  {}});
        view_ = &view;
        CPFMainDlg* dialog = g_pDlgManager->FindDlg(view.handle());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Three pages: page 0 with the stored count and content given for check 4.1, page 1
    // without results, page 2 with one object of 4.1 at x = 200.
    CPFMainDlg& openWithPageZero(int count, const std::string& content, const char* name) {
        host::DocView& view =
            open({{{"<< /Errors << /4 << /1 [0.5 " + std::to_string(count) + "] >> >> >>", false,
                    content},
                   {"", false, ""},
                   {"<< /Errors << /4 << /1 [0.5 1] >> >> >>", false,
                    "/HVPF << /4 [1] >> BDC 200 200 20 20 re f EMC\n"}},
                  {}},
                 name);
        view_ = &view;
        return *g_pDlgManager->FindDlg(view.handle());
    }
    // The outlines the page view draws when it is repainted now.
    int outlinesAtRepaint() const {
        view_->pageView().clearLog();
        view_->pageView().drawNow();
        int outlines = 0;
        for (const host::DrawingEntry& e : view_->pageView().drawingLog())
            outlines += e.kind == host::DrawingEntry::RectOutline ? 1 : 0;
        return outlines;
    }
    static Target control(int id) { return Target::dialog(IDD_PFMAIN_DIALOG).control(id); }
    // The nth leaf of the "Errors" group, which comes first in the tree by result.
    static void choose(int nth) {
        win32::perform(op::expandTreeItem(control(IDC_RESULT_TREE), {0}));
        win32::perform(op::doubleClickTreeItem(control(IDC_RESULT_TREE), {0, nth}));
    }
    static void click(int id) { win32::perform(op::click(control(id))); }
    static std::string text(CPFMainDlg& d, int id) {
        char buffer[64] = {};
        GetDlgItemTextA(d.GetSafeHwnd(), id, buffer, sizeof buffer);
        return buffer;
    }
    static bool enabled(CPFMainDlg& d, int id) {
        return IsWindowEnabled(GetDlgItem(d.GetSafeHwnd(), id));
    }
    // The left edges, in points, of the objects outlined now.
    static std::vector<int> outlined(CPFMainDlg& d) {
        std::vector<int> lefts;
        for (const PreflightHit& hit : d.drawnHits) {
            HostFixedRect box;
            HostPDFEditReadGetElementBBox(hit.element, &box);
            lefts.push_back(box.left / One);
        }
        return lefts;
    }
    int shownPage() const { return HostAcroViewPageViewGetPageNum(view_->pageView().handle()); }

    host::DocView* view_ = nullptr;
};

TEST_F(Navigation, ButtonsAndTheIndexStepThroughTheObjectsOfTheDocument) {
    CPFMainDlg& d = openDocument();
    choose(1); // 4.1: the categories come in order, so 1.1 is the first leaf
    struct Step {
        const char* label;
        int control; // a button, or 0 to type `typed` into the index and go to it
        const char* typed;
        const char* index;
        int page;
        int left;
        bool back; // "|<" and "<<" enabled
    };
    const Step steps[] = {
        {"chosen", -1, "", "1", 0, 100, false},
        {"next", IDC_NEXT_BUTTON, "", "2", 0, 300, true},
        {"next page", IDC_NEXT_BUTTON, "", "3", 2, 200, true},
        {"previous page", IDC_PREVIOUS_BUTTON, "", "2", 0, 300, true},
        {"previous", IDC_PREVIOUS_BUTTON, "", "1", 0, 100, false},
        {"last", IDC_LAST_BUTTON, "", "3", 2, 200, true},
        {"first", IDC_FIRST_BUTTON, "", "1", 0, 100, false},
        {"go to", 0, "2", "2", 0, 300, true},
        {"go to the last page", 0, "3", "3", 2, 200, true},
    };
    for (const Step& s : steps) {
        if (s.control > 0) {
            click(s.control);
        } else if (s.control == 0) {
            win32::perform(op::replaceText(control(IDC_OBJECT_INDEX), s.typed));
            click(IDC_GOTO_BUTTON);
        }
        EXPECT_EQ(text(d, IDC_OBJECT_INDEX), s.index) << s.label;
        EXPECT_EQ(d.nCurrentObject, std::stoi(s.index)) << s.label;
        EXPECT_EQ(shownPage(), s.page) << s.label;
        EXPECT_EQ(outlined(d), std::vector<int>{s.left}) << s.label;
        EXPECT_EQ(text(d, IDC_OBJECT_COUNTER), "/ 3") << s.label;
        EXPECT_EQ(enabled(d, IDC_FIRST_BUTTON), s.back) << s.label;
        EXPECT_EQ(enabled(d, IDC_PREVIOUS_BUTTON), s.back) << s.label;
        const bool forward = std::stoi(s.index) < 3;
        EXPECT_EQ(enabled(d, IDC_NEXT_BUTTON), forward) << s.label;
        EXPECT_EQ(enabled(d, IDC_LAST_BUTTON), forward) << s.label;
    }
    EXPECT_TRUE(host::alerts().log().empty());
    EXPECT_EQ(host::pageViewProcedures().drawing.size(), 1u);
}

TEST_F(Navigation, AnIndexAboveTheMaximumIsRefusedDigitByDigit) {
    struct Case {
        int language;
        const char* message;
    };
    for (Case c : {Case{1, "Valid value range of current index is: 1 - 3"},
                   Case{0, "\265\261\307\260\313\367\322\375\323\320\320\247\267\266\316\247: 1 - "
                           "3"}}) {
        useLanguage(c.language);
        host::alerts().reset();
        CPFMainDlg& d = openDocument();
        choose(1);
        win32::perform(op::replaceText(control(IDC_OBJECT_INDEX), "27"));
        // "2" is in range; "27" is not, and its last digit goes.
        EXPECT_EQ(text(d, IDC_OBJECT_INDEX), "2");
        ASSERT_EQ(host::alerts().log().size(), 1u);
        EXPECT_EQ(host::alerts().log()[0].text, c.message);
        host::docViews().close(*view_);
    }
}

TEST_F(Navigation, NumbersWithoutAnObjectAreReportedAndTheOutlineStays) {
    // The stored count promises three objects; the content marks two.
    host::DocView& view = open({{{"<< /Errors << /4 << /1 [0.5 3] >> >> >>", false,
                                  "/HVPF << /4 [1] >> BDC 100 100 20 20 re f EMC\n"
                                  "/HVPF << /4 [1] >> BDC 300 300 20 20 re f EMC\n"}},
                                {}},
                               "short.pdf");
    CPFMainDlg& d = *g_pDlgManager->FindDlg(view.handle());
    choose(0);
    struct Step {
        const char* label;
        const char* typed;   // typed and gone to, or null for ">>"
        const char* message; // the alert, or null for none
        int left;
        int index;
    };
    const char* const range = "Valid value range of current index is: 1 - 3";
    const char* const missing = "Failed to search specified object information!";
    const Step steps[] = {
        // Numbers below 1 are out of range like numbers above the total.
        {"no object 0", "0", range, 100, 1},
        {"no object -2", "-2", range, 100, 1},
        {"no third object in the content", "3", missing, 100, 1},
        {"next", nullptr, nullptr, 300, 2},
        {"no next object in the content", nullptr, nullptr, 300, 2},
    };
    for (const Step& s : steps) {
        host::alerts().reset();
        if (s.typed) {
            win32::perform(op::replaceText(control(IDC_OBJECT_INDEX), s.typed));
            click(IDC_GOTO_BUTTON);
        } else {
            click(IDC_NEXT_BUTTON);
        }
        EXPECT_EQ(host::alerts().log().size(), s.message ? 1u : 0u) << s.label;
        if (s.message) {
            EXPECT_EQ(host::alerts().log().back().text, s.message) << s.label;
        }
        EXPECT_EQ(outlined(d), std::vector<int>{s.left}) << s.label;
        EXPECT_EQ(d.nCurrentObject, s.index) << s.label;
        EXPECT_EQ(text(d, IDC_OBJECT_INDEX), std::to_string(s.index)) << s.label;
    }
}

TEST_F(Navigation, PreviousWithoutAnEarlierObjectLeavesEverythingAsItWas) {
    // The stored counts promise two objects on page 0, whose content marks none; the one object
    // the content holds is on page 2.
    CPFMainDlg& d = openWithPageZero(2, "", "promised.pdf");
    host::DocView& view = *view_;
    choose(0);
    ASSERT_EQ(outlined(d), std::vector<int>{200});
    ASSERT_EQ(text(d, IDC_OBJECT_INDEX), "3");
    ASSERT_TRUE(enabled(d, IDC_PREVIOUS_BUTTON));
    const HostElement object = d.drawnHits[0].element;

    click(IDC_PREVIOUS_BUTTON);
    EXPECT_TRUE(host::alerts().log().empty());
    EXPECT_EQ(d.nCurrentPage, 2);
    EXPECT_EQ(shownPage(), 2);
    EXPECT_EQ(text(d, IDC_OBJECT_INDEX), "3");
    ASSERT_EQ(d.drawnHits.size(), 1u);
    EXPECT_EQ(d.drawnHits[0].element, object);
    ASSERT_EQ(d.hits.size(), 1u);
    EXPECT_EQ(d.nCurrentHit, 0);
    // The walk still holds its page, and only it; the outline comes back at a repaint.
    EXPECT_EQ(openPageAcquisitions(view), 1);
    EXPECT_EQ(view.document().pages().at(2).openAcquisitions(), 1);
    EXPECT_EQ(outlinesAtRepaint(), 1);

    // In "Page" mode a go-to below page 1 is out of range too.
    win32::perform(op::choose(control(IDC_HIGHLIGHT_COMBO), "Page"));
    win32::perform(op::replaceText(control(IDC_OBJECT_INDEX), "0"));
    click(IDC_GOTO_BUTTON);
    ASSERT_EQ(host::alerts().log().size(), 1u);
    EXPECT_EQ(host::alerts().log()[0].text, "Valid value range of current index is: 1 - 3");
    EXPECT_EQ(text(d, IDC_OBJECT_INDEX), "3");
    EXPECT_EQ(shownPage(), 2);
}

// Back from "None" to "One" on a page without objects: nothing is outlined, and the index counts
// the objects before the page, so that ">>" reaches the number of the next object.
TEST_F(Navigation, NoneToOneOnAPageWithoutObjects) {
    const std::string marked = "/HVPF << /4 [1] >> BDC 100 100 20 20 re f EMC\n";
    CPFMainDlg& d = openWithPageZero(3, marked + marked + marked, "gap.pdf");
    choose(0);
    win32::perform(op::choose(control(IDC_HIGHLIGHT_COMBO), "Page"));
    click(IDC_NEXT_BUTTON);
    ASSERT_EQ(shownPage(), 1);
    ASSERT_TRUE(d.hits.empty());
    win32::perform(op::choose(control(IDC_HIGHLIGHT_COMBO), "None"));
    EXPECT_EQ(host::pageViewProcedures().drawing.size(), 0u);
    win32::perform(op::choose(control(IDC_HIGHLIGHT_COMBO), "One"));
    EXPECT_TRUE(d.drawnHits.empty());
    EXPECT_EQ(text(d, IDC_OBJECT_INDEX), "3");
    EXPECT_EQ(host::pageViewProcedures().drawing.size(), 1u);
    EXPECT_EQ(outlinesAtRepaint(), 0);

    click(IDC_NEXT_BUTTON);
    EXPECT_EQ(text(d, IDC_OBJECT_INDEX), "4");
    EXPECT_EQ(outlined(d), std::vector<int>{200});
    EXPECT_TRUE(host::alerts().log().empty());
}

TEST_F(Navigation, AResultWithoutObjectsShowsItsDocumentFactAndNoNavigation) {
    CPFMainDlg& d = openDocument();
    choose(0);
    for (int id : {IDC_FIRST_BUTTON, IDC_PREVIOUS_BUTTON, IDC_NEXT_BUTTON, IDC_LAST_BUTTON,
                   IDC_GOTO_BUTTON, IDC_OBJECT_INDEX})
        EXPECT_FALSE(enabled(d, id)) << id;
    EXPECT_EQ(text(d, IDC_OBJECT_INDEX), "0");
    EXPECT_EQ(text(d, IDC_OBJECT_COUNTER), "/ 0");
    EXPECT_EQ(text(d, IDC_INFO_CAPTION0), "PDF Version:");
    EXPECT_EQ(text(d, IDC_INFO_VALUE0), "1.6");
    EXPECT_TRUE(d.drawnHits.empty());
    EXPECT_EQ(host::pageViewProcedures().drawing.size(), 0u);
}

TEST_F(Navigation, PageModeStepsByPageAndOutlinesEveryObjectOfIt) {
    CPFMainDlg& d = openDocument();
    choose(1);
    win32::perform(op::choose(control(IDC_HIGHLIGHT_COMBO), "Page"));
    EXPECT_EQ(text(d, IDC_COUNTER_LABEL), "Pages:");
    EXPECT_EQ(text(d, IDC_OBJECT_COUNTER), "/ 3");
    struct Step {
        int control; // -1: the mode was just chosen
        const char* index;
        int page;
        std::vector<int> lefts;
    };
    const Step steps[] = {
        {-1, "1", 0, {100, 300}},
        {IDC_NEXT_BUTTON, "2", 1, {}}, // a page without objects is still a step
        {IDC_NEXT_BUTTON, "3", 2, {200}},
        {IDC_FIRST_BUTTON, "1", 0, {100, 300}},
        {IDC_LAST_BUTTON, "3", 2, {200}},
    };
    for (const Step& s : steps) {
        if (s.control > 0)
            click(s.control);
        EXPECT_EQ(text(d, IDC_OBJECT_INDEX), s.index) << s.control;
        EXPECT_EQ(shownPage(), s.page) << s.control;
        EXPECT_EQ(outlined(d), s.lefts) << s.control;
    }
    // Back to one object at a time: the first object of the page.
    win32::perform(op::choose(control(IDC_HIGHLIGHT_COMBO), "One"));
    EXPECT_EQ(text(d, IDC_COUNTER_LABEL), "Objects:");
    EXPECT_EQ(text(d, IDC_OBJECT_COUNTER), "/ 3");
    EXPECT_EQ(text(d, IDC_OBJECT_INDEX), "3");
    EXPECT_EQ(outlined(d), std::vector<int>{200});
    // "None" draws nothing, also when the view is repainted.
    win32::perform(op::choose(control(IDC_HIGHLIGHT_COMBO), "None"));
    EXPECT_EQ(host::pageViewProcedures().drawing.size(), 0u);
    click(IDC_FIRST_BUTTON);
    click(IDC_NEXT_BUTTON);
    EXPECT_EQ(text(d, IDC_OBJECT_INDEX), "2");
    EXPECT_EQ(shownPage(), 0);
    EXPECT_EQ(host::pageViewProcedures().drawing.size(), 0u);
    // Leaving "None" outlines the object reached meanwhile, now and at every repaint.
    win32::perform(op::choose(control(IDC_HIGHLIGHT_COMBO), "One"));
    EXPECT_EQ(text(d, IDC_OBJECT_INDEX), "2");
    EXPECT_EQ(outlined(d), std::vector<int>{300});
    EXPECT_EQ(host::pageViewProcedures().drawing.size(), 1u);
}

} // namespace
