// The operator at the results dialog: choosing a result in the tree, stepping through its objects
// with the navigation buttons and the index edit, and changing the highlight mode.
#include "GbkText.h"
#include "PreflightHostFixture.h"

#include "CAVDocQMVDlgManager.h"
#include "PreflightResourceIds.h"

#include "pdfedit/ContentStore.h"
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
    // A button clicked, or with id 0 the number typed into the index and gone to; nothing for
    // a negative id.
    static void act(int id, const char* typed) {
        if (id > 0) {
            click(id);
        } else if (id == 0) {
            win32::perform(op::replaceText(control(IDC_OBJECT_INDEX), typed));
            click(IDC_GOTO_BUTTON);
        }
    }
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
    CPFMainDlg& dialogOf(host::DocView& view) {
        view_ = &view;
        return *g_pDlgManager->FindDlg(view.handle());
    }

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
        act(s.control, s.typed);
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

// Stored counts of objects the content does not hold (3 on page 0, 1 on page 2, and only another
// check's object marked): choosing the result, and "|<" and ">|" after a change of mode, say so,
// outline nothing and show no object reached.
TEST_F(Navigation, AResultWhoseObjectsAreNotInTheContentSaysSo) {
    CPFMainDlg& d =
        dialogOf(open({{{"<< /Errors << /4 << /1 [0.5 3] >> >> >>", false,
                         "/HVPF << /5 [2] >> BDC 100 100 20 20 re f EMC\n"},
                        {"", false, ""},
                        {"<< /Errors << /4 << /1 [0.5 1] >> >> >>", false, "0 0 10 10 re f\n"}},
                       {}},
                      "missing.pdf"));
    const std::string nothing = "No object of this result was found in the page content!";
    struct Step {
        const char* label;
        const char* mode; // chosen, or null
        int control;      // clicked, or -1
        const char* index;
        const char* counter;
        bool back, forward; // "|<" and "<<", ">>" and ">|" enabled
        bool reported;
    };
    // "Page" mode shows the page the search ended on, and steps through the pages.
    const Step steps[] = {
        {"chosen", nullptr, -1, "0", "/ 4", false, false, true},
        {"pages", "Page", -1, "3", "/ 3", true, false, false},
        {"objects", "One", -1, "3", "/ 4", true, true, false},
        {"first", nullptr, IDC_FIRST_BUTTON, "0", "/ 4", false, false, true},
        {"pages again", "Page", -1, "3", "/ 3", true, false, false},
        {"objects again", "One", -1, "3", "/ 4", true, true, false},
        {"last", nullptr, IDC_LAST_BUTTON, "0", "/ 4", false, false, true},
    };
    for (const Step& s : steps) {
        host::alerts().reset();
        if (s.mode)
            win32::perform(op::choose(control(IDC_HIGHLIGHT_COMBO), s.mode));
        else if (s.control > 0)
            click(s.control);
        else
            choose(0);
        EXPECT_EQ(text(d, IDC_OBJECT_INDEX), s.index) << s.label;
        EXPECT_EQ(text(d, IDC_OBJECT_COUNTER), s.counter) << s.label;
        EXPECT_TRUE(d.drawnHits.empty()) << s.label;
        EXPECT_EQ(enabled(d, IDC_FIRST_BUTTON), s.back) << s.label;
        EXPECT_EQ(enabled(d, IDC_PREVIOUS_BUTTON), s.back) << s.label;
        EXPECT_EQ(enabled(d, IDC_NEXT_BUTTON), s.forward) << s.label;
        EXPECT_EQ(enabled(d, IDC_LAST_BUTTON), s.forward) << s.label;
        EXPECT_TRUE(enabled(d, IDC_GOTO_BUTTON)) << s.label;
        ASSERT_EQ(host::alerts().log().size(), s.reported ? 1u : 0u) << s.label;
        if (s.reported) {
            EXPECT_EQ(host::alerts().log()[0].text, nothing) << s.label;
        }
    }
    useLanguage(0);
    host::alerts().reset();
    choose(0);
    ASSERT_EQ(host::alerts().log().size(), 1u);
    EXPECT_EQ(host::alerts().log()[0].text, gbk("页面内容中未找到该结果的对象!"));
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

// Pages whose contents hold fewer objects than their stored counts: page 0 stores 2 and holds 2
// (x = 400, 410), page 1 stores 8 and holds 6 (x = 100 to 150), 10 in all. An object is numbered
// by the first number of its page and its place there, and the buttons are enabled only where
// they lead to an object.
TEST_F(Navigation, ObjectsAreNumberedByTheirPageAndPlace) {
    auto marked = [](int left) {
        return "/HVPF << /4 [1] >> BDC " + std::to_string(left) + " 100 5 5 re f EMC\n";
    };
    std::string six;
    for (int left = 100; left <= 150; left += 10)
        six += marked(left);
    host::DocView& view =
        open({{{"<< /Errors << /4 << /1 [0.5 2] >> >> >>", false, marked(400) + marked(410)},
               {"<< /Errors << /4 << /1 [0.5 8] >> >> >>", false, six}},
              {}},
             "fewer.pdf");
    view_ = &view;
    CPFMainDlg& d = *g_pDlgManager->FindDlg(view.handle());
    choose(0);
    struct Step {
        const char* label;
        int control; // a button, 0 to type `typed` and go to it, -1: the result was just chosen
        const char* typed;
        int index;
        int left;
        bool back;    // "|<" and "<<" enabled
        bool forward; // ">>" and ">|" enabled
    };
    const Step steps[] = {
        {"chosen", -1, "", 1, 400, false, true},
        {"last", IDC_LAST_BUTTON, "", 8, 150, true, false},
        {"previous", IDC_PREVIOUS_BUTTON, "", 7, 140, true, true},
        {"previous", IDC_PREVIOUS_BUTTON, "", 6, 130, true, true},
        {"previous", IDC_PREVIOUS_BUTTON, "", 5, 120, true, true},
        {"previous", IDC_PREVIOUS_BUTTON, "", 4, 110, true, true},
        {"previous", IDC_PREVIOUS_BUTTON, "", 3, 100, true, true},
        {"previous page", IDC_PREVIOUS_BUTTON, "", 2, 410, true, true},
        {"previous to the first", IDC_PREVIOUS_BUTTON, "", 1, 400, false, true},
        {"next", IDC_NEXT_BUTTON, "", 2, 410, true, true},
        {"next page", IDC_NEXT_BUTTON, "", 3, 100, true, true},
        {"go to", 0, "8", 8, 150, true, true},
        // The content holds no ninth object: ">>" finds none, and it and ">|" say so.
        {"no next object", IDC_NEXT_BUTTON, "", 8, 150, true, false},
        {"first", IDC_FIRST_BUTTON, "", 1, 400, false, true},
    };
    for (const Step& s : steps) {
        act(s.control, s.typed);
        EXPECT_EQ(text(d, IDC_OBJECT_INDEX), std::to_string(s.index)) << s.label;
        EXPECT_EQ(d.nCurrentObject, s.index) << s.label;
        EXPECT_EQ(outlined(d), std::vector<int>{s.left}) << s.label;
        EXPECT_EQ(text(d, IDC_OBJECT_COUNTER), "/ 10") << s.label;
        EXPECT_EQ(enabled(d, IDC_FIRST_BUTTON), s.back) << s.label;
        EXPECT_EQ(enabled(d, IDC_PREVIOUS_BUTTON), s.back) << s.label;
        EXPECT_EQ(enabled(d, IDC_NEXT_BUTTON), s.forward) << s.label;
        EXPECT_EQ(enabled(d, IDC_LAST_BUTTON), s.forward) << s.label;
    }
    EXPECT_TRUE(host::alerts().log().empty());
}

// Selecting a result goes straight to the first page whose stored counts name its objects: the
// pages between are neither shown nor read, and that page is read only as far as its first
// object.
TEST_F(Navigation, SelectingAResultReadsOnlyThePageOfItsObjects) {
    std::string paths;
    for (int i = 0; i < 200; ++i)
        paths += std::to_string(i) + " 0 1 1 re f\n";
    std::vector<fixtures::PreflightPage> pages(40, {"", false, "0 0 1 1 re f\n"});
    pages[0] = {"<< /Errors << /1 << /1 [4 1.3 1.6] >> >> >>", false, "0 0 1 1 re f\n"};
    pages[37] = {"<< /Errors << /4 << /1 [0.5 1] >> >> >>", false,
                 "/HVPF << /4 [1] >> BDC 250 250 20 20 re f EMC\n" + paths};
    host::DocView& view = open({pages, {}}, "far.pdf");
    view_ = &view;
    CPFMainDlg& d = *g_pDlgManager->FindDlg(view.handle());
    host::Document& doc = view.document();
    choose(1);
    EXPECT_EQ(shownPage(), 37);
    EXPECT_EQ(outlined(d), std::vector<int>{250});
    EXPECT_EQ(text(d, IDC_OBJECT_INDEX), "1");
    // Only the page of the object had its content read.
    for (int page = 1; page < 37; ++page)
        EXPECT_EQ(host::contentStore(doc).state(doc.pages().at(page)), nullptr) << page;
    const host::PageContentState* state = host::contentStore(doc).state(doc.pages().at(37));
    ASSERT_NE(state, nullptr);
    EXPECT_LT(state->read, 50u);
}

// Display leftovers of an earlier mode or result: "Page" to "None" on a page without objects
// counts the objects before the page, as "One" does; a result whose captions follow each
// object, chosen in "Page" mode after a document fact, shows no caption of that fact.
TEST_F(Navigation, NoLeftoversOfAnEarlierModeOrResult) {
    const std::string marked = "/HVPF << /5 [1] >> BDC 100 100 20 20 re f EMC\n";
    host::DocView& view =
        open({{{"<< /Errors << /5 << /1 1 >> /11 << /1 3 >> >> >>", false, marked},
               {"", false, ""},
               {"", false, ""}},
              {}},
             "leftovers.pdf");
    view_ = &view;
    CPFMainDlg& d = *g_pDlgManager->FindDlg(view.handle());
    choose(1); // 11.1, a document fact
    EXPECT_EQ(text(d, IDC_INFO_CAPTION0), "Annotations:");
    EXPECT_EQ(text(d, IDC_INFO_VALUE0), "3");
    win32::perform(op::choose(control(IDC_HIGHLIGHT_COMBO), "Page"));
    choose(0); // 5.1, one object on page 0
    for (int row = 0; row < PF_INFO_ROWS; ++row)
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(d.GetSafeHwnd(), IDC_INFO_CAPTION0 + row))) << row;
    EXPECT_EQ(outlined(d), std::vector<int>{100});

    click(IDC_LAST_BUTTON);
    ASSERT_EQ(shownPage(), 2);
    EXPECT_EQ(text(d, IDC_OBJECT_INDEX), "3");
    EXPECT_EQ(text(d, IDC_OBJECT_COUNTER), "/ 3");
    win32::perform(op::choose(control(IDC_HIGHLIGHT_COMBO), "None"));
    EXPECT_EQ(text(d, IDC_OBJECT_COUNTER), "/ 1");
    EXPECT_EQ(text(d, IDC_OBJECT_INDEX), "1");
    EXPECT_TRUE(host::alerts().log().empty());
}

} // namespace
