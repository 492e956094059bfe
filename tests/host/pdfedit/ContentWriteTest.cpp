// Changing graphic states and element lists, and committing: what the regenerated content
// and resources hold, read back from the saved file.
#include "ContentTestSupport.h"
#include "HeldBytes.h"
#include "OpenBenchFixtures.h"

#include "document/Pages.h"
#include "pdfedit/ContentAccess.h"
#include "pdfedit/ContentHandles.h"
#include "pdfedit/ContentRewrite.h"
#include "pdfedit/ContentStore.h"

#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace {

// Adds what the write tests share to ContentTest: ExtGStates that can be told apart after a save,
// a commit of one page, and saving and reopening in one step.
class ContentWrite : public ContentTest {
protected:
    // A new ExtGState whose dictionary carries a marker key, so it can be recognised later.
    HostExtGState markedExtGState(host::Document& doc, const char* marker) {
        HostCosDocument cos = HostPDModelGetCosDocument(doc.handle());
        // The empty ExtGState is made in the document's Cos layer. Its dictionary then gets a
        // Marker name holding the given text, which survives saving and reading back.
        HostExtGState gs = HostPDFEditWriteMakeEmptyExtGState(cos);
        HostCosPutDictValue(HostPDFEditReadGetExtGStateCosObj(gs), atom("Marker"),
                            HostCosMakeName(cos, 0, marker));
        return gs;
    }
    HostAtom markerOf(HostExtGState gs) {
        if (gs == nullptr)
            return HostNullAtom;
        const HostCosObj value =
            HostCosGetDictValue(HostPDFEditReadGetExtGStateCosObj(gs), atom("Marker"));
        // A Marker value whose type code is 0 gives HostNullAtom, so an ExtGState not made by
        // markedExtGState compares equal to no marker at all.
        return HostCosGetTypeCode(value) == 0 ? HostNullAtom : HostCosReadNameAtom(value);
    }
    void commit(host::Document& doc, int index) {
        // The content is not acquired here: the commit works on whatever the test acquired or
        // changed earlier.
        HostPage page = HostPDModelAcquirePage(doc.handle(), index);
        HostPagePDEContentCommit(page, 1);
        HostPDModelReleasePage(page);
    }
    host::Document& reopen(host::Document& doc, const std::string& name) {
        // The copy is saved before the document is closed. After this the doc reference must not
        // be used, and the returned document is read from the saved file.
        const std::string path = saveCopy(doc, name);
        host::documents().close(doc);
        return host::documents().open(path);
    }
    // Fails naming the first of the texts not found in order in the bytes.
    static void expectInOrder(const std::string& bytes, std::initializer_list<const char*> texts) {
        size_t from = 0;
        for (const char* expected : texts) {
            const size_t found = bytes.find(expected, from);
            ASSERT_NE(found, std::string::npos) << expected << " in\n" << bytes;
            // The next search starts one past the start of the last match, so the texts must
            // appear in the given order but may overlap. For example, in "/A MP 0 0 1 1 re f", "/A
            // MP" is found at 0, then " re" is searched for from 1 and found at 13. ASSERT_NE
            // returns only from this helper.
            from = found + 1;
        }
    }
};

TEST_F(ContentWrite, AnUnchangedCommitKeepsHandlesAndOnlyTheResourcesInUse) {
    host::Document& doc = openContent();
    const int forms = pageIndex("forms");
    HostContent content = acquire(doc, forms);
    HostElement first = at(content, 0);
    // Clearing bit 1 of the document flags first lets the check after the commit show that even an
    // unchanged commit sets it again.
    HostPDModelClearDocFlags(doc.handle(), 1);
    commit(doc, forms);
    EXPECT_EQ(HostPDModelGetDocFlags(doc.handle()) & 1, 1u);
    // The same element handle and the same content handle come back after the commit, so an
    // unchanged commit keeps the tree the test already holds.
    EXPECT_EQ(at(content, 0), first);
    EXPECT_EQ(acquire(doc, forms), content);

    HostPage page = HostPDModelAcquirePage(doc.handle(), forms);
    const HostCosObj resources = HostPDModelGetPageResources(page);
    // After the commit the page's resources hold only what its content uses: Fm1 and Fm2 stay, Im1
    // and the listed categories go, and ProcSet is kept.
    const HostCosObj xobjects = HostCosGetDictValue(resources, atom("XObject"));
    EXPECT_EQ(HostCosTestDictKey(xobjects, "Fm1"), 1);
    EXPECT_EQ(HostCosTestDictKey(xobjects, "Fm2"), 1);
    EXPECT_EQ(HostCosTestDictKey(xobjects, "Im1"), 0);
    for (const char* unused : {"Font", "ExtGState", "Shading", "Pattern", "Properties"})
        EXPECT_EQ(HostCosTestDictKeyAtom(resources, atom(unused)), 0) << unused;
    EXPECT_EQ(HostCosTestDictKey(resources, "ProcSet"), 1);
    EXPECT_EQ(host::contentStore(doc).state(host::pageOf(page))->commits, 1);
    // Another page sharing the same resource dictionary keeps all of it.
    HostPage other = HostPDModelAcquirePage(doc.handle(), pageIndex("text"));
    EXPECT_EQ(HostCosTestDictKey(
                  HostCosGetDictValue(HostPDModelGetPageResources(other), atom("XObject")), "Im1"),
              1);
}

// Read again, regenerated content gives the elements it was made from.
TEST_F(ContentWrite, CommittedPagesReadBackAsTheSameElements) {
    host::Document& doc = openContent();
    // Every page's element types are taken before the save. Reading each page of the reopened file
    // must give the same list, page by page.
    std::vector<std::vector<int32_t>> before;
    for (int i = 0; i < HostPDModelGetPageCount(doc.handle()); ++i)
        before.push_back(types(acquire(doc, i)));
    host::Document& reopened = host::documents().open(commitAllAndSave(doc, "saved.pdf"));
    for (int i = 0; i < HostPDModelGetPageCount(reopened.handle()); ++i)
        EXPECT_EQ(types(acquire(reopened, i)), before[static_cast<size_t>(i)])
            << fixtures::contentPages()[static_cast<size_t>(i)].name;
}

// A page committed unchanged and released goes, as an unread one does: built again from the
// content it wrote, every handle given before finds an element of the same type and box, and
// the page's written content (kept aside until the save) is what the saved file holds.
TEST_F(ContentWrite, ACommittedPageThatIsReleasedGoesAndComesBackFromWhatItWrote) {
    host::Document& doc = openContent();
    // Each handle is kept with its type and box, so the same handles can be asked again after the
    // tree they came from is dropped.
    struct Seen {
        HostElement element;
        int32_t type;
        Rect box;
    };
    std::vector<std::string> written;
    for (int i = 0; i < HostPDModelGetPageCount(doc.handle()); ++i) {
        SCOPED_TRACE(fixtures::contentPages()[static_cast<size_t>(i)].name);
        HostPage page = HostPDModelAcquirePage(doc.handle(), i);
        HostContent content = HostPagePDEContentAcquire(page, 1);
        std::vector<Seen> seen;
        for (int e = 0; e < HostPDFEditReadGetElementCount(content); ++e)
            seen.push_back({at(content, e), HostPDFEditReadGetElementType(at(content, e)),
                            boxOf(at(content, e))});
        HostPagePDEContentCommit(page, 1);
        HostPagePDEContentRelease(page, 1);
        // Release after commit drops the page's tree in the store. The handle reads below must
        // then be answered from a tree built again out of the written content.
        EXPECT_EQ(host::contentStore(doc).state(host::pageOf(page))->content, nullptr);
        for (const Seen& before : seen) {
            EXPECT_EQ(HostPDFEditReadGetElementType(before.element), before.type);
            EXPECT_RECT_NEAR(boxOf(before.element), before.box.left, before.box.bottom,
                             before.box.right, before.box.top, 1e-3);
        }
        // The written content is read while the page is still acquired and before any save. The
        // comparison after reopening then shows that the save wrote exactly what the commit
        // produced.
        written.push_back(pageBytes(page));
        HostPDModelReleasePage(page);
    }
    host::Document& saved = reopen(doc, "released.pdf");
    for (int i = 0; i < HostPDModelGetPageCount(saved.handle()); ++i) {
        HostPage page = HostPDModelAcquirePage(saved.handle(), i);
        EXPECT_EQ(pageBytes(page), written[static_cast<size_t>(i)]) << i;
        HostPDModelReleasePage(page);
    }
}

// Rewriting a whole document holds no page's tree, nor the slots of its handles, once the page
// is written: what a long document costs is one page at a time.
TEST_F(ContentWrite, RewritingEveryPageKeepsNoTreeOnceItsPageIsWritten) {
    host::Document& doc = openContent();
    std::ostringstream errors;
    // rewriteAllContent returns 0 when every page was rewritten, and writes its messages to errors
    // for the failure output.
    ASSERT_EQ(host::rewriteAllContent(doc, errors), 0) << errors.str();
    for (int i = 0; i < HostPDModelGetPageCount(doc.handle()); ++i) {
        HostPage page = HostPDModelAcquirePage(doc.handle(), i);
        const host::PageContentState* state = host::contentStore(doc).state(host::pageOf(page));
        ASSERT_NE(state, nullptr);
        // Each page must show exactly one commit, with neither its content tree nor its handle
        // slots kept afterwards.
        EXPECT_EQ(state->commits, 1) << i;
        EXPECT_EQ(state->content, nullptr) << i;
        EXPECT_EQ(state->handles, nullptr) << i;
        HostPDModelReleasePage(page);
    }
}

// A page whose regenerated content uses its shared resource dictionary as it stands keeps naming
// that dictionary, instead of holding a copy of its own (one that uses less gets its own, see
// AnUnchangedCommitKeepsHandlesAndOnlyTheResourcesInUse).
TEST_F(ContentWrite, RewrittenPagesKeepTheSharedResourcesTheyUseWhole) {
    const std::string path = pathOf("shared.pdf");
    fixtures::writeOpenBenchDocument(path, 9);
    host::Document& doc = host::documents().open(path);
    // The page is released before its resources are returned; afterwards only the Cos handle's
    // word0 is compared.
    auto resourcesOf = [&](int index) {
        HostPage page = HostPDModelAcquirePage(doc.handle(), index);
        const HostCosObj resources = HostPDModelGetPageResources(page);
        HostPDModelReleasePage(page);
        return resources;
    };
    const HostCosObj shared = resourcesOf(0);
    std::ostringstream errors;
    ASSERT_EQ(host::rewriteAllContent(doc, errors), 0) << errors.str();
    // Pages 0 to 6 of the 9-page document must still name the same dictionary page 0 named before
    // the rewrite.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(resourcesOf(i).word0, shared.word0) << i;
    EXPECT_EQ(qpdfCheckProblems(saveCopy(doc, "rewritten.pdf")), "");
}

// What a rewrite keeps for each page it has written, once every page's objects are loaded: the
// new stream and the page's state, not a copy of the resources nor parts of its own besides.
TEST_F(ContentWrite, ARewriteKeepsLittleForEachPageWritten) {
    constexpr int kPages = 120;
    const std::string path = pathOf("long.pdf");
    fixtures::writeOpenBenchDocument(path, kPages);
    host::Document& doc = host::documents().open(path);
    // One pass acquires each page's content and reads its element count. It commits if asked, then
    // releases the content and the page in turn.
    auto pass = [&](int from, int to, bool commit) {
        for (int i = from; i < to; ++i) {
            HostPage page = HostPDModelAcquirePage(doc.handle(), i);
            HostContent content = HostPagePDEContentAcquire(page, 1);
            HostPDFEditReadGetElementCount(content);
            if (commit)
                HostPagePDEContentCommit(page, 1);
            HostPagePDEContentRelease(page, 1);
            HostPDModelReleasePage(page);
        }
    };
    // The first pass, without commits, loads every page's objects so that their cost is held
    // before the baseline. Committing the first quarter then moves the growth of the first commits
    // before the measurement as well.
    pass(0, kPages, false);
    pass(0, kPages / 4, true);
    const long before = heldBytes();
    pass(kPages / 4, kPages, true);
    // With 120 pages the first quarter is 30, so 90 pages are measured. Held bytes may grow by at
    // most 90 × 1536 = 138,240, plus under 90 more lost to integer division.
    EXPECT_LE((heldBytes() - before) / (kPages - kPages / 4), 1536)
        << "bytes kept for each page written";
}

// Trees the rewrite made and dropped, whose handles nobody was given, leave no entry behind in
// the handle registry.
TEST_F(ContentWrite, ARewriteLeavesNoHandleAreasOfItsDroppedTrees) {
    const std::string path = pathOf("areas.pdf");
    fixtures::writeOpenBenchDocument(path, 60);
    host::Document& doc = host::documents().open(path);
    // The registry's area count is taken before the 60-page rewrite; at most two areas may remain
    // added after it.
    const size_t before = host::contentHandles().areaCount();
    std::ostringstream errors;
    ASSERT_EQ(host::rewriteAllContent(doc, errors), 0) << errors.str();
    EXPECT_LE(host::contentHandles().areaCount(), before + 2);
}

TEST_F(ContentWrite, PagesAcquiredButNotCommittedKeepTheirStreamsByteForByte) {
    host::Document& doc = openContent();
    const std::string original = pathOf("content.pdf");
    // Each page's content is acquired and released with no commit in between.
    for (int i = 0; i < HostPDModelGetPageCount(doc.handle()); ++i) {
        HostPage page = HostPDModelAcquirePage(doc.handle(), i);
        HostPagePDEContentAcquire(page, 1);
        HostPagePDEContentRelease(page, 1);
        HostPDModelReleasePage(page);
    }
    const std::string saved = saveCopy(doc, "saved.pdf");
    // Both files are read through a separate qpdf reading, not through the host. getRawStreamData
    // compares the stored, still-encoded bytes, so even the stream filters must be unchanged.
    auto before = readIndependently(original);
    auto after = readIndependently(saved);
    const auto beforePages = before->getAllPages();
    const auto afterPages = after->getAllPages();
    ASSERT_EQ(beforePages.size(), afterPages.size());
    for (size_t i = 0; i < beforePages.size(); ++i) {
        QPDFObjectHandle a = beforePages[i];
        QPDFObjectHandle b = afterPages[i];
        EXPECT_EQ(QPDFPageObjectHelper(a).getPageContents().size(),
                  QPDFPageObjectHelper(b).getPageContents().size());
        auto rawBytes = [](QPDFObjectHandle pageDict) {
            std::string bytes;
            for (QPDFObjectHandle stream : QPDFPageObjectHelper(pageDict).getPageContents()) {
                std::shared_ptr<Buffer> raw = stream.getRawStreamData();
                bytes.append(reinterpret_cast<const char*>(raw->getBuffer()), raw->getSize());
            }
            return bytes;
        };
        const std::string bytesA = rawBytes(a);
        const std::string bytesB = rawBytes(b);
        EXPECT_EQ(bytesA, bytesB) << "page " << i;
    }
}

TEST_F(ContentWrite, AnExtGStateSetOnOneElementReachesOnlyThatElement) {
    host::Document& doc = openContent();
    const int paths = pageIndex("paths");
    HostContent content = acquire(doc, paths);
    HostExtGState gs = markedExtGState(doc, "Halftone");
    HostElement target = at(content, 2);
    HostGraphicState state = graphicStateOf(target);
    state.extGState = gs;
    state.flags = 0; // the ExtGState is written whatever the flags word says
    HostPDFEditWriteSetGraphicState(target, &state, HostGraphicStateSize);
    // The test's reference to gs is released right after it is set. The marker still reads back
    // afterwards, which shows the element keeps the ExtGState it was given.
    HostPDFEditReadReleaseObject(gs);
    EXPECT_EQ(markerOf(graphicStateOf(target).extGState), atom("Halftone"));
    // A text run too: only run 1 gets it.
    HostContent text = acquire(doc, pageIndex("text"));
    HostGraphicState runState{};
    // Run 1 of element 0 is read, given its own marked ExtGState with HostGraphicStateExtGStateSet
    // in flags, and written back to that run alone.
    HostPDFEditReadGetTextRunGraphicState(at(text, 0), 1, 1, &runState, HostGraphicStateSize);
    HostExtGState runGs = markedExtGState(doc, "RunOnly");
    runState.extGState = runGs;
    runState.flags = HostGraphicStateExtGStateSet;
    HostPDFEditWriteSetTextRunGraphicState(at(text, 0), 1, &runState, HostGraphicStateSize);
    HostPDFEditReadReleaseObject(runGs);
    commit(doc, paths);
    commit(doc, pageIndex("text"));

    host::Document& reopened = reopen(doc, "saved.pdf");
    HostContent back = acquire(reopened, paths);
    const struct {
        int element;
        const char* marker; // "" none
        bool anyExtGState;
    } cases[] = {{1, "", false}, {2, "Halftone", true}, {3, "", false}, {12, "", true}};
    for (const auto& c : cases) {
        const HostGraphicState s = graphicStateOf(at(back, c.element));
        EXPECT_EQ(s.extGState != nullptr, c.anyExtGState) << c.element;
        EXPECT_EQ(markerOf(s.extGState), *c.marker ? atom(c.marker) : HostNullAtom) << c.element;
    }
    // The original GS1 keeps its name and object; the new one got a free name.
    HostPage page = HostPDModelAcquirePage(reopened.handle(), paths);
    const HostCosObj extGStates =
        HostCosGetDictValue(HostPDModelGetPageResources(page), atom("ExtGState"));
    EXPECT_EQ(HostCosTestDictKey(extGStates, "GS1"), 1);
    EXPECT_EQ(HostCosTestDictKey(extGStates, "GS4"), 1);
    EXPECT_EQ(markerOf(graphicStateOf(at(back, 12)).extGState), HostNullAtom);

    // A run after the marked one starts a text object of its own, so the ExtGState ends there.
    HostContent backText = acquire(reopened, pageIndex("text"));
    std::vector<HostAtom> markers;
    for (int i = 0; i < HostPDFEditReadGetElementCount(backText); ++i) {
        HostElement e = at(backText, i);
        // Only elements of type 1 have their runs read. The ten runs they hold together must show
        // RunOnly on run 1 and no marker on every other run.
        if (HostPDFEditReadGetElementType(e) != 1)
            continue;
        for (int run = 0; run < HostPDFEditReadGetTextRunCount(e); ++run) {
            HostGraphicState s{};
            HostPDFEditReadGetTextRunGraphicState(e, 1, run, &s, HostGraphicStateSize);
            markers.push_back(markerOf(s.extGState));
        }
    }
    ASSERT_EQ(markers.size(), 10u);
    for (size_t run = 0; run < markers.size(); ++run)
        EXPECT_EQ(markers[run], run == 1 ? atom("RunOnly") : HostNullAtom) << run;
    EXPECT_EQ(qpdfCheckProblems(pathOf("saved.pdf")), "");
}

// Content sets overprint only through an ExtGState: fields changed in a record are written with
// one made for them, after the element's own.
TEST_F(ContentWrite, OverprintFieldsChangedWithoutAnExtGStateAreWritten) {
    host::Document& doc = openContent();
    const int paths = pageIndex("paths");
    HostContent content = acquire(doc, paths);
    const struct {
        int element;
        uint16_t fill, stroke;
        int32_t mode;
    } cases[] = {{1, 1, 1, 1}, {2, 1, 0, 0}, {12, 0, 1, 1}};
    for (const auto& c : cases) {
        HostGraphicState state = graphicStateOf(at(content, c.element));
        state.fillOverprint = c.fill;
        state.strokeOverprint = c.stroke;
        state.overprintMode = c.mode;
        HostPDFEditWriteSetGraphicState(at(content, c.element), &state, HostGraphicStateSize);
    }
    HostContent text = acquire(doc, pageIndex("text"));
    HostGraphicState runState{};
    HostPDFEditReadGetTextRunGraphicState(at(text, 0), 1, 1, &runState, HostGraphicStateSize);
    runState.fillOverprint = 1;
    // Fill overprint is set on run 1 of element 0 only, with no ExtGState given in the record.
    HostPDFEditWriteSetTextRunGraphicState(at(text, 0), 1, &runState, HostGraphicStateSize);
    commit(doc, paths);
    commit(doc, pageIndex("text"));

    host::Document& reopened = reopen(doc, "saved.pdf");
    HostContent back = acquire(reopened, paths);
    for (const auto& c : cases) {
        const HostGraphicState s = graphicStateOf(at(back, c.element));
        EXPECT_EQ(s.fillOverprint, c.fill) << c.element;
        EXPECT_EQ(s.strokeOverprint, c.stroke) << c.element;
        EXPECT_EQ(s.overprintMode, c.mode) << c.element;
    }
    // Element 3 was left unchanged, so its fill overprint must still read 0.
    EXPECT_EQ(graphicStateOf(at(back, 3)).fillOverprint, 0);
    HostContent backText = acquire(reopened, pageIndex("text"));
    std::vector<uint16_t> fills;
    for (int run = 0; run < HostPDFEditReadGetTextRunCount(at(backText, 0)); ++run) {
        HostGraphicState s{};
        HostPDFEditReadGetTextRunGraphicState(at(backText, 0), 1, run, &s, HostGraphicStateSize);
        fills.push_back(s.fillOverprint);
    }
    // At least three runs are required, so runs on both sides of run 1 show a fill overprint of 0.
    ASSERT_GE(fills.size(), 3u);
    for (size_t run = 0; run < fills.size(); ++run)
        EXPECT_EQ(fills[run], run == 1 ? 1 : 0) << run;
    EXPECT_EQ(qpdfCheckProblems(pathOf("saved.pdf")), "");
}

TEST_F(ContentWrite, MarkedPointsAreWrittenBackWhereTheyStood) {
    // The page mixes marked points with and without property lists, one of them naming the
    // resource MC0. They stand inside and outside a marked-content sequence and a text object.
    host::Document& doc =
        openContent({{"points",
                      {"/A MP 0 0 1 1 re f /B <</X 1>> DP /Inner BMC /C /MC0 DP "
                       "2 2 1 1 re f EMC BT /F1 9 Tf /D MP (t) Tj ET /End MP\n"}}});
    acquire(doc, 0);
    commit(doc, 0);
    host::Document& reopened = reopen(doc, "saved.pdf");
    HostPage page = HostPDModelAcquirePage(reopened.handle(), 0);
    // "/B << /X 1 >> DP" shows the inline dictionary rewritten with spaces around its delimiters.
    // A BT must follow "/D MP", which stood inside the text object in the source.
    expectInOrder(pageBytes(page), {"/A MP", " re", "/B << /X 1 >> DP", "/Inner BMC", "/C /MC0 DP",
                                    " re", "EMC", "/D MP", "BT", "/End MP"});
    EXPECT_EQ(
        HostCosTestDictKey(
            HostCosGetDictValue(HostPDModelGetPageResources(page), atom("Properties")), "MC0"),
        1);
    // The content reads back as three elements, of types 2, 12 and 1.
    EXPECT_EQ(types(acquire(reopened, 0)), (std::vector<int32_t>{2, 12, 1}));
}

// Operators the host does not know, and the compatibility sections that hold newer ones, are
// written back in place with their operands; the state set among them still reaches the
// elements after them.
TEST_F(ContentWrite, UnknownOperatorsAreWrittenBackInPlaceWithTheirOperands) {
    // Page 0 holds a compatibility section with a colour operator and newop, then d0x outside any
    // section. Page 1 holds the unknown operator later inside a marked sequence and a text object.
    host::Document& doc = openContent(
        {{"unknown",
          {"0 0 1 1 re f BX 1 0 0 rg /Foo 5 newop EX 2 2 1 1 re f [1 (a)] <</K 2>> 3 d0x\n"}},
         {"inside", {"/P BMC BT /F1 9 Tf 7 later (t) Tj ET EMC\n"}}});
    acquire(doc, 0);
    acquire(doc, 1);
    commit(doc, 0);
    commit(doc, 1);
    host::Document& reopened = reopen(doc, "saved.pdf");
    HostPage page = HostPDModelAcquirePage(reopened.handle(), 0);
    // Operands come back in the host's own spacing, as in "[ 1 (a) ] << /K 2 >>".
    expectInOrder(pageBytes(page), {" re", "BX", "/Foo 5 newop", "EX", "1 0 0 rg", " re",
                                    "[ 1 (a) ] << /K 2 >> 3 d0x"});
    HostContent read = acquire(reopened, 0);
    ASSERT_EQ(types(read), (std::vector<int32_t>{2, 2}));
    // The second element still fills with the 1 0 0 rg set inside the section; 1 << 16 is 1.0 in
    // 16.16.
    EXPECT_EQ(graphicStateOf(at(read, 1)).fill.value.component[0], 1 << 16);
    const std::vector<std::string>& warnings = host::contentOf(read).warnings();
    // Only d0x draws a warning; newop, standing between BX and EX, draws none.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("unknown operator d0x; kept as written"), std::string::npos);
    HostPage inside = HostPDModelAcquirePage(reopened.handle(), 1);
    // "7 later" is expected before a BT, though in the source it followed BT and Tf.
    expectInOrder(pageBytes(inside), {"/P BMC", "7 later", "BT", "(t) Tj", "EMC"});
}

// What a compatibility section holds, and each operator the host does not know, come back in
// their place: after the q and cm they followed, before those that followed them, under the
// colour they ran under, the section whole. The elements around them draw as they did.
TEST_F(ContentWrite, KeptOperatorsComeBackInPlaceUnderTheStateTheyHad) {
    struct Case {
        const char* name;
        const char* content;
        std::vector<std::string> run;
    };
    // Each case pairs a page's content with the operators that holdsRun must find around the kept
    // operator in the saved bytes.
    const Case cases[] = {
        {"section",
         "0 0 1 1 re f BX 1 0 0 rg /Foo 5 newop EX 100 100 100 100 re f 3 d0x\n",
         {"BX", "1 0 0 rg", "/Foo 5 newop", "EX"}},
        {"betweenMatrices",
         "q 1 0 0 1 50 50 cm /X 1 newop 2 0 0 2 0 0 cm 0 0 1 1 re f Q\n",
         {"1 0 0 1 50 50 cm", "/X 1 newop", "2 0 0 2 0 0 cm"}},
        {"underColour", "0 0 1 rg /Y newop 0 0 1 1 re f\n", {"0 0 1 rg", "/Y newop"}},
        {"matrixInSection",
         "BX 2 0 0 2 0 0 cm 0.5 w /W newop EX 0 0 1 1 re S\n",
         {"BX", "2 0 0 2 0 0 cm", "0.5 w", "/W newop", "EX"}},
        {"stateOutsideSection",
         "q 0 1 0 rg BX /GS1 gs 7 newop EX Q 0 0 1 1 re f\n",
         {"0 1 0 rg", "BX", "/GS1 gs", "7 newop", "EX"}},
    };
    std::vector<fixtures::ContentPage> pages;
    for (const Case& c : cases)
        pages.push_back({c.name, {c.content}});
    host::Document& doc = openContent(pages);
    struct Drawn {
        Rect box;
        HostGraphicState state;
    };
    // Each element's box and graphic state are recorded and each page is committed before the
    // save, so the elements read again can be compared one for one.
    std::vector<std::vector<Drawn>> before;
    for (size_t i = 0; i < std::size(cases); ++i) {
        HostContent content = acquire(doc, static_cast<int>(i));
        before.emplace_back();
        for (int e = 0; e < HostPDFEditReadGetElementCount(content); ++e)
            before.back().push_back({boxOf(at(content, e)), graphicStateOf(at(content, e))});
        commit(doc, static_cast<int>(i));
    }
    host::Document& reopened = reopen(doc, "saved.pdf");
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        HostPage page = HostPDModelAcquirePage(reopened.handle(), static_cast<int>(i));
        const std::string bytes = pageBytes(page);
        EXPECT_TRUE(holdsRun(operatorsOf(bytes), cases[i].run)) << cases[i].name << "\n" << bytes;
        HostContent read = acquire(reopened, static_cast<int>(i));
        // Any warning on reading back must be about an unknown operator.
        for (const std::string& warning : host::contentOf(read).warnings())
            EXPECT_NE(warning.find("unknown operator"), std::string::npos) << warning;
        ASSERT_EQ(HostPDFEditReadGetElementCount(read), static_cast<int>(before[i].size()));
        for (size_t e = 0; e < before[i].size(); ++e) {
            const HostElement element = at(read, static_cast<int>(e));
            const Rect& box = before[i][e].box;
            EXPECT_RECT_NEAR(boxOf(element), box.left, box.bottom, box.right, box.top, 1e-3);
            const HostGraphicState state = graphicStateOf(element);
            // The three fill components and the line width are compared exactly, as 16.16 values.
            EXPECT_EQ(state.fill.value.component[0], before[i][e].state.fill.value.component[0]);
            EXPECT_EQ(state.fill.value.component[1], before[i][e].state.fill.value.component[1]);
            EXPECT_EQ(state.fill.value.component[2], before[i][e].state.fill.value.component[2]);
            EXPECT_EQ(state.lineWidth, before[i][e].state.lineWidth) << cases[i].name;
        }
    }
}

// The resources that state operators kept in a compatibility section name stay in the page's
// resources after a commit, while those nothing names go; a device family's name is no resource.
TEST_F(ContentWrite, KeptStateOperatorsKeepTheResourcesTheyName) {
    host::Document& doc = openContent(
        {{"section",
          {"BX /GS1 gs /F1 12 Tf /CS1 cs /Pattern CS /P1 SCN 7 newop EX 0 0 1 1 re S\n"}}});
    acquire(doc, 0);
    commit(doc, 0);
    HostPage page = HostPDModelAcquirePage(doc.handle(), 0);
    // holdsRun must find all eight operators of the section in the committed bytes.
    EXPECT_TRUE(holdsRun(operatorsOf(pageBytes(page)), {"BX", "/GS1 gs", "/F1 12 Tf", "/CS1 cs",
                                                        "/Pattern CS", "/P1 SCN", "7 newop", "EX"}))
        << pageBytes(page);
    const HostCosObj resources = HostPDModelGetPageResources(page);
    struct Named {
        const char* category;
        const char* name;
        int kept;
    };
    // Each name used by the kept operators must stay in its category. GS2, F2 and CS3 must be
    // gone, and /Pattern CS must add no ColorSpace entry named Pattern.
    for (const Named& n :
         {Named{"ExtGState", "GS1", 1}, Named{"Font", "F1", 1}, Named{"ColorSpace", "CS1", 1},
          Named{"Pattern", "P1", 1}, Named{"ExtGState", "GS2", 0}, Named{"Font", "F2", 0},
          Named{"ColorSpace", "CS3", 0}, Named{"ColorSpace", "Pattern", 0}}) {
        const HostCosObj category = HostCosGetDictValue(resources, atom(n.category));
        // A category that is missing or is not a dictionary counts as not kept.
        EXPECT_EQ(HostCosGetTypeCode(category) == HostCosDict &&
                      HostCosTestDictKey(category, n.name) != 0,
                  n.kept != 0)
            << n.category << " " << n.name;
    }
}

// A list set from another takes along what the host keeps between that list's elements, in
// the same places: the operators it does not know, and the marked content nested too deep to
// be a container (written back balanced). A list set from itself keeps its own.
TEST_F(ContentWrite, AListSetFromAnotherTakesItsKeptOperatorsAlong) {
    auto repeated = [](const std::string& text, int times) {
        std::string out;
        for (int i = 0; i < times; ++i)
            out += text;
        return out;
    };
    // a holds the unknown newop between two q/Q groups, and /B holds 7 otherop. /C nests 101 /D
    // sequences around one rectangle.
    const std::string a = "q 0 0 1 1 re f Q newop q 2 2 1 1 re f Q ";
    host::Document& doc = openContent(
        {{"lists",
          {"/A BMC " + a + "EMC /B BMC q 4 4 1 1 re f Q 7 otherop EMC /C BMC " +
           repeated("/D BMC ", 101) + "q 6 6 1 1 re f Q " + repeated("EMC ", 101) + "EMC\n"}}});
    HostContent content = acquire(doc, 0);
    // The container 100 deep, whose list holds the two sequences past it.
    HostElement deepest = at(content, 2);
    // Starting from /C, each step takes the first element of the list, so after 99 steps deepest
    // is the 99th /D. The 100th and 101st /D below it are too deep to be containers, so its list
    // keeps them as operators around the rectangle.
    for (int i = 0; i < 99; ++i)
        deepest = at(HostPDFEditReadGetContainerContent(deepest), 0);
    HostContent aList = HostPDFEditReadGetContainerContent(at(content, 0));
    // /A is set from its own list and keeps its own operators. /B then takes the deepest
    // container's list, and the deepest container takes /A's list.
    HostPDFEditWriteSetContainerContent(at(content, 0), aList);
    HostPDFEditWriteSetContainerContent(at(content, 1),
                                        HostPDFEditReadGetContainerContent(deepest));
    HostPDFEditWriteSetContainerContent(deepest, aList);
    commit(doc, 0);
    HostPage page = HostPDModelAcquirePage(doc.handle(), 0);
    // /A comes out unchanged. /B holds the two kept /D marks around the rectangle with balanced
    // EMCs, and 7 otherop goes. /C keeps 99 /D levels with a, newop included, innermost.
    EXPECT_EQ(operatorsOf(pageBytes(page)),
              operatorsOf("/A BMC " + a + "EMC /B BMC /D BMC /D BMC q 6 6 1 1 re f Q EMC EMC EMC " +
                          "/C BMC " + repeated("/D BMC ", 99) + a + repeated("EMC ", 99) + "EMC"));
}

TEST_F(ContentWrite, SettingAFormsContentRewritesTheOneSharedXObject) {
    host::Document& doc = openContent();
    const int forms = pageIndex("forms");
    HostContent content = acquire(doc, forms);
    HostElement form = at(content, 0);
    // The first element of element 0's form content gets line width 7 << 16, which is 7.0, and the
    // changed list is then set back on the form.
    HostContent formContent = HostPDFEditWriteGetFormContent(form);
    HostElement frame = at(formContent, 0);
    HostGraphicState state = graphicStateOf(frame);
    state.lineWidth = 7 << 16;
    HostPDFEditWriteSetGraphicState(frame, &state, HostGraphicStateSize);
    // Clearing bit 1 first shows that setting the form content alone sets the bit again, with no
    // page commit.
    HostPDModelClearDocFlags(doc.handle(), 1);
    HostPDFEditWriteSetFormContent(form, formContent);
    EXPECT_EQ(HostPDModelGetDocFlags(doc.handle()) & 1, 1u);

    host::Document& reopened = reopen(doc, "saved.pdf");
    HostContent back = acquire(reopened, forms);
    // Elements 0 and 1 both show the change after reopening, because the one XObject they share
    // was rewritten.
    for (int use : {0, 1}) {
        HostContent inner = HostPDFEditWriteGetFormContent(at(back, use));
        EXPECT_DOUBLE_EQ(fixed(graphicStateOf(at(inner, 0)).lineWidth), 7) << use;
        EXPECT_EQ(types(inner), (std::vector<int32_t>{2, 1, 4, 2}));
    }
}

TEST_F(ContentWrite, ACommitWritesChangesMadeInsideFormsThroughEarlierHandles) {
    host::Document& doc = openContent();
    const int forms = pageIndex("forms");
    HostPage page = HostPDModelAcquirePage(doc.handle(), forms);
    HostContent content = HostPagePDEContentAcquire(page, 1);
    HostElement frame = at(HostPDFEditWriteGetFormContent(at(content, 0)), 0);
    // The page's content is released before the frame is changed, and the change goes through the
    // handle taken while the content was acquired.
    HostPagePDEContentRelease(page, 1);
    HostGraphicState state = graphicStateOf(frame);
    state.lineWidth = 3 << 16;
    HostPDFEditWriteSetGraphicState(frame, &state, HostGraphicStateSize);
    HostPagePDEContentCommit(page, 1); // with no content acquired at this moment

    host::Document& reopened = reopen(doc, "saved.pdf");
    HostContent inner = HostPDFEditWriteGetFormContent(at(acquire(reopened, forms), 0));
    // The commit made with no content acquired still wrote the line width of 3 << 16, which reads
    // back as 3.
    EXPECT_DOUBLE_EQ(fixed(graphicStateOf(at(inner, 0)).lineWidth), 3);
}

TEST_F(ContentWrite, ARecordReadAndWrittenBackChangesNoField) {
    host::Document& doc = openContent();
    for (const char* name : {"paths", "text", "images"}) {
        HostContent content = acquire(doc, pageIndex(name));
        for (int i = 0; i < HostPDFEditReadGetElementCount(content); ++i) {
            HostElement element = at(content, i);
            const HostGraphicState before = graphicStateOf(element);
            // Writing back each element's own record must leave every byte of it as it was read,
            // as memcmp checks.
            HostPDFEditWriteSetGraphicState(element, &before, HostGraphicStateSize);
            const HostGraphicState after = graphicStateOf(element);
            EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0) << name << " " << i;
        }
    }
    HostContent content = acquire(doc, pageIndex("paths"));
    const HostGraphicState s = graphicStateOf(at(content, 0));
    // A record size other than HostGraphicStateSize, here 100, raises BadParameter. So does an
    // extGState pointing at something that is not an ExtGState, here the record itself.
    EXPECT_EQ(raisedCode([&] { HostPDFEditWriteSetGraphicState(at(content, 0), &s, 100); }),
              host::BadParameter);
    HostGraphicState foreign = s;
    foreign.extGState = reinterpret_cast<HostExtGState>(&foreign);
    EXPECT_EQ(raisedCode([&] {
                  HostPDFEditWriteSetGraphicState(at(content, 0), &foreign, HostGraphicStateSize);
              }),
              host::BadParameter);
}

TEST_F(ContentWrite, ContainerListsCanBeSetFromTheirOwnOrAnotherList) {
    host::Document& doc = openContent();
    HostContent content = acquire(doc, pageIndex("marked"));
    HostElement artifact = at(content, 0);
    // The artifact, element 0, is first set from its own list, which must keep its single element.
    HostElement marker = at(content, 3);
    HostContent own = HostPDFEditReadGetContainerContent(artifact);
    HostPDFEditWriteSetContainerContent(artifact, own);
    EXPECT_EQ(HostPDFEditReadGetElementCount(own), 1);
    HostPDFEditWriteSetContainerContent(marker, own);
    HostContent copied = HostPDFEditReadGetContainerContent(marker);
    ASSERT_EQ(HostPDFEditReadGetElementCount(copied), 1);
    // The marker's new list holds the very element handle of the artifact's list, not a new
    // handle.
    EXPECT_EQ(at(copied, 0), at(own, 0));
    // SetGroupContent on the artifact raises BadParameter.
    EXPECT_EQ(raisedCode([&] { HostPDFEditWriteSetGroupContent(artifact, own); }),
              host::BadParameter);
}

} // namespace
