// Splitting shown strings into character codes by a composite font's CMap, and the CIDs and
// widths the codes select.
#include "pdfedit/CharCodes.h"
#include "pdfedit/FontMetrics.h"

#include <qpdf/QPDF.hh>

#include <gtest/gtest.h>

namespace {

using host::CharCodes;

// Walks the bytes one code at a time, asking length at each offset and stepping by the answer just
// pushed, so each answer must be at least 1 for the walk to end; under GBK-EUC-H, "A", two bytes,
// then "B" give {1, 2, 1}.
std::vector<size_t> lengths(const CharCodes& codes, const std::string& bytes) {
    std::vector<size_t> out;
    for (size_t i = 0; i < bytes.size(); i += out.back())
        out.push_back(codes.length(bytes, i));
    return out;
}

class CharCodesTest : public ::testing::Test {
protected:
    // newStream needs an initialized QPDF, so the fixture starts from an empty document.
    CharCodesTest() { pdf_.emptyPDF(); }
    // Wraps body in the opening and closing lines of a CMap program and, given useCMap, names it
    // under /UseCMap so the embedded CMap builds on that predefined one.
    QPDFObjectHandle cmap(const std::string& body, const char* useCMap = nullptr) {
        QPDFObjectHandle stream =
            pdf_.newStream("/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n" + body +
                           "\nendcmap CMapName currentdict /CMap defineresource pop end end\n");
        if (useCMap != nullptr)
            stream.getDict().replaceKey("/UseCMap", QPDFObjectHandle::newName(useCMap));
        return stream;
    }
    QPDF pdf_;
};

TEST_F(CharCodesTest, PredefinedAndEmbeddedCMapsSplitCodesByTheirCodeSpaces) {
    const std::string embedded = "2 begincodespacerange <00> <7F> <8000> <FFFF> endcodespacerange\n"
                                 "1 begincidrange <8000> <80FF> 100 endcidrange\n"
                                 "1 begincidchar <41> 7 endcidchar";
    const struct {
        const char* what;
        QPDFObjectHandle encoding;
        std::string bytes;
        std::vector<size_t> lengths;
    } cases[] = {
        {"Identity-H", QPDFObjectHandle::newName("/Identity-H"), std::string("\0A\0B", 4), {2, 2}},
        {"GBK-EUC-H",
         QPDFObjectHandle::newName("/GBK-EUC-H"),
         "A\xC4\xE3"
         "B",
         {1, 2, 1}},
        {"GB-EUC-V",
         QPDFObjectHandle::newName("/GB-EUC-V"),
         "\xC4\xE3"
         "1",
         {2, 1}},
        {"90ms-RKSJ-H",
         QPDFObjectHandle::newName("/90ms-RKSJ-H"),
         "\x82\xA0\xB1"
         "a",
         {2, 1, 1}},
        {"UniGB-UTF16-H",
         QPDFObjectHandle::newName("/UniGB-UTF16-H"),
         std::string("\xD8\x00\xDC\x00\x00\x41", 6),
         {4, 2}},
        {"an unknown name", QPDFObjectHandle::newName("/NoSuchCMap"), "abcd", {2, 2}},
        {"no encoding", QPDFObjectHandle::newNull(), "abc", {2, 1}},
        {"a truncated code", QPDFObjectHandle::newName("/GBK-EUC-H"), "A\x81", {1, 1}},
        {"embedded",
         cmap(embedded),
         "A\x80\x05"
         "B",
         {1, 2, 1}},
        {"embedded on a predefined one",
         cmap("", "/GBK-EUC-H"),
         "\xC4\xE3"
         "A",
         {2, 1}},
        {"embedded without code space",
         cmap("1 begincidchar <0041> 3 endcidchar"),
         std::string("\0A", 2),
         {2}},
    };
    // The later cases show the fallbacks: an unknown name or no encoding splits into two-byte
    // codes, and a code cut short by the end of the string takes the one byte left, so "abc" gives
    // {2, 1}.
    for (const auto& c : cases)
        EXPECT_EQ(lengths(CharCodes::fromEncoding(c.encoding), c.bytes), c.lengths) << c.what;
    // A default-constructed CharCodes reads one byte per code.
    EXPECT_EQ(lengths(CharCodes(), "ab"), (std::vector<size_t>{1, 1}));

    const CharCodes mapped = CharCodes::fromEncoding(cmap(embedded));
    EXPECT_EQ(mapped.cid(0x41, 1), 7u);
    // The cidrange maps <8000> to 100, so 0x8005 lies 5 into it and selects 100 + 5 = 105.
    EXPECT_EQ(mapped.cid(0x8005, 2), 105u);
    EXPECT_EQ(mapped.cid(0x42, 1), 0u); // unmapped: CID 0
    // Under Identity-V a two-byte code is its own CID, while GBK-EUC-H answers no CID at all.
    EXPECT_EQ(CharCodes::fromEncoding(QPDFObjectHandle::newName("/Identity-V")).cid(0x1234, 2),
              0x1234u);
    EXPECT_EQ(CharCodes::fromEncoding(QPDFObjectHandle::newName("/GBK-EUC-H")).cid(0xC4E3, 2),
              std::nullopt);
}

TEST_F(CharCodesTest, CompositeWidthsFollowTheCidsTheCodesSelect) {
    // A Type0 font whose descendant has default width 900 and widths 500 for CID 7, 250 for CID
    // 105 and 600 for CID 65, under the given encoding.
    auto font = [&](QPDFObjectHandle encoding) {
        QPDFObjectHandle dict = QPDFObjectHandle::parse(
            "<< /Type /Font /Subtype /Type0 /DescendantFonts [<< /Subtype /CIDFontType0 "
            "/DW 900 /W [7 [500] 105 [250] 65 [600]] >>] >>");
        dict.replaceKey("/Encoding", encoding);
        return dict;
    };
    const host::FontMetrics embedded(font(cmap("1 begincodespacerange <00> <FF> endcodespacerange "
                                               "1 begincidchar <41> 7 endcidchar")));
    // Code 0x41 goes through the embedded CMap to CID 7, width 500, scaled by 1/1000 to 0.5; read
    // directly as CID 65 it would have given 0.6.
    EXPECT_DOUBLE_EQ(embedded.width(0x41, 1), 0.5);
    EXPECT_DOUBLE_EQ(embedded.width(0x42, 1), 0.9); // CID 0 has no width: the default
    const host::FontMetrics predefined(font(QPDFObjectHandle::newName("/GBK-EUC-H")));
    // GBK-EUC-H gives no CID here, so the width falls back to the default 900, that is 0.9.
    EXPECT_DOUBLE_EQ(predefined.width(0xC4E3, 2), 0.9);
    const host::FontMetrics identity(font(QPDFObjectHandle::newName("/Identity-H")));
    // Under Identity-H code 105 is CID 105, whose width 250 gives 0.25.
    EXPECT_DOUBLE_EQ(identity.width(105, 2), 0.25);
}

} // namespace
