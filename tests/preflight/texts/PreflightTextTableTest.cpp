// The bilingual text table: language choice, the GBK bytes of the Chinese texts, the word lists
// and the atoms, and bounded copies that never split a character.
#include "GbkText.h"
#include "PreflightHostFixture.h"

#include "PreflightAtoms.h"
#include "PreflightTextCopy.h"
#include "PreflightTextPairs.h"

#include <cstring>

namespace {

// Checks the bilingual text table from which the rule texts are built. Language 0 selects the
// Chinese texts as GBK bytes, and the other languages tried here get English. Each table entry
// must hold its pair's whole text, and the pair lists must be as long as their enums. Word lists
// give an empty word for any index outside them, and the atoms must match their strings. The
// bounded copy and append functions cut only on whole characters and never write past their
// capacity.
class PreflightTexts : public PreflightHostTest {};

TEST_F(PreflightTexts, SeverityLabelsFollowTheLanguage) {
    struct Row {
        int language;
        std::string errors, warnings, notifications;
    };
    // Language 7 is not Chinese and gets the English labels, as 1 does.
    const Row rows[] = {
        {0, gbk("错误: "), gbk("警告: "), gbk("提示: ")},
        {1, "Errors: ", "Warnings: ", "Notifications: "},
        {7, "Errors: ", "Warnings: ", "Notifications: "},
    };
    for (const Row& row : rows) {
        useLanguage(row.language);
        EXPECT_EQ(PreflightCaptionText(CaptionErrors), row.errors) << row.language;
        EXPECT_EQ(PreflightCaptionText(CaptionWarnings), row.warnings) << row.language;
        EXPECT_EQ(PreflightCaptionText(CaptionNotifications), row.notifications) << row.language;
    }
}

TEST_F(PreflightTexts, ChineseTextsAreGbkBytesWithTheirBlanks) {
    useLanguage(0);
    // Trailing blanks belong to the stored texts and must survive, because values are appended
    // straight after them.
    EXPECT_EQ(PreflightPhraseText(PhraseTotalInk), gbk("总墨量高于 "));
    EXPECT_EQ(PreflightPhraseText(PhraseLineWidth), gbk("线宽小于"));
    EXPECT_EQ(PreflightCaptionText(CaptionBlendingColorSpace), gbk("页面透明色空间类型:  "));
    EXPECT_EQ(PreflightCaptionText(CaptionMainTitle), gbk("澜舟预飞结果定位"));
    EXPECT_EQ(PreflightPhraseText(PhraseSpotAlternate),
              gbk("专色替代色空间不是DeviceGray 或 DeviceCMYK"));
    EXPECT_EQ(PreflightPhraseText(PhraseFontSubset), gbk("内嵌的是字库子集"));
    EXPECT_EQ(PreflightPhraseText(PhraseFontNotSubset), gbk("内嵌的是字库全集"));
    EXPECT_EQ(PreflightWord(g_PreflightTexts.RenderingIntentNames, 1), gbk("饱和度优先"));
    useLanguage(1);
    EXPECT_EQ(std::string(PreflightPhraseText(PhraseLineWidth)), "Line width is less than ");
    EXPECT_EQ(std::string(PreflightCaptionText(CaptionNone)), "None");
}

// Each table entry must hold the whole text of its pair in both languages, so no text was cut to
// fit its entry.
TEST_F(PreflightTexts, EveryTextFitsItsEntryWhole) {
    for (int language : {0, 1}) {
        useLanguage(language);
        const bool chinese = language == 0;
        for (size_t i = 0; i < PreflightCaptionPairsCount; ++i) {
            const PreflightTextPair& p = PreflightCaptionPairs[i];
            EXPECT_STREQ(g_PreflightTexts.captions[p.id], chinese ? p.chinese : p.english);
        }
        for (size_t i = 0; i < PreflightPhrasePairsCount; ++i) {
            const PreflightTextPair& p = PreflightPhrasePairs[i];
            EXPECT_STREQ(g_PreflightTexts.phrases[p.id], chinese ? p.chinese : p.english);
        }
        for (size_t i = 0; i < PreflightMessagePairsCount; ++i) {
            const PreflightTextPair& p = PreflightMessagePairs[i];
            EXPECT_STREQ(g_PreflightTexts.messages[p.id], chinese ? p.chinese : p.english);
        }
        // ObjectKindNames holds 8 entries, compared one by one with their pairs.
        for (size_t i = 0; i < 8; ++i)
            EXPECT_STREQ(g_PreflightTexts.ObjectKindNames[i],
                         chinese ? ObjectKindNamesPairs[i].chinese
                                 : ObjectKindNamesPairs[i].english);
    }
    // Pair counts equal the enum counts, so every id has a text and no pair is left over.
    EXPECT_EQ(PreflightCaptionPairsCount, static_cast<size_t>(CaptionCount));
    EXPECT_EQ(PreflightPhrasePairsCount, static_cast<size_t>(PhraseCount));
    EXPECT_EQ(PreflightMessagePairsCount, static_cast<size_t>(MessageCount));
}

TEST_F(PreflightTexts, WordsOutsideTheirListAreEmpty) {
    useLanguage(1);
    const PreflightTextTable& t = g_PreflightTexts;
    // The list has gaps: indices 3 and 5 give empty words while 7 has one.
    EXPECT_STREQ(PreflightWord(t.ObjectKindNames, 3), "");
    EXPECT_STREQ(PreflightWord(t.ObjectKindNames, 5), "");
    EXPECT_STREQ(PreflightWord(t.ObjectKindNames, 7), "All objects");
    EXPECT_STREQ(PreflightWord(t.ComparisonWords, 5), "more than or equal to");
    EXPECT_STREQ(PreflightWord(t.ComparisonWords, 6), "");
    // Negative indices and indices past the end, up to 0x7fffffff, also give empty words.
    EXPECT_STREQ(PreflightWord(t.ComparisonWords, -1), "");
    EXPECT_STREQ(PreflightWord(t.PdfxVersionNames, 6), "PDF/X-4");
    EXPECT_STREQ(PreflightWord(t.PdfxVersionNames, 7), "");
    EXPECT_STREQ(PreflightWord(t.PageBoxNames, 4), "ArtBox");
    EXPECT_STREQ(PreflightWord(t.PageBoxNames, 0x7fffffff), "");
    EXPECT_STREQ(PreflightWord(t.RenderingIntentNames, 4), "");
    EXPECT_STREQ(PreflightWord(t.PermissionWords, 2), "");
    EXPECT_STREQ(PreflightWord(t.CompressionWords, CompressionNone), "None; ");
    EXPECT_STREQ(PreflightWord(t.ColorSpaceNames, 4), "Calibrated Gray");
}

TEST_F(PreflightTexts, AtomsAndCategoryKeys) {
    useLanguage(1);
    // Index 0 and index 1 both give the atom of "1".
    EXPECT_EQ(CategoryAtoms[0], HostCoreAtomFromString("1"));
    EXPECT_EQ(CategoryAtoms[1], HostCoreAtomFromString("1"));
    EXPECT_EQ(CategoryAtoms[12], HostCoreAtomFromString("12"));
    EXPECT_EQ(CategoryAtoms[20], HostCoreAtomFromString("20"));
    EXPECT_EQ(g_PreflightAtoms.pageResults, HostCoreAtomFromString("HVPFS"));
    EXPECT_EQ(g_PreflightAtoms.objectMarker, HostCoreAtomFromString("HVPF"));
    EXPECT_EQ(g_PreflightAtoms.blendingColorSpace, HostCoreAtomFromString("BldCs"));
    EXPECT_EQ(g_PreflightAtoms.colorSpaces[ColorSpaceSeparation],
              HostCoreAtomFromString("Separation"));
    EXPECT_EQ(g_PreflightAtoms.positioning, HostCoreAtomFromString("ADBE:Tarvospect"));
}

// The capacity includes the closing zero, so "abcdef" in 4 keeps "abc". A two-byte character that
// does not fit whole is dropped: "a" plus two characters in 5 keeps "a" and one character, 3 bytes
// and the zero.
TEST(PreflightTextCopy, CutsOnACharacterBoundary) {
    const std::string twoChinese = gbk("错误"); // four bytes, two characters
    struct Row {
        std::string text;
        size_t capacity;
        std::string expected;
    };
    const Row rows[] = {
        {"abcdef", 4, "abc"},
        {"abc", 4, "abc"},
        {"a" + twoChinese, 5, "a" + twoChinese.substr(0, 2)}, // the second character would split
        {"a" + twoChinese, 6, "a" + twoChinese},
        {twoChinese + "x", 4, twoChinese.substr(0, 2)},
        {twoChinese, 2, ""},
        {"", 1, ""},
    };
    for (const Row& row : rows) {
        char buffer[16];
        // Filling with 'Z' shows whether any byte past the capacity was touched.
        std::memset(buffer, 'Z', sizeof buffer);
        CopyPreflightText(buffer, row.capacity, row.text.data(), row.text.size());
        EXPECT_EQ(std::string(buffer), row.expected) << row.text << " / " << row.capacity;
        // buffer[capacity] is the first byte outside the given capacity and must still be 'Z'.
        EXPECT_EQ(buffer[row.capacity], 'Z') << "wrote past the buffer";
    }
}

// Appending stops at sizeof buffer - 1 = 7 characters; a later append to a full buffer leaves it
// unchanged.
TEST(PreflightTextCopy, AppendStopsAtTheCapacity) {
    char buffer[8] = "ab";
    AppendPreflightText(buffer, sizeof buffer, "cdefghij");
    EXPECT_STREQ(buffer, "abcdefg");
    AppendPreflightText(buffer, sizeof buffer, "k");
    EXPECT_STREQ(buffer, "abcdefg");
}

} // namespace
