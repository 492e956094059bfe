// Damaged content: the valid parts still become elements and every problem is a warning.
#include "ContentTestSupport.h"

#include "document/Pages.h"
#include "pdfedit/ContentAccess.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <climits>
#include <cstring>

namespace {

// Shares ContentTest's helpers for opening documents from page contents and acquiring their
// element lists.
class ContentBadInput : public ContentTest {};

TEST_F(ContentBadInput, ValidPartsBecomeElementsAndProblemsAreWarned) {
    // One case: the page's content, the element type codes expected from it, and text that some
    // warning on that page must contain.
    const struct {
        const char* content;
        std::vector<int32_t> types;
        const char* warning;
    } cases[] = {
        {"Q Q 0 0 10 10 re f", {2}, "Q without q"},
        {"q q 0 0 10 10 re f", {2}, "2 q without Q"},
        {"BT /F1 12 Tf (open) Tj", {1}, "BT without ET"},
        {"ET 0 0 10 10 re f", {2}, "ET without BT"},
        {"0 0 10 re f 0 0 10 10 re f", {2}, "re needs 4 operand(s), found 3"},
        {"1 2 3 4 5 6 7 cm 0 0 1 1 re f", {2}, "cm has 7 operands"},
        {"0 0 10 10 re frobnicate f", {2}, "unknown operator frobnicate"},
        {"/Missing Do /Nope gs 0 0 1 1 re f", {2}, "missing XObject resource /Missing"},
        {"/X BMC 0 0 1 1 re f", {12}, "without EMC"},
        {"EMC 0 0 1 1 re f", {2}, "EMC without a marked-content sequence"},
        {"0 0 1 1 re f ) ] >> 0 0 2 2 re f", {2, 2}, "unexpected"},
        {"(a) Tj 0 0 1 1 re f", {2}, "text shown outside BT"},
        {"BI /W 1 /H 1 /BPC 8 /CS /G ID", {}, "inline image"},
        {"f 0 0 1 1 re f", {2}, "painting operator without a path"},
        {"BT /F1 12 Tf 99999999999 Tr (a) Tj ET",
         {1},
         "text render mode 99999999999 out of 0 .. 7"},
        {"BT /F1 12 Tf [(a) -250 b)] TJ ET",
         {1},
         "TJ array item b is neither a string nor a number; dropped"},
    };
    // Each case gets a page of its own in case order, so page i holds cases[i] and its warnings
    // must name page i + 1.
    std::vector<fixtures::ContentPage> pages;
    for (const auto& c : cases)
        pages.push_back({"bad", {c.content}});
    host::Document& doc = openContent(pages);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        HostContent content = acquire(doc, static_cast<int>(i));
        EXPECT_EQ(types(content), c.types) << c.content;
        const host::Content& model = host::contentOf(content);
        // Only a substring is checked, and any warning on the page may hold it.
        bool found = false;
        for (const std::string& w : model.warnings())
            found = found || w.find(c.warning) != std::string::npos;
        EXPECT_TRUE(found) << c.content << ": no warning with \"" << c.warning << "\"";
        // The first warning leads with its place, pages counted from 1: the case at index 0 must
        // name "page 1 content, offset".
        if (!model.warnings().empty()) {
            EXPECT_NE(
                model.warnings()[0].find("page " + std::to_string(i + 1) + " content, offset"),
                std::string::npos)
                << model.warnings()[0];
        }
    }
    // Content warnings are also recorded on the qpdf document, as the first case's "Q without q"
    // shows.
    bool inDocument = false;
    for (const QPDFExc& w : doc.qpdf().getWarnings())
        inDocument = inDocument || std::string(w.what()).find("Q without q") != std::string::npos;
    EXPECT_TRUE(inDocument);
}

TEST_F(ContentBadInput, AStreamThatFailsToDecodeIsLeftOutAndTheContentIsNotCommitted) {
    host::Document& doc = openContent({{"two", {"0 0 10 10 re f", "1 1 5 5 re f"}}});
    HostPage page = HostPDModelAcquirePage(doc.handle(), 0);
    // Declaring /FlateDecode over plain text makes the second stream fail to decode, while the
    // first stream still reads.
    QPDFObjectHandle broken = host::pageOf(page).dict().getKey("/Contents").getArrayItem(1);
    broken.replaceStreamData("this is not deflated", QPDFObjectHandle::newName("/FlateDecode"),
                             QPDFObjectHandle::newNull());
    HostContent content = HostPagePDEContentAcquire(page, 1);
    // Only the first stream's rectangle becomes an element.
    EXPECT_EQ(types(content), (std::vector<int32_t>{2}));
    // Commit raises BadPageContent rather than write a page without the stream it could not read.
    EXPECT_EQ(raisedCode([&] { HostPagePDEContentCommit(page, 1); }), host::BadPageContent);
    // Its stream is still the damaged one, not a regenerated page that lost it.
    EXPECT_TRUE(host::pageOf(page).dict().getKey("/Contents").isArray());
}

// A form whose stream does not decode keeps its bytes through a commit that rewrites what the
// page draws, and refuses a list of its own: writing it would lose what could not be read.
TEST_F(ContentBadInput, AFormThatFailsToDecodeKeepsItsStream) {
    host::Document& doc = openContent();
    HostPage page = HostPDModelAcquirePage(doc.handle(), pageIndex("forms"));
    HostContent content = HostPagePDEContentAcquire(page, 1);
    HostElement form = at(content, 0);
    QPDFObjectHandle stream = host::elementOf(form).object();
    // Damages the form's own stream the same way, after the form element is read but before its
    // content is asked for.
    stream.replaceStreamData("this is not deflated", QPDFObjectHandle::newName("/FlateDecode"),
                             QPDFObjectHandle::newNull());
    HostContent inner = HostPDFEditWriteGetFormContent(form);
    HostGraphicState state = graphicStateOf(form);
    // Changing the form's graphic state gives the commit a change to write on the page.
    state.lineWidth = 5 << 16;
    HostPDFEditWriteSetGraphicState(form, &state, HostGraphicStateSize);
    HostPagePDEContentCommit(page, 1);
    // The raw size still equals the plain text's length, so the commit left the form's bytes as
    // they were.
    EXPECT_EQ(stream.getRawStreamData()->getSize(), std::strlen("this is not deflated"));
    // Handing the form its own content back is refused, and the stream is still untouched after
    // the refusal.
    EXPECT_EQ(raisedCode([&] { HostPDFEditWriteSetFormContent(form, inner); }),
              host::BadPageContent);
    EXPECT_EQ(stream.getRawStreamData()->getSize(), std::strlen("this is not deflated"));
}

TEST_F(ContentBadInput, APageWhoseOnlyStreamFailsToDecodeRaises) {
    host::Document& doc = openContent({{"one", {"0 0 10 10 re f"}}});
    HostPage page = HostPDModelAcquirePage(doc.handle(), 0);
    host::pageOf(page)
        .dict()
        .getKey("/Contents")
        .replaceStreamData("garbage", QPDFObjectHandle::newName("/FlateDecode"),
                           QPDFObjectHandle::newNull());
    // With nothing readable left, acquiring the content raises instead of giving an empty list.
    EXPECT_EQ(raisedCode([&] { HostPagePDEContentAcquire(page, 1); }), host::BadPageContent);
}

// What could not be read is not written back as it stood: the written content reads again as
// the same elements, without a warning.
TEST_F(ContentBadInput, WrittenContentReadsBackWithoutTheStrayTokensItWasReadWith) {
    host::Document& doc =
        openContent({{"stray", {"BT /F1 12 Tf [(a) -250 b)] TJ ET 99999999999 J 0 0 1 1 re S"}}});
    HostContent content = acquire(doc, 0);
    ASSERT_EQ(types(content), (std::vector<int32_t>{1, 2}));
    const std::string shown = host::runOf(host::elementOf(at(content, 0)), 0).shown;
    // The oversized line cap is held clamped to INT_MAX.
    EXPECT_EQ(graphicStateOf(at(content, 1)).lineCap, INT_MAX);

    // Committing, saving and reopening must give the same element types, the same shown text and
    // the same clamped line cap, with no warning left from the stray tokens.
    host::Document& reopened = host::documents().open(commitAllAndSave(doc, "stray.pdf"));
    HostContent read = acquire(reopened, 0);
    EXPECT_EQ(types(read), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(host::runOf(host::elementOf(at(read, 0)), 0).shown, shown);
    EXPECT_EQ(graphicStateOf(at(read, 1)).lineCap, INT_MAX);
    EXPECT_EQ(host::contentOf(read).warnings(), std::vector<std::string>{});
}

// An operand past a 64-bit integer's range is written so that it reads back as a number.
TEST_F(ContentBadInput, AHugeOperandIsWrittenSoThatItReadsBack) {
    // The k operand has a 121-digit integer part and the re operand a 31-digit one, both past the
    // 19 digits a 64-bit integer holds.
    host::Document& doc = openContent({{"huge",
                                        {"0.1 4" + std::string(120, '4') + ".2 0.3 0.4 k -9" +
                                         std::string(30, '8') + ".5 0 0 1 re f"}}});
    // The huge operands still leave one element.
    ASSERT_EQ(types(acquire(doc, 0)), (std::vector<int32_t>{2}));
    host::Document& reopened = host::documents().open(commitAllAndSave(doc, "huge.pdf"));
    HostContent read = acquire(reopened, 0);
    EXPECT_EQ(types(read), (std::vector<int32_t>{2}));
    // No warning on reading back means each written operand parsed as a number.
    EXPECT_EQ(host::contentOf(read).warnings(), std::vector<std::string>{});
}

} // namespace
