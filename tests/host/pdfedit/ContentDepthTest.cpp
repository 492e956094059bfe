// Content nested to any depth: the tree stays shallow enough for every walk over it, nothing
// drawn is lost, and reading costs time in proportion to the content.
#include "ContentOperators.h"
#include "ContentTestSupport.h"
#include "SmallStackThread.h"

#include "PreflightFixtures.h"

#include "document/Pages.h"
#include "pdfedit/ContentAccess.h"
#include "pdfedit/ContentParser.h"
#include "pdfedit/ContentRewrite.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

class ContentDepth : public ContentTest {};

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// The deepest level of containers below the content, walked with a stack of its own.
int depthOf(const host::Content& top) {
    int deepest = 0;
    std::vector<std::pair<const host::Content*, int>> open{{&top, 0}};
    while (!open.empty()) {
        auto [content, depth] = open.back();
        open.pop_back();
        deepest = std::max(deepest, depth);
        for (const auto& element : content->elements)
            if (element->type == HostElementContainer)
                open.emplace_back(element->children().get(), depth + 1);
    }
    return deepest;
}

// Hands each element of the content to visit in drawing order, those inside containers and forms
// included (each form's content once), until visit answers true; the lists are walked with a
// stack of their own.
template <class Visit> void forEachElement(HostContent content, Visit visit) {
    std::set<HostContent> entered;
    std::vector<std::pair<HostContent, int32_t>> open{{content, 0}};
    while (!open.empty()) {
        auto& [list, next] = open.back();
        if (next == HostPDFEditReadGetElementCount(list)) {
            open.pop_back();
            continue;
        }
        HostElement element = HostPDFEditReadGetElement(list, next++);
        if (visit(element))
            return;
        const int32_t type = HostPDFEditReadGetElementType(element);
        if (type == HostElementContainer)
            open.emplace_back(HostPDFEditReadGetContainerContent(element), 0);
        else if (type == HostElementForm &&
                 entered.insert(HostPDFEditWriteGetFormContent(element)).second)
            open.emplace_back(HostPDFEditWriteGetFormContent(element), 0);
    }
}

// The first path element of the content in drawing order, nested ones included.
HostElement firstPath(HostContent content) {
    HostElement found = nullptr;
    forEachElement(content, [&](HostElement element) {
        if (HostPDFEditReadGetElementType(element) == HostElementPath)
            found = element;
        return found != nullptr;
    });
    return found;
}

// 50,000 nested sequences inside an optional-content one: the sequences past the depth the
// host keeps are read as part of the one holding them, with a warning; the rectangle inside
// keeps its layer and is written back, read again and drawn where it was.
TEST_F(ContentDepth, FiftyThousandNestedSequencesAreReadCommittedAndReadAgain) {
    const int levels = 50000;
    const std::string deep = "/OC << /Type /OCG /Name (Deep) >> BDC\n" +
                             repeated("/X BMC\n", levels) + "0 0 10 10 re f\n" +
                             repeated("EMC\n", levels) + "EMC\n5 5 1 1 re f\n";
    host::Document& doc = openContent(
        {{"deep", {deep}},
         {"steps",
          {repeated("q 1 0 0 1 0 0 cm\n", levels) + "0 0 1 1 re f\n" + repeated("Q\n", levels)}}});
    HostContent content = acquire(doc, 0);
    HostElement inner = firstPath(content);
    const host::Content& model = host::contentOf(content);
    EXPECT_LE(depthOf(model), 101);
    bool warned = false;
    for (const std::string& w : model.warnings())
        warned = warned || w.find("nested deeper than 100 levels") != std::string::npos;
    EXPECT_TRUE(warned);
    EXPECT_EQ(std::count_if(model.warnings().begin(), model.warnings().end(),
                            [](const std::string& w) { return w.find("nested deeper") != w.npos; }),
              1);
    ASSERT_NE(inner, nullptr);
    EXPECT_RECT_NEAR(boxOf(inner), 0, 0, 10, 10, 1e-6);
    EXPECT_NE(HostPDFEditReadGetElementLayerMembership(inner), nullptr);
    EXPECT_EQ(types(acquire(doc, 1)), (std::vector<int32_t>{2}));

    host::Document& reopened = host::documents().open(commitAllAndSave(doc, "deep.pdf"));
    HostContent read = acquire(reopened, 0);
    EXPECT_EQ(types(read), types(content));
    HostElement back = firstPath(read);
    ASSERT_NE(back, nullptr);
    EXPECT_RECT_NEAR(boxOf(back), 0, 0, 10, 10, 1e-6);
    EXPECT_NE(HostPDFEditReadGetElementLayerMembership(back), nullptr);
    EXPECT_EQ(types(acquire(reopened, 1)), (std::vector<int32_t>{2}));
}

// Past the depth the host keeps as containers, the BMC, BDC (named or inline properties) and
// EMC operators are kept between the elements: a commit after a change writes back the very
// operators read, the named properties keep their resource, and the elements inside keep their
// layers while the tree stays shallow.
TEST_F(ContentDepth, SequencesPastTheDepthLimitAreWrittenBackAsRead) {
    const int levels = 50000;
    const std::string deep = "/OC /OC1 BDC\n" + repeated("/X BMC\n", 120) + "/P /MC0 BDC\n" +
                             "/OC << /Type /OCG /Name (Deep) >> BDC\n" +
                             repeated("/X BMC\n", levels) + "q 0 0 10 10 re f Q\n" +
                             repeated("EMC\n", levels) + "EMC\nEMC\nq 1 1 2 2 re f Q\n" +
                             repeated("EMC\n", 120) + "EMC\nq 5 5 1 1 re f Q\n";
    host::Document& doc = openContent({{"deep", {deep}}});
    HostContent content = acquire(doc, 0);
    HostElement inner = firstPath(content);
    ASSERT_NE(inner, nullptr);
    EXPECT_NE(HostPDFEditReadGetElementLayerMembership(inner), nullptr);
    const HostGraphicState state = graphicStateOf(inner);
    HostPDFEditWriteSetGraphicState(inner, &state, HostGraphicStateSize);
    HostPage page = HostPDModelAcquirePage(doc.handle(), 0);
    HostPagePDEContentCommit(page, 1);
    EXPECT_EQ(operatorsOf(pageBytes(page)), operatorsOf(deep));
    EXPECT_LE(depthOf(host::contentOf(content)), 101);

    host::Document& reopened = host::documents().open(saveCopy(doc, "deep.pdf"));
    HostContent read = acquire(reopened, 0);
    for (const std::string& w : host::contentOf(read).warnings())
        EXPECT_EQ(w.find("missing"), std::string::npos) << w;
    HostElement back = firstPath(read);
    ASSERT_NE(back, nullptr);
    EXPECT_NE(HostPDFEditReadGetElementLayerMembership(back), nullptr);
}

// An element's layer is found without reading the open sequences one by one: content nested
// n deep costs lookups in proportion to n, not to n squared.
TEST_F(ContentDepth, LayerLookupsReadOneEntryEachAtAnyDepth) {
    const int levels = 150;
    const std::string content = "/OC << /Type /OCG /Name (Outer) >> BDC\n" +
                                repeated("/X BMC 0 0 1 1 re f\n", levels) +
                                repeated("EMC\n", levels) + "EMC\n";
    host::Document& doc = openContent({{"nested", {content}}});
    const host::LayerLookups before = host::layerLookups();
    EXPECT_EQ(types(acquire(doc, 0)), (std::vector<int32_t>{HostElementContainer}));
    const host::LayerLookups after = host::layerLookups();
    const long lookups = after.lookups - before.lookups;
    EXPECT_GE(lookups, levels);
    EXPECT_EQ(after.entriesRead - before.entriesRead, lookups);
}

// Every form the content draws, nested ones included, each once.
std::vector<HostElement> formsDrawn(HostContent content) {
    std::vector<HostElement> forms;
    std::set<HostContent> met;
    forEachElement(content, [&](HostElement element) {
        if (HostPDFEditReadGetElementType(element) == HostElementForm &&
            met.insert(HostPDFEditWriteGetFormContent(element)).second)
            forms.push_back(element);
        return false;
    });
    return forms;
}

// Long chains of forms, each nested in many levels of marked content (PreflightFixtures.h),
// read, every form written again, committed, saved and rewritten whole on a thread with the
// stack of a Windows thread: the saved forms hold every operator they held.
TEST_F(ContentDepth, ChainsOfDeeplyMarkedFormsAreReadWrittenAndSavedWithinAThreadsStack) {
    struct Chain {
        int forms, levels;
    };
    for (const Chain chain : {Chain{10000, 0}, Chain{100, 100}}) {
        const std::string file = pathOf("chain.pdf");
        fixtures::writePreflightDocument(file, fixtures::formChain(chain.forms, chain.levels));
        std::string saved;
        runWithStack(kWindowsThreadStack, [&] {
            host::Document& doc = host::documents().open(file);
            HostContent content = acquire(doc, 0);
            const std::vector<HostElement> forms = formsDrawn(content);
            EXPECT_EQ(forms.size(), static_cast<size_t>(chain.forms));
            for (HostElement form : forms)
                HostPDFEditWriteSetFormContent(form, HostPDFEditWriteGetFormContent(form));
            saved = commitAllAndSave(doc, "saved.pdf");
            host::documents().close(doc);
            std::ostringstream errors;
            EXPECT_EQ(host::rewriteContentAndSaveAs(file, pathOf("rewritten.pdf"), errors), 0)
                << errors.str();
        });
        std::map<std::string, int> before = formOperatorCounts(file);
        for (const std::string& written : {saved, pathOf("rewritten.pdf")}) {
            std::map<std::string, int> after = formOperatorCounts(written);
            for (const char* op : {"BMC", "BDC", "EMC", "re", "f", "Do"})
                EXPECT_EQ(after[op], before[op]) << op << " in " << written;
        }
    }
}

} // namespace
