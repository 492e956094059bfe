// The trapping-layer filters: what of a page's content streams and of a layer form is kept
// for the highlight, marker by marker, with markers cut by the 1024-byte chunk ends.
#include "TrapHostFixture.h"
#include "TrapLayerTestSupport.h"

#include "ContentBuffer.h"
#include "TrapLayerFilters.h"
#include "TrapLayerFixtures.h"

#include "document/Document.h"

#include <string>
#include <vector>

namespace {

using fixtures::commentPadding;

// The layer start line is 25 bytes with its line end. Cases glue it into streams and use its size
// to place padding.
const std::string Start = "/OC /HVTrappingLayer BDC\n";

// `what` labels the case in SCOPED_TRACE. `expected` is the whole filter output. A page case
// passes all `streams` through one filter run in order, while a form case uses only the first.
struct FilterCase {
    const char* what;
    std::vector<std::string> streams;
    std::string expected;
};

// Content whose `marker` starts `before` bytes ahead of the first chunk end, after the layer
// start and kept padding.
std::string AtChunkEnd(const std::string& head, size_t before) {
    // With an empty head and `before` 10, text appended after the padding begins 10 bytes before
    // the chunk end. The 25-byte Start placed there is then cut 10 bytes in.
    return head + commentPadding(head.size(), TrapChunkSize - before);
}

class TrapLayerFilter : public TrapHostTest {
protected:
    // Streams made for the page cases need a Cos document, so a one-page text PDF is opened to
    // supply it.
    HostCosDocument openCosDocument() {
        host::DocView& view = host::docViews().open(textPdf(1, "filter.pdf"));
        return HostPDModelGetCosDocument(view.document().handle());
    }
    // The chunk buffer and the three state flags live outside the loop and are shared by every
    // stream of one call. This is what lets the skipping and in-layer states carry from one stream
    // into the next. Each call starts from zero state.
    static std::string filterPage(HostCosDocument cosDoc, const std::vector<std::string>& streams) {
        ContentBuffer out;
        EXPECT_EQ(out.Init(16), 0);
        char chunk[TrapChunkSize] = {};
        int32_t bSkipping = 0, carry = 0, bInLayer = 0;
        for (const std::string& text : streams)
            FilterTrapLayerContent(chunk, &bSkipping, &carry, &bInLayer, &out,
                                   traptest::MakeTextStream(cosDoc, text));
        return std::string(out.data, out.length);
    }
    // The form filter reads a memory stream over the text. The stream is closed once filtering is
    // done, and the output buffer is copied out.
    static std::string filterForm(const std::string& text) {
        ContentBuffer out;
        EXPECT_EQ(out.Init(16), 0);
        HostStream data = HostAcroSupportOpenMemoryStream(text.data(), text.size());
        FilterTrapLayerForm(data, &out);
        HostAcroSupportStreamClose(data);
        return std::string(out.data, out.length);
    }
};

TEST_F(TrapLayerFilter, PageContentKeepsTheLayerWithoutItsMarkedParts) {
    // This padding runs from just after Start up to 22 bytes before the chunk end. The 22-byte
    // "%HalvornTrap_ShowMask\n" placed after it ends exactly on the chunk end. Because the padding
    // lies inside the layer it is kept, so it leads the expected output of "mask ending the
    // chunk".
    const std::string kept = commentPadding(Start.size(), TrapChunkSize - 22);
    // This padding follows Start and the 23-byte SkipColor line and fills to the chunk end. The
    // bare "\n" that follows therefore opens the next chunk while skipping, and it is the only
    // thing output.
    const std::string skipped = commentPadding(Start.size() + 23, TrapChunkSize);
    // "q" plus 1010 spaces is 1011 bytes. A Start appended with no line end begins on the same
    // line, so a 1024-byte chunk cuts it 13 bytes in.
    const std::string longLine = "q" + std::string(1010, ' ');
    // Nothing is output before a layer start. Marked parts are dropped, a Clip2Fill block becomes
    // "f\n", and a ShowMask marker uncomments the next line. A "\r"-ended marker is not
    // recognised, and a start split across streams is never seen.
    const FilterCase cases[] = {
        {"no layer start", {"q 0 0 m 5 5 l S Q\n %HalvornTrap_SkipColor\n"}, ""},
        {"layer and EMC", {"q\n" + Start + "1 w\n EMC\nQ\n"}, "1 w\nQ\n"},
        {"start after operators", {"q 1 0 0 1 0 0 cm " + Start + "0 0 m\n"}, "0 0 m\n"},
        {"start in lower case", {"/oc /hvtrappinglayer bdc\n0 0 m\n"}, "0 0 m\n"},
        {"colour in lower case",
         {Start + "%halvorntrap_skipcolor\n1 0 0 0 k\n%HalvornTrap_EndSkipColor\n0 0 m\n"},
         "0 0 m\n"},
        {"marker ending in CR",
         {Start + "%HalvornTrap_SkipColor\r1 0 0 0 k\n"},
         "%HalvornTrap_SkipColor\r1 0 0 0 k\n"},
        {"image", {Start + "%HalvornTrap_SkipIm\n/Im0 Do\n%HalvornTrap_EndSkipIm\nS\n"}, "S\n"},
        {"clip to fill",
         {Start + "%HalvornTrap_Clip2Fill\n0 0 5 5 re W n\n1 1 m\n%HalvornTrap_EndClip2Fill\nS\n"},
         "f\nS\n"},
        {"mask", {Start + "%HalvornTrap_ShowMask\n%M0 Do\n"}, "/M0 Do\n"},
        {"start cut by the chunk end", {AtChunkEnd("", 10) + Start + "2 w\n"}, "2 w\n"},
        {"start ending a long line cut by the chunk end", {longLine + Start + "2 w\n"}, "2 w\n"},
        {"end marker cut by the chunk end",
         {Start + "%HalvornTrap_SkipColor\n" +
          commentPadding(Start.size() + 23, TrapChunkSize - 13) +
          "%HalvornTrap_EndSkipColor\n3 w\n"},
         "3 w\n"},
        {"mask ending the chunk",
         {AtChunkEnd(Start, 22) + "%HalvornTrap_ShowMask\n%M1 Do\n"},
         kept + "/M1 Do\n"},
        {"bare line end opening a chunk while skipping",
         {Start + "%HalvornTrap_SkipColor\n" + skipped + "\n1 0 0 0 k\n"},
         "\n"},
        {"state runs on across streams",
         {"q\n" + Start + "%HalvornTrap_SkipColor\n", "1 g\n", "%HalvornTrap_EndSkipColor\n4 w\n"},
         "4 w\n"},
        {"a stream end ends the line", {Start + "0 0 m", "10 10 l S"}, "0 0 m\n10 10 l S\n"},
        {"empty stream", {"", Start, "", "5 w\n"}, "5 w\n"},
        // As a stream end ends its line, a marker split across two streams is two lines, and
        // neither half is a marker.
        {"marker split across streams",
         {Start + "%HalvornTrap_Skip", "Color\n1 0 0 0 k\n"},
         "%HalvornTrap_Skip\nColor\n1 0 0 0 k\n"},
        {"start split across streams", {"q /OC /HVTrapping", "Layer BDC\n2 w\n"}, ""},
    };
    // One document serves every case, while filterPage gives each case fresh filter state.
    const HostCosDocument cosDoc = openCosDocument();
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(filterPage(cosDoc, c.streams), c.expected);
    }
}

TEST_F(TrapLayerFilter, FormContentDropsItsFirstByteAndItsMarkedParts) {
    // This line is 400 bytes longer than the form line buffer. The cases expect it either whole in
    // the output or wholly dropped while skipping, never cut at the buffer size.
    const std::string longLine = std::string(TrapFormLineSize + 400, '1') + " 0 m\n";
    // Each form text begins with a byte the filter drops, so most begin with "\n" and the first
    // case shows a leading space going.
    const FilterCase cases[] = {
        {"first line", {" q\n1 w\n"}, "q\n1 w\n"},
        {"colour",
         {"\n%HALVORNTRAP_SKIPCOLOR\n1 g\n%HalvornTrap_EndSkipColor\n0 0 m\n"},
         "0 0 m\n"},
        // Saving and restoring the graphics state stay paired when the image between goes.
        {"graphics state while skipping",
         {"\n%HalvornTrap_SkipIm\n q\n/Im0 Do\n Q\n1 0 0 0 k\n"},
         " q\n Q\n"},
        {"bare line end while skipping", {"\n%HalvornTrap_SkipColor\n\r1 g\n"}, "\r"},
        {"clip to fill",
         {"\n%HalvornTrap_Clip2Fill\n0 0 1 1 re W n\n%HalvornTrap_EndClip2Fill\n"},
         "f\n"},
        {"mask", {"\n%HalvornTrap_ShowMask\n%M0 Do\n"}, "/M0 Do\n"},
        {"EMC", {"\n0 0 m\n EMC\n"}, "0 0 m\n"},
        {"last line without line end", {"\n0 0 m\nS"}, "0 0 m\nS"},
        {"line longer than the line buffer", {"\n" + longLine}, longLine},
        {"long line while skipping", {"\n%HalvornTrap_SkipColor\n" + longLine}, ""},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A form has a single stream, so only the first entry of `streams` is filtered.
        EXPECT_EQ(filterForm(c.streams.front()), c.expected);
    }
}

TEST_F(TrapLayerFilter, StreamLengthCountsDecodedBytes) {
    const HostCosDocument cosDoc = openCosDocument();
    // The sizes cover an empty stream, one byte, an exact 4096 and 9000. The reported length must
    // equal the bytes written.
    for (size_t size : {size_t{0}, size_t{1}, size_t{4096}, size_t{9000}}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(GetCosStreamLength(traptest::MakeTextStream(cosDoc, std::string(size, 'a'))),
                  static_cast<int32_t>(size));
    }
    // Objects that are not streams report length 0, both for an integer and a dictionary.
    EXPECT_EQ(GetCosStreamLength(HostCosMakeInteger(cosDoc, 0, 7)), 0);
    EXPECT_EQ(GetCosStreamLength(HostCosMakeDict(cosDoc, 0, 1)), 0);
}

} // namespace
