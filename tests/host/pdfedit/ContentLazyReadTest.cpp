// A page's content is read only as far as its elements are asked for: the first element costs
// the start of the content, and a list read in part answers exactly as one read whole.
#include "ContentTestSupport.h"

#include "document/Pages.h"
#include "pdfedit/ContentParser.h"
#include "pdfedit/ContentStore.h"

#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

namespace {

class ContentLazyRead : public ContentTest {
protected:
    const host::PageContentState& stateOf(host::Document& doc, int page) {
        HostPage handle = HostPDModelAcquirePage(doc.handle(), page);
        const host::PageContentState* state = host::contentStore(doc).state(host::pageOf(handle));
        HostPDModelReleasePage(handle);
        EXPECT_NE(state, nullptr);
        return *state;
    }
    static std::string contentBytes(host::Document& doc, int page) {
        HostPage handle = HostPDModelAcquirePage(doc.handle(), page);
        Pl_Buffer buffer("content");
        QPDFPageObjectHelper(host::pageOf(handle).dict()).pipeContents(&buffer);
        HostPDModelReleasePage(handle);
        std::shared_ptr<Buffer> data = buffer.getBufferSharedPointer();
        return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    }
    size_t elementsRead(host::Document& doc, int page) {
        const host::PageContentState& state = stateOf(doc, page);
        return state.content ? state.content->elements.size() : 0;
    }
};

// A marker container first, then many paths.
fixtures::ContentPage markedThenPaths(int paths) {
    std::string bytes = "q 1 0 0 1 5 5 cm /Marker << /Count 1 >> BDC 0 0 1 1 re f EMC Q\n";
    for (int i = 0; i < paths; ++i)
        bytes += std::to_string(i) + " 0 1 1 re f\n";
    return {"many", {bytes}};
}

TEST_F(ContentLazyRead, TheFirstElementReadsOnlyTheStartOfThePage) {
    host::Document& doc = openContent({markedThenPaths(2000)});
    HostContent content = acquire(doc, 0);
    HostElement first = at(content, 0);
    EXPECT_EQ(HostPDFEditReadGetElementType(first), 12);
    // The container is whole while the page is read in part.
    EXPECT_EQ(HostPDFEditReadGetElementCount(HostPDFEditReadGetContainerContent(first)), 1);
    EXPECT_LT(elementsRead(doc, 0), 10u);
    EXPECT_FALSE(stateOf(doc, 0).content->complete());

    HostElement tenth = at(content, 10);
    EXPECT_LT(elementsRead(doc, 0), 100u);
    EXPECT_RECT_NEAR(boxOf(tenth), 9, 0, 10, 1, 1e-6);
    // The count reads the rest; handles given before stay those of their elements.
    EXPECT_EQ(HostPDFEditReadGetElementCount(content), 2001);
    EXPECT_TRUE(stateOf(doc, 0).content->complete());
    EXPECT_EQ(at(content, 0), first);
    EXPECT_EQ(at(content, 10), tenth);
    EXPECT_EQ(raisedCode([&] { at(content, 2001); }), host::IndexOutOfRange);
}

// Every standard page read element by element (until the host raises past the end) gives the
// elements, boxes and, once committed, the very content that reading it whole gives.
TEST_F(ContentLazyRead, PagesReadElementByElementAnswerAsPagesReadWhole) {
    host::Document& whole = openContent();
    host::Document& inParts = host::documents().open(pathOf("content.pdf"));
    const int pages = HostPDModelGetPageCount(whole.handle());
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(fixtures::contentPages()[static_cast<size_t>(page)].name);
        HostContent all = acquire(whole, page);
        HostContent parts = acquire(inParts, page);
        const int32_t count = HostPDFEditReadGetElementCount(all);
        int32_t read = 0;
        for (; raisedCode([&] { at(parts, read); }) == 0; ++read) {
            ASSERT_LT(read, count);
            EXPECT_EQ(HostPDFEditReadGetElementType(at(parts, read)),
                      HostPDFEditReadGetElementType(at(all, read)));
            const Rect box = boxOf(at(all, read));
            EXPECT_RECT_NEAR(boxOf(at(parts, read)), box.left, box.bottom, box.right, box.top, 0);
        }
        EXPECT_EQ(read, count);
        EXPECT_EQ(stateOf(inParts, page).incomplete, stateOf(whole, page).incomplete);
    }
    for (host::Document* doc : {&whole, &inParts}) {
        for (int page = 0; page < pages; ++page) {
            HostPage handle = HostPDModelAcquirePage(doc->handle(), page);
            if (!stateOf(*doc, page).incomplete)
                HostPagePDEContentCommit(handle, 1);
            HostPDModelReleasePage(handle);
        }
    }
    for (int page = 0; page < pages; ++page)
        EXPECT_EQ(contentBytes(inParts, page), contentBytes(whole, page)) << page;
}

// A tree read in part and dropped comes back read as far, with the same handles; a commit
// reads the whole page first, so nothing after the elements asked for is lost.
TEST_F(ContentLazyRead, APartlyReadTreeComesBackWithItsHandlesAndCommitsWhole) {
    host::Document& doc = openContent({markedThenPaths(300)});
    HostPage page = HostPDModelAcquirePage(doc.handle(), 0);
    HostContent content = HostPagePDEContentAcquire(page, 1);
    HostElement fifth = at(content, 5);
    HostPagePDEContentRelease(page, 1);
    EXPECT_EQ(stateOf(doc, 0).content, nullptr);
    EXPECT_RECT_NEAR(boxOf(fifth), 4, 0, 5, 1, 1e-6);
    EXPECT_NE(stateOf(doc, 0).content, nullptr);
    EXPECT_EQ(at(content, 5), fifth);

    HostPagePDEContentCommit(page, 1);
    HostPDModelReleasePage(page);
    host::Document& saved = host::documents().open(saveCopy(doc, "committed.pdf"));
    EXPECT_EQ(HostPDFEditReadGetElementCount(acquire(saved, 0)), 301);
}

// Damaged content read element by element, the tokenizer started again after each element,
// gives the elements and the warnings, in their order, of the content read in one go: a stray
// token's warning read before the stop still follows the operators' warnings read after it.
TEST_F(ContentLazyRead, DamagedContentReadElementByElementWarnsAsContentReadWhole) {
    const char* const contents[] = {
        ") 0 0 1 1 re f frob\n",
        // ID without BI: what follows is image data to the tokenizer, up to EI.
        "BT/ BMC)EMC ID",
        "BT /A BMC EMC ID 0 0 1 1 re f EI 1 1 1 1 re f ET\n",
        "0 0 1 1 re f ] 1 1 1 1 re f >> 2 2 1 1 re f (x) Tj\n",
        "/A BMC EMC /S <</MCID 0>> BDC /P /MC0 BDC /I BMC 0 0 1 1 re f EMC EMC EMC /OC /Fm0 Do Q "
        "/F*m2 Do /Sh1 sh q 0 0 1 1 re W n /Sh1 sh /OC1 BDC EMCcm frob ) ] >>x) Tj /S BMC (y) Tj "
        "EMC (z) Tj ET\n",
    };
    host::Document& doc = openContent();
    host::ContentObjects& objects = host::contentStore(doc).objects();
    QPDFObjectHandle page = doc.qpdf().getAllPages().at(0);
    QPDFObjectHandle resources = page.getKey("/Resources");
    for (const char* bytes : contents) {
        SCOPED_TRACE(bytes);
        host::ContentParseInput input{bytes, "page 1", host::Box{0, 0, 612, 792, false}};
        host::Content whole(doc);
        whole.resources = resources;
        host::parseContent(objects, input, whole);
        host::Content stepwise(doc);
        stepwise.resources = resources;
        {
            host::ContentReader reader(objects, input, stepwise);
            for (size_t count = 1; !reader.done(); ++count)
                reader.readTo(count);
        }
        EXPECT_EQ(stepwise.warnings(), whole.warnings());
        ASSERT_EQ(stepwise.elements.size(), whole.elements.size());
        for (size_t i = 0; i < whole.elements.size(); ++i)
            EXPECT_EQ(stepwise.elements[i]->type, whole.elements[i]->type) << i;
    }
}

} // namespace
