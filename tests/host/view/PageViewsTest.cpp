// Page views: the coordinate model, drawing passes and the drawing log.
#include "DocumentTestSupport.h"
#include "Fixtures.h"

#include "core/StrictMode.h"
#include "core/TableInstances.h"
#include "view/DocViews.h"
#include "view/PageViewProcedures.h"

#include <cmath>

namespace {

// Opens a three-page Letter fixture and drives its page view through the HostAcroViewPageView
// calls. The tests cover the layout and the visible range, conversions between page and device
// coordinates, scrolling to a rectangle, drawing passes made by registered procedures, strict-mode
// errors for a nested DrawNow, and the drawing log of outlines, Cos forms and page content. State
// is read both through the handle and through the host::DocView and host::PageView objects. The
// last test calls DevRectHitHandle on the AcroView table directly.
class PageViewsTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        fixtures::writeTextPages(pathOf("pages.pdf"), 3); // US Letter: 612 x 792
        view = &host::docViews().open(pathOf("pages.pdf"));
        pageView = HostAcroViewDocViewGetPageView(view->handle());
    }
    host::DocView* view = nullptr;
    HostPageView pageView = nullptr;
};

TEST_F(PageViewsTest, PagesAreLaidOutTopToBottomWithTheirVisibleRange) {
    EXPECT_EQ(HostAcroViewPageViewGetZoom(pageView), HostFixedOne);
    HostDevRect aperture;
    HostAcroViewPageViewGetAperture(pageView, &aperture);
    // The aperture is 800 by 1000 device pixels.
    EXPECT_EQ(aperture.right, 800);
    EXPECT_EQ(aperture.bottom, 1000);
    EXPECT_EQ(HostAcroViewPageViewGetFirstVisiblePage(pageView), 0);
    EXPECT_EQ(HostAcroViewPageViewGetLastVisiblePage(pageView), 1); // page 1 starts at 802

    HostAcroViewPageViewGoToPage(pageView, 2);
    EXPECT_EQ(HostAcroViewPageViewGetPageNum(pageView), 2);
    // Going to a page scrolls to its top: 2 * 802 = 1604.
    EXPECT_EQ(view->pageView().layout().scrollY(), 2 * (792 + 10));
    EXPECT_EQ(HostAcroViewPageViewGetFirstVisiblePage(pageView), 2);
    // Pages run from 0 to 2, so 3 raises IndexOutOfRange.
    EXPECT_EQ(raisedCode([&] { HostAcroViewPageViewGoToPage(pageView, 3); }),
              host::IndexOutOfRange);
}

TEST_F(PageViewsTest, ConversionsFlipYApplyZoomAndScrollAndRoundTrip) {
    struct Case {
        HostFixed zoom;
        int page;
        int32_t scrollY;
    };
    for (const Case c : {Case{HostFixedOne, 0, 0}, Case{2 * HostFixedOne, 1, 300},
                         Case{HostFixedOne / 2, 2, 0}, Case{3 * HostFixedOne / 4, 1, 57}}) {
        SCOPED_TRACE(c.zoom);
        view->pageView().layout().setZoom(c.zoom);
        view->pageView().layout().setScroll(0, c.scrollY);
        HostAcroViewPageViewSetPageNum(pageView, c.page);
        const double z = c.zoom / 65536.0;
        // A box from (72,648) to (144,720) in page points.
        const HostFixedRect box{72 << 16, 720 << 16, 144 << 16, 648 << 16};
        HostDevRect device;
        HostAcroViewPageViewRectToDevice(pageView, &box, &device);
        const int32_t top = view->pageView().layout().pageTop(c.page);
        EXPECT_EQ(device.left, std::lround(72 * z));
        // For example, at zoom 2 on page 1 with scroll 300: pageTop 1594, plus round(72*2) = 144,
        // less 300, gives 1438.
        EXPECT_EQ(device.top, top + std::lround((792 - 720) * z) - c.scrollY);
        // The y axis is flipped: a higher page y gives a smaller device y.
        EXPECT_LT(device.top, device.bottom);

        HostFixedRect back;
        HostAcroViewPageViewDeviceRectToPage(pageView, &device, &back);
        // One device pixel in 16.16 page units; at zoom 0.5 it is 2 points.
        const HostFixed tolerance = static_cast<HostFixed>(65536 / z); // one device pixel
        EXPECT_NEAR(back.left, box.left, tolerance);
        EXPECT_NEAR(back.top, box.top, tolerance);
        EXPECT_NEAR(back.bottom, box.bottom, tolerance);
        EXPECT_GE(back.top, back.bottom);

        HostFixedPoint point;
        HostAcroViewPageViewDevicePointToPage(pageView, device.left, device.top, &point);
        EXPECT_NEAR(point.h, box.left, tolerance);
    }
}

TEST_F(PageViewsTest, ScrollToRectMovesTheLeastAndOnlyScrolls) {
    host::PageView& pv = view->pageView();
    const HostDevRect below{10, 1200, 50, 1250};
    HostAcroViewPageViewScrollToRect(pageView, &below, 1, 1, 5);
    // The 5 shows up as extra space: 1250 + 5 - 1000 = 255.
    EXPECT_EQ(pv.layout().scrollY(), 1255 - 1000);
    // The page number is left alone; only the scroll changes.
    EXPECT_EQ(HostAcroViewPageViewGetPageNum(pageView), 0);
    const HostDevRect huge{0, 0, 100, 3000};
    HostAcroViewPageViewScrollToRect(pageView, &huge, 1, 1, 5);
    // Device coordinates are taken from the current scroll, so a rectangle taller than the
    // aperture brings its top, less the 5, into view: 255 - 5 = 250.
    EXPECT_EQ(pv.layout().scrollY(), 1255 - 1000 - 5);
}

std::vector<std::string> drawn;
// Logs its data label and the update rectangle's right edge, then invalidates and calls DrawNow
// from inside the pass, so the tests can see how a nested request is handled.
void drawProc(HostPageView view, const HostDevRect* update, void* data) {
    drawn.push_back(std::string(static_cast<const char*>(data)) + " " +
                    std::to_string(update->right));
    HostAcroViewPageViewInvalidateRect(view, nullptr); // logged, no nested pass
    HostAcroViewPageViewDrawNow(view);
}

TEST_F(PageViewsTest, DrawNowRunsEveryRegistrationInOrderOncePerPass) {
    host::strictMode().setOn(false); // drawProc's nested DrawNow is only counted
    drawn.clear();
    // Running idle first clears the pass left pending since opening, so it does not show in drawn.
    host::docViews().idle(); // the pass opening left pending
    drawn.clear();
    HostAcroViewRegisterPageViewDrawing(HostProcOf(&drawProc), (void*)"a");
    HostAcroViewRegisterPageViewDrawing(HostProcOf(&drawProc), (void*)"b");
    HostAcroViewPageViewDrawNow(pageView);
    // The registrations run in order, and a full pass's update rectangle is the aperture, right
    // edge 800.
    EXPECT_EQ(drawn, (std::vector<std::string>{"a 800", "b 800"}));
    EXPECT_FALSE(view->pageView().hasPendingPass());
    // Each of the two procedures made one nested DrawNow.
    EXPECT_EQ(host::strictMode().nestedDrawNows(), 2);

    // Removes only the registration whose data is "a".
    HostAcroViewUnregisterPageViewDrawingData(HostProcOf(&drawProc), (void*)"a");
    const HostDevRect area{1, 2, 30, 40};
    HostAcroViewPageViewInvalidateRect(pageView, &area);
    // Idle runs a pass for the invalidated area, so the update's right edge is 30.
    host::docViews().idle();
    EXPECT_EQ(drawn.back(), "b 30");
    // Removing by procedure alone clears the registration that remains.
    HostAcroViewUnregisterPageViewDrawing(HostProcOf(&drawProc));
    EXPECT_EQ(host::pageViewProcedures().drawing.size(), 0u);
}

TEST_F(PageViewsTest, ADrawNowInsideAPassIsAnEmulatorErrorInStrictMode) {
    HostAcroViewRegisterPageViewDrawing(HostProcOf(&drawProc), (void*)"a");
    // Strict mode is on here, so the nested DrawNow in drawProc raises, and the pass is closed
    // even so.
    EXPECT_THROW(HostAcroViewPageViewDrawNow(pageView), host::EmulatorError);
    EXPECT_EQ(host::strictMode().nestedDrawNows(), 1);
    EXPECT_FALSE(view->pageView().inPass());
    // Outside a pass DrawNow is no misuse.
    HostAcroViewUnregisterPageViewDrawing(HostProcOf(&drawProc));
    HostAcroViewPageViewDrawNow(pageView);
    EXPECT_EQ(host::strictMode().nestedDrawNows(), 1);
}

TEST_F(PageViewsTest, DrawingIsLoggedWithTheCurrentColour) {
    view->pageView().clearLog();
    const HostColorValue red{HostColorValueDeviceRGB, {HostFixedOne, 0, 0, 0}};
    const HostFixed dash[2] = {3 << 16, 3 << 16};
    const HostDevRect rect{10, 20, 30, 40};
    HostAcroViewPageViewSetColor(pageView, &red);
    HostAcroViewPageViewDrawRectOutline(pageView, &rect, 2, dash, 2);
    HostAcroViewPageViewDrawRectOutline(pageView, &rect, 1, nullptr, 2);
    const auto& log = view->pageView().drawingLog();
    // Three entries in all; the first outline is at index 1.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].kind, host::DrawingEntry::RectOutline);
    EXPECT_EQ(log[1].number, 2);
    EXPECT_EQ(log[1].dash, (std::vector<HostFixed>{3 << 16, 3 << 16}));
    EXPECT_EQ(log[1].color.component[0], HostFixedOne);
    EXPECT_TRUE(log[2].dash.empty()); // a null dash draws solid
}

TEST_F(PageViewsTest, DrawingACosFormLogsItsContentAndLeavesTheDocumentAlone) {
    host::Document& doc = view->document();
    HostCosDocument cos = HostPDModelGetCosDocument(doc.handle());
    const char content[] = "0 0 m 10 10 l S";
    HostCosObj attributes = HostCosMakeDict(cos, 0, 2);
    HostCosPutDictValue(attributes, atom("Subtype"), HostCosMakeName(cos, 0, "Form"));
    // The length leaves out the string's terminator.
    HostStream source = HostAcroSupportOpenMemoryStream(content, sizeof content - 1);
    HostCosObj form =
        HostCosMakeStream(cos, 1, source, 0, 1, attributes, HostCosMakeNull(), sizeof content - 1);
    HostAcroSupportStreamClose(source);
    // Clears flag bit 1 so the check below shows that drawing leaves the document's flags
    // unchanged.
    HostPDModelClearDocFlags(doc.handle(), 1);
    const HostDevRect rect{0, 0, 100, 100};
    view->pageView().clearLog();
    HostAcroViewPageViewDrawCosObj(pageView, form, &rect);
    ASSERT_EQ(view->pageView().drawingLog().size(), 1u);
    EXPECT_EQ(view->pageView().drawingLog()[0].content, content);
    EXPECT_NE(view->pageView().drawingLog()[0].dictionary.find("/Form"), std::string::npos);
    EXPECT_EQ(HostPDModelGetDocFlags(doc.handle()) & 1, 0u);
}

// A form drawn again at every pass logs what it shows now: each change between two draws (an
// entry of its dictionary, of its resources' inner dictionary, the resources taking a number
// when the document reaches them, the resources freed) shows in the next entry.
TEST_F(PageViewsTest, AFormDrawnAgainLogsEachChangeOfItsDictionaryAndResources) {
    host::Document& doc = view->document();
    HostCosDocument cos = HostPDModelGetCosDocument(doc.handle());
    // /GS1 names the ExtGState entry set up below.
    const char content[] = "/GS1 gs 0 0 m 10 10 l S";
    HostStream source = HostAcroSupportOpenMemoryStream(content, sizeof content - 1);
    HostCosObj form = HostCosMakeStream(cos, 1, source, 0, 1, HostCosMakeNull(), HostCosMakeNull(),
                                        sizeof content - 1);
    HostAcroSupportStreamClose(source);
    HostCosObj dict = HostCosGetStreamDict(form);
    HostCosObj states = HostCosMakeDict(cos, 0, 1);
    HostCosObj state = HostCosMakeDict(cos, 0, 1);
    HostCosPutDictValue(state, atom("ca"), HostCosMakeReal(cos, 0, 0.5f));
    HostCosPutDictValue(states, atom("GS1"), state);
    HostCosObj resources = HostCosMakeDict(cos, 1, 1);
    HostCosPutDictValue(resources, atom("ExtGState"), states);
    HostCosPutDictValue(dict, atom("Resources"), resources);

    const HostDevRect rect{0, 0, 100, 100};
    auto drawn = [&] {
        view->pageView().clearLog();
        HostAcroViewPageViewDrawCosObj(pageView, form, &rect);
        EXPECT_EQ(view->pageView().drawingLog().back().content, content);
        return view->pageView().drawingLog().back();
    };
    EXPECT_NE(drawn().resources.find("/ca 0.5"), std::string::npos);
    EXPECT_NE(drawn().resources.find("/ca 0.5"), std::string::npos); // drawn again as it was

    HostCosPutDictValue(dict, atom("Subtype"), HostCosMakeName(cos, 0, "Form"));
    EXPECT_NE(drawn().dictionary.find("/Subtype /Form"), std::string::npos);
    // A change inside the inner state dictionary is seen at the next draw, in both the resources
    // and the dictionary text.
    HostCosPutDictValue(state, atom("ca"), HostCosMakeReal(cos, 0, 0.25f));
    host::DrawingEntry changed = drawn();
    EXPECT_NE(changed.resources.find("/ca 0.25"), std::string::npos) << changed.resources;
    EXPECT_NE(changed.dictionary.find("/ca 0.25"), std::string::npos) << changed.dictionary;

    // Once the root dictionary holds the resources, they get an object number, and the form's
    // dictionary shows an indirect reference.
    HostCosPutDictValue(HostCosGetRootDict(cos), atom("Kept"), resources);
    const std::string number = std::to_string(doc.cos().object(resources.word0).getObjectID());
    EXPECT_NE(drawn().dictionary.find("/Resources " + number + " 0 R"), std::string::npos);
    // After the resources are freed, the next draw logs them as null.
    HostCosFreeObject(resources);
    EXPECT_EQ(drawn().resources, "null");
}

TEST_F(PageViewsTest, ThePassDrawsTheVisiblePagesOnlyAndTheLogKeepsTheRecentDrawing) {
    host::PageView& pv = view->pageView();
    HostAcroViewPageViewGoToPage(pageView, 1);
    pv.clearLog();
    HostAcroViewPageViewDrawNow(pageView);
    std::vector<int32_t> pages;
    for (const host::DrawingEntry& e : pv.drawingLog())
        if (e.kind == host::DrawingEntry::PageContent)
            pages.push_back(e.number);
    // From page 1, only pages 1 and 2 fit in the aperture, so page 0 is not drawn.
    EXPECT_EQ(pages, (std::vector<int32_t>{1, 2}));

    // Far more drawing than one action makes: the log holds the latest, in order, and stays
    // bounded.
    const size_t drawn = 5 * host::PageView::kLogLimit;
    for (size_t i = 0; i < drawn; ++i) {
        const HostDevRect rect{0, 0, static_cast<int32_t>(i), 1};
        HostAcroViewPageViewDrawRectOutline(pageView, &rect, 1, nullptr, 0);
    }
    const auto& log = pv.drawingLog();
    // The log is trimmed to between kLogLimit and twice kLogLimit entries.
    EXPECT_GE(log.size(), host::PageView::kLogLimit);
    EXPECT_LE(log.size(), 2 * host::PageView::kLogLimit);
    for (size_t i = 0; i < log.size(); ++i)
        ASSERT_EQ(log[log.size() - 1 - i].rect.right, static_cast<int32_t>(drawn - 1 - i));
}

TEST(DevRectHitHandle, FindsCornerHandlesWithinThreePixels) {
    const HostDevRect r{100, 100, 200, 150};
    struct Case {
        int32_t x, y;
        int16_t hit;
    };
    // Within 3 pixels, corners give 1 to 4 (top-left, top-right, bottom-right, bottom-left).
    // Inside, 0, as at (104,100), 4 pixels along the top edge. Outside, -1, as at (96,100), 4
    // pixels left of the corner.
    for (const Case c :
         {Case{100, 100, 1}, Case{203, 97, 2}, Case{200, 150, 3}, Case{97, 153, 4},
          Case{150, 125, 0}, Case{104, 100, 0}, Case{96, 100, -1}, Case{150, 154, -1}})
        EXPECT_EQ(host::acroViewTable().DevRectHitHandle(&r, 0, c.x, c.y), c.hit)
            << c.x << "," << c.y;
}

} // namespace
