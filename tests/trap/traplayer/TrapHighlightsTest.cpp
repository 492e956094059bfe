// Trap highlights drawn over a page view: for every visible page, the inline layer content and
// each layer form, filtered and prefixed by the highlight colour, drawn as forms that leave
// nothing in the document.
#include "GuardedHostCall.h"
#include "TrapHostFixture.h"

#include "TrapHighlights.h"
#include "TrapLayerFixtures.h"
#include "TrapPreferences.h"

#include "core/Errors.h"
#include "core/FaultInjection.h"
#include "document/Document.h"
#include "document/Pages.h"

#include <win32/WinMemory.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The fixture document the tests write; its pages and forms also carry the content each is
// expected to draw.
const fixtures::TrapLayerDocument& Sample() {
    return fixtures::trapLayerSample();
}

// One form the highlights pass is expected to draw, its content including the colour and move
// prefix.
struct ExpectedForm {
    int page;
    bool inlineContent; // the page's own layer content, else a layer form
    std::string content;
};

class TrapHighlights : public TrapHostTest {
protected:
    // Stops the allocation fault and restores the two globals the tests change before the base
    // teardown runs.
    void TearDown() override {
        win32::failVirtualAllocCall(0);
        g_ShowParamSet = ShowParamSet{};
        g_TrapPrefs.HighlightsColor = TrapPreferences{}.HighlightsColor;
        TrapHostTest::TearDown();
    }
    // Writes the sample as a PDF in the temporary folder and opens it in the host, answering its
    // view.
    host::DocView& openSample() {
        const std::string path = (root_->folder() / "traps.pdf").string();
        fixtures::writeTrapLayerDocument(path, Sample());
        return host::docViews().open(path);
    }
    // Only the form entries of the page view's drawing log, in the order they were drawn.
    static std::vector<host::DrawingEntry> drawnForms(host::DocView& view) {
        std::vector<host::DrawingEntry> forms;
        for (const host::DrawingEntry& e : view.pageView().drawingLog())
            if (e.kind == host::DrawingEntry::CosForm)
                forms.push_back(e);
        return forms;
    }
    // The highlight colour 255, 128, 0 and the move of the visible area's lower left corner
    // of the page to the origin, as the page view shows the page.
    static std::string prefix(HostPageView pv, int page, bool form) {
        // The view is moved to the page only to measure its aperture in page space, then set back
        // so callers see no change of page.
        const int32_t previous = HostAcroViewPageViewSetPageNum(pv, page);
        HostDevRect aperture{};
        HostAcroViewPageViewGetAperture(pv, &aperture);
        HostFixedRect area{};
        HostAcroViewPageViewDeviceRectToPage(pv, &aperture, &area);
        HostAcroViewPageViewSetPageNum(pv, previous);
        char move[100];
        // Fixed values are 1/65536 of a point: a left edge of 36 points is 2359296 and gives a
        // move of -36.000000. Form content starts with a space.
        std::snprintf(move, sizeof move, "%s1 0 0 1 %f %f cm\n", form ? " " : "",
                      -area.left / 65536.0, -area.bottom / 65536.0);
        // RG sets the stroking colour, then rg the filling colour.
        return std::string("1.0 0.5 0.0 RG\n1.0 0.5 0.0 rg\n") + move;
    }
    // What the sample's visible pages draw, in order: each page's inline layer, then its layer
    // forms in the byte order of their names.
    static std::vector<ExpectedForm> expectedForms(HostPageView pv) {
        std::vector<ExpectedForm> expected;
        for (int page = 0; page < static_cast<int>(Sample().pages.size()); ++page) {
            const fixtures::TrapLayerPage& p = Sample().pages[page];
            // Only pages with a layer property have inline layer content, and it is drawn before
            // their forms.
            if (p.layerProperty)
                expected.push_back({page, true, prefix(pv, page, false) + p.expected});
            std::vector<fixtures::TrapLayerForm> forms = p.forms;
            // std::string's < orders names by their bytes, so "B" sorts before "a".
            std::sort(forms.begin(), forms.end(),
                      [](const auto& a, const auto& b) { return a.name < b.name; });
            // Forms not marked highlighted are expected to be left out.
            for (const fixtures::TrapLayerForm& f : forms)
                if (f.highlighted)
                    expected.push_back({page, false, prefix(pv, page, true) + f.expected});
        }
        return expected;
    }
    // The document's indirect objects that hold something.
    static size_t liveObjects(host::DocView& view) {
        // Null entries are not counted, so an object added and later dropped leaves the count
        // unchanged.
        size_t live = 0;
        for (QPDFObjectHandle& object : view.document().qpdf().getAllObjects())
            live += object.isNull() ? 0 : 1;
        return live;
    }
    void drawHighlights(host::DocView& view) {
        // Sets the colour the prefix above assumes and turns highlights on. The log is cleared so
        // only this pass is counted.
        g_TrapPrefs.HighlightsColor = MakeTrapColor(255, 128, 0);
        g_ShowParamSet.bShowTrapsHighlights = 1;
        view.pageView().clearLog();
        DrawTrapHighlights(view.pageView().handle());
    }
};

TEST_F(TrapHighlights, EveryVisiblePageDrawsItsFilteredLayerInTheHighlightColour) {
    host::DocView& view = openSample();
    const HostPageView pv = view.pageView().handle();
    // Pages 0 to 2 are visible. Page 1 is the current one and must still be after drawing, so
    // drawing puts the page number back.
    ASSERT_EQ(HostAcroViewPageViewGetLastVisiblePage(pv), 2);
    HostAcroViewPageViewSetPageNum(pv, 1);
    drawHighlights(view);
    EXPECT_EQ(HostAcroViewPageViewGetPageNum(pv), 1);

    const std::vector<ExpectedForm> expected = expectedForms(pv);
    const std::vector<host::DrawingEntry> drawn = drawnForms(view);
    // The counts are checked first so the indices below pair each drawn form with its expected
    // one.
    ASSERT_EQ(drawn.size(), expected.size());
    HostDevRect aperture{};
    HostAcroViewPageViewGetAperture(pv, &aperture);
    for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i].content, expected[i].content);
        // Each form covers the aperture: its rectangle has the aperture's right and bottom, and
        // its BBox runs from 0, 0 to them.
        EXPECT_EQ(drawn[i].rect.right, aperture.right);
        EXPECT_EQ(drawn[i].rect.bottom, aperture.bottom);
        EXPECT_NE(drawn[i].dictionary.find("/Subtype /Form"), std::string::npos);
        const std::string box = "/BBox [ 0.0 0.0 " + std::to_string(aperture.right) + ".0 " +
                                std::to_string(aperture.bottom) + ".0 ]";
        EXPECT_NE(drawn[i].dictionary.find(box), std::string::npos) << drawn[i].dictionary;
        // The inline layer draws with the page's resources, a layer form with its own.
        const char* resource = expected[i].inlineContent ? "/HVTrappingLayer" : "/ProcSet";
        EXPECT_NE(drawn[i].resources.find(resource), std::string::npos) << drawn[i].resources;
    }
}

TEST_F(TrapHighlights, TheHostsDrawingPassDrawsThemOverThePagesWithoutMarkingTheDocument) {
    host::DocView& view = openSample();
    g_TrapPrefs.HighlightsColor = MakeTrapColor(255, 128, 0);
    g_ShowParamSet.bShowTrapsHighlights = 1;
    view.pageView().clearLog();
    // drawNow runs the host's own drawing pass. A page content entry for every page before the
    // first form shows the highlights come after the pages.
    view.pageView().drawNow();
    const std::vector<host::DrawingEntry>& log = view.pageView().drawingLog();
    auto firstForm = std::find_if(log.begin(), log.end(), [](const host::DrawingEntry& e) {
        return e.kind == host::DrawingEntry::CosForm;
    });
    auto pages = std::count_if(log.begin(), firstForm, [](const host::DrawingEntry& e) {
        return e.kind == host::DrawingEntry::PageContent;
    });
    EXPECT_EQ(pages, static_cast<long>(Sample().pages.size()));
    const std::vector<ExpectedForm> expected = expectedForms(view.pageView().handle());
    const std::vector<host::DrawingEntry> drawn = drawnForms(view);
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(drawn[i].content, expected[i].content) << i;
    // The document's modified flag stays clear after the pass.
    EXPECT_EQ(HostPDModelGetDocFlags(view.document().handle()) & HostDocModified, 0u);
}

TEST_F(TrapHighlights, TheSwitchOffDrawsNothingAndTheDrawnFormsAreNeitherKeptNorSaved) {
    host::DocView& view = openSample();
    const std::string before = (root_->folder() / "before.pdf").string();
    const std::string after = (root_->folder() / "after.pdf").string();
    host::docViews().save(view, before);
    // The saved copy and the count of live objects are the baselines for after drawing.
    const size_t objects = liveObjects(view);

    view.pageView().clearLog();
    // Without drawHighlights turning the switch on, nothing is drawn.
    DrawTrapHighlights(view.pageView().handle());
    EXPECT_TRUE(drawnForms(view).empty());

    drawHighlights(view);
    // A second pass checks that repeated drawing adds no objects either.
    drawHighlights(view);
    EXPECT_FALSE(drawnForms(view).empty());
    EXPECT_EQ(HostPDModelGetDocFlags(view.document().handle()) & HostDocModified, 0u);
    EXPECT_EQ(liveObjects(view), objects);
    host::docViews().save(view, after);

    QPDF first, second;
    first.processFile(before.c_str());
    second.processFile(after.c_str());
    // The file saved after drawing has as many objects as before, and no stream holds the RG of
    // the highlight prefix.
    EXPECT_EQ(second.getAllObjects().size(), first.getAllObjects().size());
    for (QPDFObjectHandle& object : second.getAllObjects()) {
        if (!object.isStream())
            continue;
        // qpdf_dl_all decodes every filter, so compressed streams are searched too.
        const auto buffer = object.getStreamData(qpdf_dl_all);
        const std::string data(reinterpret_cast<const char*>(buffer->getBuffer()),
                               buffer->getSize());
        EXPECT_EQ(data.find(" RG\n"), std::string::npos) << object.unparse();
    }
}

TEST_F(TrapHighlights, RepaintsLeaveNoCopiesOfTheLayerFormsResourcesBehind) {
    // The sample with an indirect image and graphics state in every layer form's resources.
    const std::string plain = (root_->folder() / "plain.pdf").string();
    fixtures::writeTrapLayerDocument(plain, Sample());
    QPDF pdf;
    pdf.processFile(plain.c_str());
    int forms = 0;
    for (QPDFObjectHandle& object : pdf.getAllObjects()) {
        // Only streams with an /OC key, the layer forms, get the extra resources.
        if (!object.isStream() || !object.getDict().hasKey("/OC"))
            continue;
        // A one-pixel, eight-bit gray image stream of a single byte, made indirect so each form
        // refers to an object of its own.
        QPDFObjectHandle image = QPDFObjectHandle::newStream(&pdf, std::string(1, '\x80'));
        image.getDict().replaceKey("/Type", QPDFObjectHandle::parse("/XObject"));
        image.getDict().replaceKey("/Subtype", QPDFObjectHandle::parse("/Image"));
        image.getDict().replaceKey("/Width", QPDFObjectHandle::newInteger(1));
        image.getDict().replaceKey("/Height", QPDFObjectHandle::newInteger(1));
        image.getDict().replaceKey("/ColorSpace", QPDFObjectHandle::parse("/DeviceGray"));
        image.getDict().replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
        // An indirect graphics state, the second kind of object a repaint must not copy and leave
        // behind.
        QPDFObjectHandle state =
            pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /ExtGState /CA 0.5 >>"));
        QPDFObjectHandle resources = object.getDict().getKey("/Resources");
        resources.replaceKey("/XObject", QPDFObjectHandle::newDictionary({{"/Im1", image}}));
        resources.replaceKey("/ExtGState", QPDFObjectHandle::newDictionary({{"/GS1", state}}));
        ++forms;
    }
    ASSERT_GT(forms, 0);
    const std::string path = (root_->folder() / "resources.pdf").string();
    QPDFWriter(pdf, path.c_str()).write();
    host::DocView& view = host::docViews().open(path);

    // After three repaints the live object count is unchanged, so nothing drawing does with the
    // forms' indirect resources stays in the document.
    const size_t objects = liveObjects(view);
    for (int repaint = 0; repaint < 3; ++repaint)
        drawHighlights(view);
    EXPECT_FALSE(drawnForms(view).empty());
    EXPECT_EQ(liveObjects(view), objects);
}

TEST_F(TrapHighlights, AFormWhoseBufferCannotBeHadIsLeftOutQuietly) {
    host::DocView& view = openSample();
    const HostPageView pv = view.pageView().handle();
    const std::vector<ExpectedForm> all = expectedForms(pv);
    const size_t blocks = win32::liveVirtualBlocks();
    // Pass n makes the n-th virtual allocation fail. With one buffer per form in drawing order,
    // the n-th expected form is the one left out, and every other form still draws.
    for (unsigned failing = 1; failing <= all.size(); ++failing) {
        SCOPED_TRACE(failing);
        win32::failVirtualAllocCall(failing);
        drawHighlights(view);
        std::vector<host::DrawingEntry> drawn = drawnForms(view);
        ASSERT_EQ(drawn.size(), all.size() - 1);
        for (size_t i = 0, j = 0; i < all.size(); ++i) {
            // Skips the expected form whose allocation failed, so j runs one behind i after it.
            if (i + 1 == failing)
                continue;
            EXPECT_EQ(drawn[j++].content, all[i].content) << i;
        }
        // No virtual block is left behind, not even by the form that failed.
        EXPECT_EQ(win32::liveVirtualBlocks(), blocks);
    }
}

// A layer form whose "FormType" is beyond the host's integers is drawn as one of type 1, without
// a host error.
TEST_F(TrapHighlights, AFormTypeBeyond32BitsIsDrawnAsTheUsualType) {
    host::DocView& view = openSample();
    // 99999999999 is beyond 2147483647, the largest 32-bit signed integer.
    for (QPDFObjectHandle& object : view.document().qpdf().getAllObjects())
        if (object.isStream() && object.getDict().getKey("/Subtype").isNameAndEquals("/Form"))
            object.getDict().replaceKey("/FormType", QPDFObjectHandle::newInteger(99999999999LL));
    const size_t blocks = win32::liveVirtualBlocks();
    int32_t raised = 0;
    // The pass must finish without a host raise; the code of any raise is printed with the
    // failure.
    EXPECT_TRUE(
        GuardedHostCall([&] { drawHighlights(view); }, [&](int32_t code) { raised = code; }))
        << raised;
    // Every expected form is still drawn.
    EXPECT_EQ(drawnForms(view).size(), expectedForms(view.pageView().handle()).size());
    EXPECT_EQ(win32::liveVirtualBlocks(), blocks);
}

// A raise while a page is read for its highlights gives the page back: no page of the document
// stays acquired.
TEST_F(TrapHighlights, ARaiseWhileAPageIsReadGivesThePageBack) {
    host::DocView& view = openSample();
    // Each operation in turn raises BadParameter on its first call while the highlights read a
    // page.
    for (const char* operation : {"HostPDModelGetPageResources", "HostCosEnumerateEntries"}) {
        host::faults().raiseAt(operation, 1, host::BadParameter);
        int32_t raised = 0;
        GuardedHostCall([&] { drawHighlights(view); }, [&](int32_t code) { raised = code; });
        // Faults are reset before checking, so none carries into the next operation's pass.
        host::faults().reset();
        EXPECT_EQ(raised, host::BadParameter) << operation;
        host::Pages& pages = view.document().pages();
        // Every page's acquisitions must be back at zero after the raise.
        for (int i = 0; i < pages.count(); ++i)
            EXPECT_EQ(pages.at(i).openAcquisitions(), 0) << operation << " page " << i;
    }
}

} // namespace
