// Reading page content as elements: identity of handles, element kinds, boxes, text runs,
// containers, forms, clips.
#include "ContentTestSupport.h"

#include "doctables/CosObjects.h"
#include "document/Pages.h"
#include "pdfedit/ContentStore.h"

#include <functional>

namespace {

// Shares the fixture's helpers (openContent, acquire, at, boxOf, types, raisedCode) and adds no
// state.
class ContentRead : public ContentTest {};

// Acquiring a page's content twice gives the same list handle and the same element handles.
// Elements stay readable between a release and the next acquisition.
TEST_F(ContentRead, EveryAcquisitionGivesTheSameContentAndElementsWhichOutliveTheRelease) {
    host::Document& doc = openContent();
    HostPage page = HostPDModelAcquirePage(doc.handle(), pageIndex("paths"));
    HostContent first = HostPagePDEContentAcquire(page, 1);
    HostElement element = at(first, 3);
    HostPagePDEContentRelease(page, 1);
    EXPECT_EQ(HostPDFEditReadGetElementType(element), 2); // still valid after release
    HostContent second = HostPagePDEContentAcquire(page, 1);
    EXPECT_EQ(second, first);
    EXPECT_EQ(at(second, 3), element);
    HostPagePDEContentRelease(page, 1);

    // The store keeps one state per page object and counts every acquisition and release made on
    // it.
    const host::PageContentState* state = host::contentStore(doc).state(host::pageOf(page));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->acquisitions, 2);
    EXPECT_EQ(state->releases, 2);
    // With releases equal to acquisitions, another release is refused rather than driving the
    // count below zero.
    EXPECT_EQ(raisedCode([&] { HostPagePDEContentRelease(page, 1); }), host::BadParameter);
    // Indexes are checked on both sides: past the end and negative both raise IndexOutOfRange.
    EXPECT_EQ(raisedCode([&] { at(second, 99); }), host::IndexOutOfRange);
    EXPECT_EQ(raisedCode([&] { at(second, -1); }), host::IndexOutOfRange);

    // Closing the document ends every handle taken from it. A null handle is a bad parameter, not
    // a dead object.
    host::documents().close(doc);
    EXPECT_EQ(raisedCode([&] { HostPDFEditReadGetElementType(element); }),
              host::ObjectNoLongerExists);
    EXPECT_EQ(raisedCode([&] { HostPDFEditReadGetElementCount(first); }),
              host::ObjectNoLongerExists);
    EXPECT_EQ(raisedCode([&] { HostPDFEditReadGetElementType(nullptr); }), host::BadParameter);
}

// A released tree nobody holds anything of is dropped; its handles bring it back as it was.
TEST_F(ContentRead, AReleasedTreeIsDroppedAndItsHandlesBuildItAgain) {
    host::Document& doc = openContent();
    HostPage page = HostPDModelAcquirePage(doc.handle(), pageIndex("marked"));
    // Looked up on each call, because the state's content pointer changes as the tree is dropped
    // and rebuilt.
    auto stateOf = [&] { return host::contentStore(doc).state(host::pageOf(page)); };
    HostContent content = HostPagePDEContentAcquire(page, 1);
    struct Seen {
        HostElement element;
        int32_t type;
        Rect box;
    };
    std::vector<Seen> seen;
    std::vector<HostContent> inner;
    // The lambda takes itself as a parameter so it can recurse. It walks depth first, records
    // every element in pre-order, and keeps each container's (type 12) inner list.
    auto walk = [&](auto& self, HostContent list) -> void {
        for (int i = 0; i < HostPDFEditReadGetElementCount(list); ++i) {
            HostElement e = at(list, i);
            seen.push_back({e, HostPDFEditReadGetElementType(e), boxOf(e)});
            if (seen.back().type == 12) {
                inner.push_back(HostPDFEditReadGetContainerContent(e));
                self(self, inner.back());
            }
        }
    };
    walk(walk, content);
    ASSERT_GT(seen.size(), 8u); // nested elements included
    HostPagePDEContentRelease(page, 1);
    // Reading types and boxes alone does not keep the tree, so the release drops it.
    EXPECT_EQ(stateOf()->content, nullptr);

    // The deepest handle first: the whole tree comes back for it.
    const Seen& last = seen.back();
    EXPECT_EQ(HostPDFEditReadGetElementType(last.element), last.type);
    // Asking anything of one element's handle rebuilds the whole tree.
    EXPECT_NE(stateOf()->content, nullptr);
    for (const Seen& s : seen) {
        EXPECT_EQ(HostPDFEditReadGetElementType(s.element), s.type);
        const Rect box = boxOf(s.element);
        // The rebuilt tree must give exactly the same boxes, with tolerance 0.
        EXPECT_RECT_NEAR(box, s.box.left, s.box.bottom, s.box.right, s.box.top, 0);
    }
    EXPECT_EQ(HostPDFEditReadGetContainerContent(seen[0].element), inner[0]);
    // Re-acquiring after the rebuild gives back the original list handle.
    EXPECT_EQ(HostPagePDEContentAcquire(page, 1), content);
    // seen is left unspecified after the move, so it is cleared before the second walk refills it.
    std::vector<Seen> before = std::move(seen);
    seen.clear();
    inner.clear();
    walk(walk, content);
    ASSERT_EQ(seen.size(), before.size());
    // The second walk must meet the same element handles in the same pre-order.
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i].element, before[i].element) << i;
    HostPagePDEContentRelease(page, 1);
    EXPECT_EQ(stateOf()->content, nullptr);
    // Two acquisitions in all: the first and the one in the check after the rebuild.
    EXPECT_EQ(stateOf()->acquisitions, 2);

    // Content replaced through Cos while the tree was dropped is read anew: handles past its
    // end are gone, and a longer content gets handles of its own.
    auto replaceContent = [&](const std::string& bytes) {
        // Replaces the page's content stream directly through qpdf, bypassing the content model.
        host::pageOf(page).dict().replaceKey("/Contents", doc.qpdf().newStream(bytes));
    };
    replaceContent("0 0 1 1 re f");
    // Index 0 survives the replacement. It held a container (12) on the "marked" page and now
    // reads the new single path as type 2.
    EXPECT_EQ(HostPDFEditReadGetElementType(before[0].element), 2);
    EXPECT_EQ(raisedCode([&] { HostPDFEditReadGetElementType(before.back().element); }),
              host::ObjectNoLongerExists);
    // The first container's inner list is gone with the element that owned it, and the page list
    // now counts 1.
    EXPECT_EQ(raisedCode([&] { HostPDFEditReadGetElementCount(inner[0]); }),
              host::ObjectNoLongerExists);
    EXPECT_EQ(HostPDFEditReadGetElementCount(content), 1);
    // Built again outside any acquisition, the tree waits for the next release to be dropped.
    HostPagePDEContentAcquire(page, 1);
    HostPagePDEContentRelease(page, 1);
    std::string many;
    // The new content has five more paths than the old tree had elements. The list handle is
    // reused and the highest new index, before.size() + 4, is a path.
    for (size_t i = 0; i < before.size() + 5; ++i)
        many += "0 0 1 1 re f\n";
    replaceContent(many);
    HostContent again = HostPagePDEContentAcquire(page, 1);
    EXPECT_EQ(again, content);
    EXPECT_EQ(HostPDFEditReadGetElementCount(again), static_cast<int32_t>(before.size() + 5));
    EXPECT_EQ(HostPDFEditReadGetElementType(at(again, static_cast<int>(before.size()) + 4)), 2);
    HostPagePDEContentRelease(page, 1);
    HostPDModelReleasePage(page);
}

// Whatever a caller may still hold that lives in the tree, or any change, keeps it.
TEST_F(ContentRead, TreesThatGaveOutTheirObjectsOrChangedAreKept) {
    // Each row applies one use to an element between an acquisition and its release, then checks
    // whether the tree survives that release. A tree is kept only when something handed out lives
    // in it or was changed.
    host::Document& doc = openContent();
    const struct {
        const char* what;
        const char* page;
        int element;
        // std::function lets rows with differently typed lambdas share one array.
        std::function<void(HostElement)> use;
        bool kept;
    } cases[] = {
        {"bounding box", "paths", 0, [](HostElement e) { boxOf(e); }, false},
        // A state's record names its colour spaces and ExtGState: the tree goes unless one of
        // them lives in it (a direct one, which the document does not share).
        {"graphic state of shared objects", "paths", 0, [](HostElement e) { graphicStateOf(e); },
         false},
        {"graphic state with a direct ExtGState", "paths", 13,
         [](HostElement e) { graphicStateOf(e); }, true},
        {"graphic state with a direct colour space", "paths", 15,
         [](HostElement e) { graphicStateOf(e); }, true},
        {"changed state", "paths", 0,
         [](HostElement e) {
             // Writing the state back even unchanged counts as a change, so the tree is kept.
             HostGraphicState gs = graphicStateOf(e);
             HostPDFEditWriteSetGraphicState(e, &gs, sizeof gs);
         },
         true},
        {"clip", "paths", 18, [](HostElement e) { HostPDFEditReadGetElementClip(e); }, true},
        {"named properties", "marked", 2,
         [](HostElement e) { HostPDFEditReadGetContainerProperties(e, nullptr); }, false},
        {"inline properties", "marked", 1,
         [](HostElement e) { HostPDFEditReadGetContainerProperties(e, nullptr); }, false},
        {"changed inline properties", "marked", 1,
         [](HostElement e) {
             // Removing a key from the inline dictionary changes it, so the tree is kept. Reading
             // the same dictionary (the row before) does not keep it.
             HostCosRemoveDictKey(HostPDFEditReadGetContainerProperties(e, nullptr),
                                  atom("ActualText"));
         },
         true},
        {"shared font", "text", 0, [](HostElement e) { HostPDFEditReadGetTextFont(e, 0, 0); },
         false},
    };
    for (const auto& c : cases) {
        HostPage page = HostPDModelAcquirePage(doc.handle(), pageIndex(c.page));
        HostContent content = HostPagePDEContentAcquire(page, 1);
        c.use(at(content, c.element));
        HostPagePDEContentRelease(page, 1);
        // A non-null content after the release means the tree was kept.
        EXPECT_EQ(host::contentStore(doc).state(host::pageOf(page))->content != nullptr, c.kept)
            << c.what;
        HostPDModelReleasePage(page);
    }
}

// What a tree that was let go handed out of the objects the document shares still reads.
TEST_F(ContentRead, SharedObjectsHandedOutOutliveTheTreeThatWasLetGo) {
    host::Document& doc = openContent();
    // Runs read on a freshly acquired content, checks after the release that the tree was dropped,
    // and returns what read produced for use afterwards.
    auto readAndRelease = [&](const char* name, auto read) {
        HostPage page = HostPDModelAcquirePage(doc.handle(), pageIndex(name));
        HostContent content = HostPagePDEContentAcquire(page, 1);
        auto result = read(content);
        HostPagePDEContentRelease(page, 1);
        EXPECT_TRUE(host::contentStore(doc).state(host::pageOf(page))->content == nullptr) << name;
        HostPDModelReleasePage(page);
        return result;
    };
    const HostGraphicState red = readAndRelease(
        "paths", [&](HostContent content) { return graphicStateOf(at(content, 12)); });
    const HostFont font = readAndRelease("text", [&](HostContent content) {
        return HostPDFEditReadGetTextFont(at(content, 0), 0, 0);
    });

    // The colour space, ExtGState and font came from the dropped trees yet still answer. The
    // ExtGState is the one with a fill alpha (ca) of 0.5.
    EXPECT_EQ(HostPDFEditReadGetColorSpaceFamily(red.fill.space), atom("DeviceRGB"));
    const HostCosObj extGState = HostPDFEditReadGetExtGStateCosObj(red.extGState);
    EXPECT_FLOAT_EQ(HostCosReadReal(HostCosGetDictValue(extGState, atom("ca"))), 0.5f);
    HostFontAttributes attributes{};
    HostPDFEditReadGetFontAttributes(font, &attributes, HostFontAttributesSize);
    EXPECT_EQ(attributes.name, atom("Helvetica"));
}

// Only painting operators and containers become elements. In these tests 1 is text, 2 a path, 3 an
// image, 4 a form, 12 a container and 16 a shading.
TEST_F(ContentRead, EachPageGivesItsElementsInOrderWithoutStateOperators) {
    host::Document& doc = openContent();
    const struct {
        const char* page;
        std::vector<int32_t> types;
    } cases[] = {
        {"text", {1, 2}}, // the clipping-only text is no element
        {"paths", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {"images", {3, 3, 3, 3, 3}},
        {"forms", {4, 4, 4}},
        {"marked", {12, 12, 12, 12, 12, 1, 12, 1}},
        {"shading", {16, 16}},
        {"split", {2, 1}},
    };
    // types() lists the element types of the top-level list only, not of containers or forms.
    for (const auto& c : cases)
        EXPECT_EQ(types(acquire(doc, pageIndex(c.page))), c.types) << c.page;
}

// Each of the 19 path elements reports its paint operator value, compared as one list.
TEST_F(ContentRead, PathsCarryTheirPaintBitsAndBoxesIncludeMatrixAndStroke) {
    host::Document& doc = openContent();
    HostContent content = acquire(doc, pageIndex("paths"));
    const std::vector<uint32_t> expected = {1, 1, 2, 2, 4, 3, 5, 3, 5, 2,
                                            2, 1, 2, 1, 2, 2, 2, 2, 1};
    std::vector<uint32_t> paint;
    for (int i = 0; i < HostPDFEditReadGetElementCount(content); ++i)
        paint.push_back(HostPDFEditReadGetPathPaintOp(at(content, i)));
    EXPECT_EQ(paint, expected);
    // A 2-unit stroke reaches one unit past its path.
    EXPECT_RECT_NEAR(boxOf(at(content, 0)), 49, 49, 151, 151, 0.01);
    // Element 2 adds no stroke width, so its box is the rectangle itself.
    EXPECT_RECT_NEAR(boxOf(at(content, 2)), 50, 200, 150, 300, 0.01);
    // Container queries on a non-container raise BadParameter.
    EXPECT_EQ(raisedCode([&] { HostPDFEditReadGetContainerTag(at(content, 0)); }),
              host::BadParameter);
}

// A form element's box is its content mapped by its matrix. Two Do's of the same form share one
// content list, whose elements stay in the form's own space.
TEST_F(ContentRead, ElementsInsideAFormAreInFormSpaceAndTheFormIsOneSharedTree) {
    host::Document& doc = openContent();
    HostContent content = acquire(doc, pageIndex("forms"));
    HostElement first = at(content, 0);
    HostElement second = at(content, 1);
    HostFixedMatrix m{};
    HostPDFEditWriteGetFormMatrix(second, &m);
    EXPECT_DOUBLE_EQ(fixed(m.a), 0.5);
    EXPECT_DOUBLE_EQ(fixed(m.h), 300);
    EXPECT_RECT_NEAR(boxOf(first), 50, 400, 250, 600, 0.01);
    EXPECT_RECT_NEAR(boxOf(second), 300, 100, 400, 200, 0.01);

    HostContent form = HostPDFEditWriteGetFormContent(first);
    // Both placements give the same form content handle.
    EXPECT_EQ(HostPDFEditWriteGetFormContent(second), form);
    EXPECT_EQ(types(form), (std::vector<int32_t>{2, 1, 4, 2}));
    // The nested form: its "Matrix" (0.5, at 10 10) times the cm at its Do (at 50 50).
    HostElement nested = at(form, 2);
    HostPDFEditWriteGetFormMatrix(nested, &m);
    EXPECT_DOUBLE_EQ(fixed(m.a), 0.5);
    EXPECT_DOUBLE_EQ(fixed(m.h), 60);
    // The nested form's matrix gives a box 50 units wide starting at 60, 60.
    EXPECT_RECT_NEAR(boxOf(nested), 60, 60, 110, 110, 0.01);
    HostContent inner = HostPDFEditWriteGetFormContent(nested);
    EXPECT_EQ(types(inner), (std::vector<int32_t>{2}));
    // The innermost form's path keeps the ExtGState set inside the form.
    EXPECT_NE(graphicStateOf(at(inner, 0)).extGState, nullptr);
}

// Each row gives a container's tag, whether it has a property list, the inline word the call
// reports, and its child count. HVPFS has no children.
TEST_F(ContentRead, ContainersKeepTagsPropertiesNestingAndEmptyOnes) {
    host::Document& doc = openContent();
    HostContent content = acquire(doc, pageIndex("marked"));
    const struct {
        int index;
        const char* tag;
        bool hasProperties;
        uint16_t inlineWord;
        int children;
    } cases[] = {
        {0, "Artifact", false, 1, 1}, {1, "Span", true, 1, 1}, {2, "P", true, 0, 1},
        {3, "HVPFS", false, 1, 0},    {4, "OC", true, 0, 1},   {6, "Span", true, 1, 1},
    };
    for (const auto& c : cases) {
        HostElement container = at(content, c.index);
        EXPECT_EQ(HostPDFEditReadGetContainerTag(container), atom(c.tag)) << c.index;
        // Preset to 1, so a 0 in a row shows the call wrote it.
        uint16_t word = 1;
        const HostCosObj props = HostPDFEditReadGetContainerProperties(container, &word);
        EXPECT_EQ(!host::isNullHandle(props), c.hasProperties) << c.index;
        EXPECT_EQ(word, c.inlineWord) << c.index;
        EXPECT_EQ(HostPDFEditReadGetElementCount(HostPDFEditReadGetContainerContent(container)),
                  c.children)
            << c.index;
    }
    uint16_t word = 1;
    // Element 2's properties are named, and its dictionary carries a Title string.
    const HostCosObj named = HostPDFEditReadGetContainerProperties(at(content, 2), &word);
    uint32_t length = 0;
    // The bytes come with an explicit length, so the string is built from both.
    const char* title = HostCosReadStringBytes(HostCosGetDictValue(named, atom("Title")), &length);
    EXPECT_EQ(std::string(title, length), "named");
    HostContent inner = HostPDFEditReadGetContainerContent(at(content, 2));
    EXPECT_EQ(HostPDFEditReadGetContainerTag(at(inner, 0)), atom("Inner"));
    // Optional content reaches the elements inside.
    HostElement green = at(HostPDFEditReadGetContainerContent(at(content, 4)), 0);
    // The path inside the OC container reports a layer membership; element 5, outside any OC,
    // reports none.
    EXPECT_NE(HostPDFEditReadGetElementLayerMembership(green), nullptr);
    EXPECT_EQ(HostPDFEditReadGetElementLayerMembership(at(content, 5)), nullptr);
}

// An inline property list qpdf read with a warning cannot be read again as written: asking for
// it raises a file error for the caller's frame instead of throwing through the caller.
TEST_F(ContentRead, AnInlinePropertyListThatDoesNotReadAgainRaises) {
    // The properties are written inline, and reading them once more raises FileError, which
    // raisedCode captures.
    host::Document& doc = openContent({{"odd", {"/Span << /A# 1 >> BDC EMC\n"}}});
    HostElement container = at(acquire(doc, 0), 0);
    uint16_t word = 0;
    EXPECT_EQ(raisedCode([&] { HostPDFEditReadGetContainerProperties(container, &word); }),
              host::FileError);
}

TEST_F(ContentRead, TextRunsFollowTheTextStateAndStandardFontWidths) {
    host::Document& doc = openContent();
    HostContent content = acquire(doc, pageIndex("text"));
    HostElement text = at(content, 0);
    // The text element on this page holds 10 runs, indexes 0 to 9.
    ASSERT_EQ(HostPDFEditReadGetTextRunCount(text), 10);

    // Helvetica: H 722, e 556, l 222, o 556, space 278, W 944, r 333, d 556.
    const double hello = (722 + 556 + 222 + 222 + 556 + 278 + 944 + 556 + 333 + 222 + 556) / 1e3;
    HostFixedRect r{};
    // Kind 1 addresses runs by index, here run 0.
    HostPDFEditReadGetTextRunBBox(text, 1, 0, &r);
    EXPECT_RECT_NEAR(fromFixed(r), 72, 700 - 0.2 * 24, 72 + hello * 24, 700 + 0.8 * 24, 0.01);
    // [(Kerned) -250 (Text) 120 (Here)]: the numbers move the text back by thousandths.
    const double kerned = (667 + 556 + 333 + 556 + 556 + 556) + 250 + (611 + 556 + 500 + 278) -
                          120 + (722 + 556 + 333 + 556);
    HostPDFEditReadGetTextRunBBox(text, 1, 1, &r);
    EXPECT_NEAR(fixed(r.left), 72, 0.01);
    EXPECT_NEAR(fixed(r.right), 72 + kerned * 24 / 1000, 0.01);
    EXPECT_NEAR(fixed(r.bottom), 670 - 0.2 * 24, 0.01);
    // Points are 16.16 fixed, hence << 16. The run's top is 670 + 0.8 × 24 = 689.2, so y 675 is
    // inside and y 700 is not.
    EXPECT_EQ(HostPDFEditReadTextRunContainsPoint(text, 1, 1, 80 << 16, 675 << 16), 1);
    EXPECT_EQ(HostPDFEditReadTextRunContainsPoint(text, 1, 1, 80 << 16, 700 << 16), 0);

    const struct {
        int run;
        double charSpacing, wordSpacing, scaling, rise, size;
        int mode;
    } states[] = {
        {0, 0, 0, 100, 0, 24, 0}, {4, 1, 2, 100, 0, 18, 0}, {5, 3, 5, 80, 4, 18, 0},
        {6, 0, 0, 100, 0, 18, 1}, {7, 0, 0, 100, 0, 18, 2}, {8, 0, 0, 100, 0, 18, 3},
    };
    for (const auto& s : states) {
        HostTextState t{};
        HostPDFEditReadGetTextRunState(text, 1, s.run, &t, HostTextStateSize);
        EXPECT_DOUBLE_EQ(fixed(t.charSpacing), s.charSpacing) << s.run;
        EXPECT_DOUBLE_EQ(fixed(t.wordSpacing), s.wordSpacing) << s.run;
        EXPECT_DOUBLE_EQ(fixed(t.horizontalScaling), s.scaling) << s.run;
        EXPECT_DOUBLE_EQ(fixed(t.rise), s.rise) << s.run;
        EXPECT_DOUBLE_EQ(fixed(t.fontSize), s.size) << s.run;
        EXPECT_EQ(t.renderMode, s.mode) << s.run;
    }
    // T* and ' move down by the leading (20), " as well after setting its spacings.
    for (int run = 2; run <= 4; ++run) {
        HostPDFEditReadGetTextRunBBox(text, 1, run, &r);
        EXPECT_NEAR(fixed(r.bottom), 670 - 20 * (run - 1) - 0.2 * 18, 0.01) << run;
    }
    // Times-Roman: "Spaced out words" with 3 Tc, 5 Tw on both spaces, 80 % scaling.
    // S 556 p 500 a 444 c 444 e 444 d 500, space 250, o 500 u 500 t 278, space 250,
    // w 722 o 500 r 333 d 500 s 389.
    const double glyphs = 2888 + 250 + 1278 + 250 + 2444;
    // Glyph widths total 6860 thousandths, giving 123.48 at 18 points. Add 16 characters × 3 Tc
    // and 2 spaces × 5 Tw for 181.48, then 80 % scaling gives 145.184.
    const double spaced = (glyphs / 1000 * 18 + 16 * 3 + 2 * 5) * 0.8;
    HostPDFEditReadGetTextRunBBox(text, 1, 5, &r);
    EXPECT_NEAR(fixed(r.right) - fixed(r.left), spaced, 0.01);
    // Run 10 is one past the last of the 10 runs.
    EXPECT_EQ(raisedCode([&] { HostPDFEditReadGetTextRunBBox(text, 1, 10, &r); }),
              host::IndexOutOfRange);
    HostTextState small{};
    // A struct size of 20 is smaller than the call needs, so it is refused.
    EXPECT_EQ(raisedCode([&] { HostPDFEditReadGetTextRunState(text, 1, 0, &small, 20); }),
              host::BadParameter);
}

TEST_F(ContentRead, ClipsAccumulateAndAnswerHitTestsInContentSpace) {
    host::Document& doc = openContent();
    HostContent content = acquire(doc, pageIndex("paths"));
    // Element 0 is drawn before any W, so it has no clip.
    EXPECT_EQ(HostPDFEditReadGetElementClip(at(content, 0)), nullptr);
    HostClip rectangle = HostPDFEditReadGetElementClip(at(content, 9));
    ASSERT_NE(rectangle, nullptr);
    ASSERT_EQ(HostPDFEditReadGetClipItemCount(rectangle), 1);
    HostClipItem item = HostPDFEditReadGetClipItem(rectangle, 0);
    // The rectangle clip holds x 450 and excludes x 380 at y 100.
    EXPECT_EQ(HostPDFEditReadClipItemContainsPoint(item, 450 << 16, 100 << 16), 1);
    EXPECT_EQ(HostPDFEditReadClipItemContainsPoint(item, 380 << 16, 100 << 16), 0);
    // The even-odd triangle clip, and nothing left after its Q.
    HostClip triangle = HostPDFEditReadGetElementClip(at(content, 10));
    HostClipItem t = HostPDFEditReadGetClipItem(triangle, 0);
    EXPECT_EQ(HostPDFEditReadClipItemContainsPoint(t, 490 << 16, 440 << 16), 1);
    EXPECT_EQ(HostPDFEditReadClipItemContainsPoint(t, 425 << 16, 510 << 16), 0);
    // The triangle's clip was set inside q .. Q, so element 11 after the Q has none again, and the
    // triangle's single item makes index 1 out of range.
    EXPECT_EQ(HostPDFEditReadGetElementClip(at(content, 11)), nullptr);
    EXPECT_EQ(raisedCode([&] { HostPDFEditReadGetClipItem(triangle, 1); }), host::IndexOutOfRange);
    // Clipping text clips what follows it.
    HostContent text = acquire(doc, pageIndex("text"));
    // The clipping-only text is no element of its own; its clip shows up on element 1 that follows
    // it.
    HostClip byText = HostPDFEditReadGetElementClip(at(text, 1));
    ASSERT_NE(byText, nullptr);
    EXPECT_EQ(HostPDFEditReadClipItemContainsPoint(HostPDFEditReadGetClipItem(byText, 0), 80 << 16,
                                                   410 << 16),
              1);
}

// Each element answers the clip and the layer it is drawn under, whichever of the two changes
// between elements, and a form of a layer of its own keeps the clip it is drawn under.
TEST_F(ContentRead, ElementsKeepTheClipAndLayerTheyAreDrawnUnder) {
    // From the top: Fm1 under a clip, a clipped path inside OC1, a clipped path, a plain path, and
    // Fm1 again unclipped. Each clip is set inside its own q .. Q.
    host::Document& doc = openContent({{"under",
                                        {"q 0 0 300 300 re W n /Fm1 Do Q\n"
                                         "/OC /OC1 BDC q 0 0 100 100 re W n 0 0 50 50 re f Q EMC\n"
                                         "q 0 0 100 100 re W n 10 10 20 20 re f Q\n"
                                         "10 10 20 20 re f\n"
                                         "/Fm1 Do\n"}}});
    QPDFObjectHandle page = doc.qpdf().getAllPages().at(0);
    QPDFObjectHandle resources = page.getKey("/Resources");
    // Giving the form dictionary an /OC entry pointing at OC1 makes both of its placements members
    // of that layer.
    resources.getKey("/XObject")
        .getKey("/Fm1")
        .getDict()
        .replaceKey("/OC", resources.getKey("/Properties").getKey("/OC1"));
    HostContent content = acquire(doc, 0);
    const struct {
        const char* what;
        HostElement element;
        bool clipped;
        bool inLayer;
    } cases[] = {
        {"clipped form of a layer", at(content, 0), true, true},
        {"clipped path in optional content",
         at(HostPDFEditReadGetContainerContent(at(content, 1)), 0), true, true},
        {"clipped path", at(content, 2), true, false},
        {"path", at(content, 3), false, false},
        {"form of a layer", at(content, 4), false, true},
    };
    for (const auto& c : cases) {
        const HostClip clip = HostPDFEditReadGetElementClip(c.element);
        EXPECT_EQ(clip != nullptr, c.clipped) << c.what;
        if (clip != nullptr) {
            // Each clipped element was drawn under exactly one W.
            EXPECT_EQ(HostPDFEditReadGetClipItemCount(clip), 1) << c.what;
        }
        EXPECT_EQ(HostPDFEditReadGetElementLayerMembership(c.element) != nullptr, c.inLayer)
            << c.what;
    }
}

// Clips set one after another, some inside q .. Q: each element's clip answers its own items,
// first set first, and an item shared by clips is the same item in each.
TEST_F(ContentRead, EachClipAnswersTheItemsSetBeforeItInOrder) {
    // Clip j is the unit square at x = j (at x = 5000 + j after the Q); a rectangle is drawn
    // after each clip.
    const int chain = 3000, branch = 300;
    // Clip j is added while clip j-1 is still in force, so element j of the chain sees j+1 items.
    // The Q ends them all, and the branch restarts at x = 5000.
    std::string content = "q\n";
    for (int j = 0; j < chain; ++j)
        content += std::to_string(j) + " 0 1 1 re W n 0 0 1 1 re f\n";
    content += "Q\n";
    for (int j = 0; j < branch; ++j)
        content += std::to_string(5000 + j) + " 0 1 1 re W n 0 0 1 1 re f\n";
    host::Document& doc = openContent({{"clips", {content}}});
    HostContent list = acquire(doc, 0);
    // One filled rectangle per clip gives 3300 elements.
    ASSERT_EQ(HostPDFEditReadGetElementCount(list), chain + branch);
    auto holds = [](HostClipItem item, int x) {
        // (2x + 1) << 15 is x + 0.5 in 16.16 fixed, so this tests the centre of unit square x at
        // height 0.5. For x = 3 it is 7 << 15, that is 3.5.
        return HostPDFEditReadClipItemContainsPoint(item, (2 * x + 1) << 15, 1 << 15) == 1;
    };
    auto expectItems = [&](int element, int first) {
        HostClip clip = HostPDFEditReadGetElementClip(at(list, element));
        // A chain element e has e + 1 items. Branch element chain + k has k + 1, since the Q
        // dropped the chain's items.
        const int count = element < chain ? element + 1 : element - chain + 1;
        ASSERT_EQ(HostPDFEditReadGetClipItemCount(clip), count) << element;
        for (int j = 0; j < count; ++j) {
            HostClipItem item = HostPDFEditReadGetClipItem(clip, j);
            EXPECT_TRUE(holds(item, first + j)) << element << " " << j;
            // Each item holds only its own square, which proves item j is clip j and the order is
            // first set first.
            EXPECT_FALSE(holds(item, first + j + 1)) << element << " " << j;
        }
        EXPECT_EQ(raisedCode([&] { HostPDFEditReadGetClipItem(clip, count); }),
                  host::IndexOutOfRange);
    };
    // The chosen elements include values on both sides of 1024 and 2048 and the chain's last
    // element.
    for (int element : {0, 1, 2, 3, 5, 8, 13, 64, 100, 1023, 1024, 2047, chain - 1})
        expectItems(element, 0);
    for (int element : {chain, chain + 1, chain + 7, chain + branch - 1})
        expectItems(element, 5000);
    HostClip last = HostPDFEditReadGetElementClip(at(list, chain - 1));
    HostClip earlier = HostPDFEditReadGetElementClip(at(list, 700));
    // Element 700's clip holds the first 701 items of the chain. The last chain element's clip
    // gives the same item handles at those indexes.
    for (int j : {0, 1, 350, 700})
        EXPECT_EQ(HostPDFEditReadGetClipItem(last, j), HostPDFEditReadGetClipItem(earlier, j));
    // The branch's first item is a different clip from the chain's, so its handle differs.
    EXPECT_NE(HostPDFEditReadGetClipItem(last, 0),
              HostPDFEditReadGetClipItem(HostPDFEditReadGetElementClip(at(list, chain)), 0));
}

TEST_F(ContentRead, ImagesShadingsAndSplitContentHaveTheirBoxes) {
    host::Document& doc = openContent();
    HostContent images = acquire(doc, pageIndex("images"));
    // Image boxes follow the placing matrix. Element 3, an 8 × 2 stencil, maps to a box 100 wide
    // and 50 high.
    EXPECT_RECT_NEAR(boxOf(at(images, 0)), 50, 600, 150, 700, 0.01);
    EXPECT_RECT_NEAR(boxOf(at(images, 3)), 50, 450, 150, 500, 0.01);
    HostContent shading = acquire(doc, pageIndex("shading"));
    EXPECT_RECT_NEAR(boxOf(at(shading, 0)), 50, 50, 250, 250, 0.01);
    EXPECT_RECT_NEAR(boxOf(at(shading, 1)), 300, 50, 500, 250, 0.01);
    HostContent split = acquire(doc, pageIndex("split"));
    EXPECT_RECT_NEAR(boxOf(at(split, 0)), 50, 50, 150, 150, 0.01);
    // The split page's text element holds a single run.
    EXPECT_EQ(HostPDFEditReadGetTextRunCount(at(split, 1)), 1);
}

} // namespace
