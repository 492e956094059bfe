// Finding the objects of a result in the page content and outlining them in the page view:
// pages, containers and nested forms, the order of "next", the colours of the severities, the
// modes, and two documents with outlines at once.
#include "PreflightHostFixture.h"
#include "SmallStackThread.h"

#include "core/FaultInjection.h"
#include "view/Alerts.h"
#include "view/DrawingLog.h"
#include "view/PageView.h"

#include <vector>

namespace {

constexpr HostFixed One = 0x10000;

class HitSearch : public PreflightHostTest {
protected:
    void SetUp() override {
        PreflightHostTest::SetUp();
        useLanguage(1);
    }
    std::unique_ptr<CPFMainDlg> loaded(host::DocView& view) {
        auto dialog = std::make_unique<CPFMainDlg>();
        dialog->avDoc = view.handle();
        EXPECT_TRUE(dialog->LoadResults(view.handle()));
        return dialog;
    }
    // The outlines the view drew, in order.
    static std::vector<host::DrawingEntry> outlines(host::DocView& view) {
        std::vector<host::DrawingEntry> drawn;
        for (const host::DrawingEntry& e : view.pageView().drawingLog())
            if (e.kind == host::DrawingEntry::RectOutline)
                drawn.push_back(e);
        return drawn;
    }
    // Page-space box of a point-space rectangle on the view's current page, in device pixels.
    static HostDevRect device(host::DocView& view, HostFixed l, HostFixed t, HostFixed r,
                              HostFixed b) {
        HostFixedRect rect{l * One, t * One, r * One, b * One};
        HostDevRect out;
        HostAcroViewPageViewRectToDevice(view.pageView().handle(), &rect, &out);
        return out;
    }
    static void expectRect(const HostDevRect& actual, const HostDevRect& expected) {
        EXPECT_EQ(actual.left, expected.left);
        EXPECT_EQ(actual.top, expected.top);
        EXPECT_EQ(actual.right, expected.right);
        EXPECT_EQ(actual.bottom, expected.bottom);
    }
    // The object boxes of the collected hits, through the host's own box and the hit's matrix.
    static std::vector<HostFixedRect> pageBoxes(const PreflightHits& hits) {
        std::vector<HostFixedRect> boxes;
        for (const PreflightHit& hit : hits) {
            HostFixedRect box;
            HostPDFEditReadGetElementBBox(hit.element, &box);
            if (!hit.matrices.empty())
                HostAcroSupportTransformRect(&box, &hit.matrices.front(), &box);
            boxes.push_back(box);
        }
        return boxes;
    }
};

TEST_F(HitSearch, HitsAcrossContainersAndNestedFormsInPageSpace) {
    host::DocView& view = open(fixtures::preflightSample());
    auto d = loaded(view);
    const PreflightTreeLeaf lineWidth{4, 1, 1};
    d->SelectLeaf(&lineWidth);
    struct Row {
        int page;
        std::vector<HostFixedRect> boxes; // left, top, right, bottom in points
    };
    const Row rows[] = {
        {0, {{100, 150, 300, 100}, {50, 700, 150, 600}}},
        // A form in a form: (10 10 20 20) scaled by 2, then moved by (100, 200); a form inside
        // unmarked content moved by its matrix and the content's cm.
        {1, {{120, 260, 160, 220}, {300, 90, 340, 50}}},
        // No results marker leads this page, but its marked object is still found.
        {2, {{20, 30, 30, 20}}},
        {3, {{400, 420, 420, 400}}}, // the empty marked container before it is no object
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(d->CollectPageHits(row.page)) << row.page;
        const std::vector<HostFixedRect> boxes = pageBoxes(d->hits);
        ASSERT_EQ(boxes.size(), row.boxes.size()) << row.page;
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i].left, row.boxes[i].left * One) << row.page << " " << i;
            EXPECT_EQ(boxes[i].top, row.boxes[i].top * One) << row.page << " " << i;
            EXPECT_EQ(boxes[i].right, row.boxes[i].right * One) << row.page << " " << i;
            EXPECT_EQ(boxes[i].bottom, row.boxes[i].bottom * One) << row.page << " " << i;
            EXPECT_EQ(d->hits[i].nPage, row.page);
        }
        EXPECT_EQ(d->nCurrentHit, static_cast<int>(row.boxes.size()) - 1);
    }
    d->ReleaseCurrentPage();
    EXPECT_EQ(openPageAcquisitions(view), 0);
    EXPECT_TRUE(host::alerts().log().empty());
}

TEST_F(HitSearch, NextVisitsObjectsInTheOrderTheyAreCollected) {
    // Objects at x = 10, 20, ... in content order, spread over nested containers and forms.
    host::DocView& view = open({{{"<< /Errors << /4 << /1 [0.5 6] >> >> >>", false,
                                  "/A BMC /B BMC /HVPF << /4 [1] >> BDC 10 0 1 1 re f EMC"
                                  " /HVPF << /4 [1] >> BDC 20 0 1 1 re f EMC EMC"
                                  " /HVPF << /4 [1] >> BDC 30 0 1 1 re f EMC EMC\n"
                                  "/HVPF << /4 [1] >> BDC /Fm Do EMC\n"
                                  "/HVPF << /4 [1] >> BDC 70 0 1 1 re f EMC\n"}},
                                {{"Fm",
                                  "",
                                  "/HVPF << /4 [1] >> BDC 50 0 1 1 re f EMC /C BMC"
                                  " /HVPF << /4 [1] >> BDC 60 0 1 1 re f EMC EMC\n",
                                  {}}}});
    auto d = loaded(view);
    const PreflightTreeLeaf leaf{4, 1, 1};
    d->SelectLeaf(&leaf);
    ASSERT_TRUE(d->CollectPageHits(0));
    std::vector<HostElement> collected;
    for (const PreflightHit& hit : d->hits)
        collected.push_back(hit.element);
    // The form marked as a whole is an object, and so are the two marked inside it.
    ASSERT_EQ(collected.size(), 7u);
    std::vector<HostFixed> lefts;
    for (const HostFixedRect& box : pageBoxes(d->hits))
        lefts.push_back(box.left / One);
    lefts.erase(lefts.begin() + 3);
    EXPECT_EQ(lefts, (std::vector<HostFixed>{10, 20, 30, 50, 60, 70}));
    EXPECT_EQ(HostPDFEditReadGetElementType(collected[3]), HostElementForm);

    d->ClearHits();
    std::vector<HostElement> stepped;
    while (d->FindNextHit())
        stepped.push_back(d->drawnHits.back().element);
    EXPECT_EQ(stepped, collected);
    EXPECT_EQ(d->hits.size(), collected.size());
}

TEST_F(HitSearch, FormsDrawingThemselvesAreSearchedOnceOnTheirPath) {
    // "Self" draws itself; "A" draws "B", which draws "A" (PreflightFixtures.h).
    host::DocView& view = open(fixtures::formCycles());
    auto d = loaded(view);
    const PreflightTreeLeaf leaf{4, 1, 1};
    d->SelectLeaf(&leaf);
    ASSERT_TRUE(d->CollectPageHits(0));
    const std::vector<HostFixedRect> boxes = pageBoxes(d->hits);
    const HostFixedRect expected[] = {
        {10, 110, 110, 10}, {310, 250, 360, 200}, {310, 550, 360, 500}};
    ASSERT_EQ(boxes.size(), std::size(expected));
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].left, expected[i].left * One) << i;
        EXPECT_EQ(boxes[i].top, expected[i].top * One) << i;
    }
    d->ClearHits();
    int stepped = 0;
    while (d->FindNextHit())
        ++stepped;
    EXPECT_EQ(stepped, 3);
    d->ReleaseCurrentPage();
}

// The one marked object lies at the end of a long chain of forms, each nested in many levels
// of marked content (PreflightFixtures.h): collecting, stepping to it and outlining the page in
// "Page" mode all reach it on a thread with the stack of a Windows thread.
TEST_F(HitSearch, AnObjectAtTheEndOfALongChainOfFormsIsFoundAndOutlined) {
    struct Chain {
        int forms, levels;
    };
    for (const Chain chain : {Chain{10000, 0}, Chain{100, 100}}) {
        const std::string name = "chain" + std::to_string(chain.forms) + ".pdf";
        host::DocView& view = open(fixtures::formChain(chain.forms, chain.levels), name.c_str());
        runWithStack(kWindowsThreadStack, [&] {
            auto d = loaded(view);
            const PreflightTreeLeaf leaf{4, 1, 1};
            d->SelectLeaf(&leaf);
            ASSERT_TRUE(d->CollectPageHits(0)) << chain.forms;
            const std::vector<HostFixedRect> boxes = pageBoxes(d->hits);
            ASSERT_EQ(boxes.size(), 1u) << chain.forms;
            EXPECT_EQ(boxes[0].left, 300 * One);
            EXPECT_EQ(boxes[0].top, 320 * One);
            d->ClearHits();
            EXPECT_TRUE(d->FindNextHit()) << chain.forms;
            EXPECT_FALSE(d->FindNextHit()) << chain.forms;
            d->ReleaseCurrentPage();
            d->nHighlightMode = HighlightPage;
            view.pageView().clearLog();
            ASSERT_TRUE(d->SearchFirstHit()) << chain.forms;
            EXPECT_EQ(outlines(view).size(), 1u) << chain.forms;
            view.pageView().clearLog();
            HostAcroViewPageViewDrawNow(view.pageView().handle());
            EXPECT_EQ(outlines(view).size(), 1u) << chain.forms; // drawn again on repaint
            d->ReleaseCurrentPage();
        });
        host::docViews().close(view);
    }
}

TEST_F(HitSearch, FirstHitIsBroughtIntoViewAndOutlinedInTheSeverityColour) {
    host::DocView& view = open(fixtures::preflightSample());
    auto d = loaded(view);
    struct Row {
        int category, check;
        int page;
        HostFixedRect box;
        HostColorValue color;
    };
    const Row rows[] = {
        {4, 1, 0, {100, 150, 300, 100}, {1, {One, 0, 0, 0}}},
        {5, 2, 3, {10, 15, 15, 10}, {1, {One, 0, One, 0}}},
    };
    for (const Row& row : rows) {
        const PreflightTreeLeaf leaf{row.category, row.check, 1};
        view.pageView().clearLog();
        d->SelectLeaf(&leaf);
        ASSERT_TRUE(d->SearchFirstHit());
        EXPECT_EQ(view.pageView().currentPage(), row.page);
        const std::vector<host::DrawingEntry> drawn = outlines(view);
        ASSERT_EQ(drawn.size(), 1u) << row.category << "." << row.check;
        expectRect(drawn[0].rect,
                   device(view, row.box.left, row.box.top, row.box.right, row.box.bottom));
        EXPECT_EQ(drawn[0].number, 2); // the outline width of the settings
        EXPECT_TRUE(drawn[0].dash.empty());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(drawn[0].color.component[i], row.color.component[i]) << i;
        EXPECT_EQ(d->bDrawProcRegistered, 1);
    }
}

TEST_F(HitSearch, OutlinesFollowTheScrollAndComeBackOnRepaint) {
    host::DocView& view = open(fixtures::preflightSample());
    auto d = loaded(view);
    const PreflightTreeLeaf leaf{4, 1, 1};
    d->SelectLeaf(&leaf);
    HostAcroViewPageViewGoToPage(view.pageView().handle(), 1);
    ASSERT_TRUE(d->SearchFirstHit()); // page 1: the object inside the nested forms
    ASSERT_TRUE(d->FindNextHit());    // the form inside unmarked content, low on the page
    const HostDevRect expected = device(view, 300, 90, 340, 50);
    std::vector<host::DrawingEntry> drawn = outlines(view);
    ASSERT_EQ(drawn.size(), 2u);
    expectRect(drawn[1].rect, expected); // where the object is after the scroll
    ASSERT_EQ(d->drawnHits.size(), 1u);  // one object at a time

    view.pageView().clearLog();
    view.pageView().drawNow();
    drawn = outlines(view);
    ASSERT_EQ(drawn.size(), 1u);
    expectRect(drawn[0].rect, expected);
}

TEST_F(HitSearch, TextIsOutlinedFromItsFirstToItsLastRun) {
    host::DocView& view = open(fixtures::preflightSample());
    auto d = loaded(view);
    const PreflightTreeLeaf leaf{9, 1, 1};
    d->SelectLeaf(&leaf);
    ASSERT_TRUE(d->SearchFirstHit());
    const std::vector<host::DrawingEntry> drawn = outlines(view);
    ASSERT_EQ(drawn.size(), 1u);
    HostElement text = d->drawnHits.back().element;
    ASSERT_EQ(HostPDFEditReadGetTextRunCount(text), 2);
    HostFixedRect first, last;
    HostPDFEditReadGetTextRunBBox(text, 1, 0, &first);
    HostPDFEditReadGetTextRunBBox(text, 1, 1, &last);
    HostFixedRect expected{first.left, first.top, last.right, first.bottom};
    HostDevRect box;
    HostAcroViewPageViewRectToDevice(view.pageView().handle(), &expected, &box);
    expectRect(drawn[0].rect, box);
    EXPECT_EQ(drawn[0].rect.left, 72);
    EXPECT_GT(drawn[0].rect.right, 72 + 40); // "Hello world" at 10 points
}

TEST_F(HitSearch, PageModeOutlinesEveryObjectOfThePageDashedWhenAsked) {
    g_PreflightSettings.nHILTLT = 1;
    host::DocView& view = open(fixtures::preflightSample());
    auto d = loaded(view);
    d->nHighlightMode = HighlightPage;
    const PreflightTreeLeaf leaf{4, 1, 1};
    d->SelectLeaf(&leaf);
    ASSERT_TRUE(d->SearchFirstHit());
    const std::vector<host::DrawingEntry> drawn = outlines(view);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(d->drawnHits.size(), 2u);
    EXPECT_EQ(drawn[0].dash, (std::vector<HostFixed>{6 * One, 6 * One, 6 * One, 6 * One}));

    d->nHighlightMode = HighlightNone;
    view.pageView().clearLog();
    d->ClearHits();
    ASSERT_TRUE(d->FindNextHit());
    EXPECT_TRUE(outlines(view).empty());
    EXPECT_EQ(d->bDrawProcRegistered, 0);
}

TEST_F(HitSearch, OneDocumentsDialogGoingAwayLeavesTheOthersOutlines) {
    host::DocView& first = open(fixtures::preflightSample(), "first.pdf");
    host::DocView& second = open(fixtures::preflightSample(), "second.pdf");
    host::DocView& plain = open({{{"", false, "0 0 5 5 re f\n"}}, {}}, "plain.pdf");
    auto a = loaded(first);
    auto b = loaded(second);
    const PreflightTreeLeaf leaf{4, 1, 1};
    a->SelectLeaf(&leaf);
    b->SelectLeaf(&leaf);
    ASSERT_TRUE(a->SearchFirstHit());
    ASSERT_TRUE(b->SearchFirstHit());
    a.reset();
    second.pageView().clearLog();
    second.pageView().drawNow();
    EXPECT_EQ(outlines(second).size(), 1u);
    plain.pageView().clearLog();
    plain.pageView().drawNow();
    EXPECT_TRUE(outlines(plain).empty());
    EXPECT_EQ(openPageAcquisitions(first), 0);
}

TEST_F(HitSearch, ItemsThatAreNoNumbersAreReportedAndTheScanGoesOn) {
    host::DocView& view = open({{{"<< /Errors << /4 << /1 [0.5 2] >> >> >>", false,
                                  "/HVPF << /4 [(x) 1] >> BDC 10 10 5 5 re f EMC\n"
                                  "/HVPF << /4 1 >> BDC 20 10 5 5 re f EMC\n"
                                  "/HVPF << /4 [/One 2 1] >> BDC 30 10 5 5 re f EMC\n"
                                  "/HVPF << /4 [99999999999 1] >> BDC 40 10 5 5 re f EMC\n"}},
                                {}});
    auto d = loaded(view);
    const PreflightTreeLeaf leaf{4, 1, 1};
    d->SelectLeaf(&leaf);
    ASSERT_TRUE(d->CollectPageHits(0));
    // An integer beyond the host's 32 bits is no number either.
    EXPECT_EQ(d->hits.size(), 3u);
    ASSERT_EQ(host::alerts().log().size(), 3u);
    for (const auto& alert : host::alerts().log())
        EXPECT_EQ(alert.text, "Wrong preflight information in content!");
}

TEST_F(HitSearch, ARefusedReleaseIsReportedOnceAndThePageStillGoesBack) {
    struct Row {
        const char* refused;
        int pagesStillHeld; // a page the host refuses to take back stays held
    };
    const Row rows[] = {{"HostPagePDEContentRelease", 0}, {"HostPDModelReleasePage", 1}};
    for (const Row& row : rows) {
        host::DocView& view =
            open(fixtures::preflightSample(), (std::string(row.refused) + ".pdf").c_str());
        auto d = loaded(view);
        const PreflightTreeLeaf lineWidth{4, 1, 1};
        d->SelectLeaf(&lineWidth);
        ASSERT_TRUE(d->CollectPageHits(0)) << row.refused;
        host::alerts().reset();
        host::faults().raiseAt(row.refused, 1, 8);
        d->ReleaseCurrentPage();
        ASSERT_EQ(host::alerts().log().size(), 1u) << row.refused;
        EXPECT_EQ(host::alerts().log()[0].text, "Failed to release page and its content element!");
        EXPECT_EQ(openPageAcquisitions(view), row.pagesStillHeld) << row.refused;
        EXPECT_TRUE(d->hits.empty());
        // Nothing is held any more: a second release neither calls the host nor reports.
        host::alerts().reset();
        d->ReleaseCurrentPage();
        EXPECT_TRUE(host::alerts().log().empty()) << row.refused;
        EXPECT_EQ(openPageAcquisitions(view), row.pagesStillHeld) << row.refused;
        host::faults().reset();
    }
}

} // namespace
