/*
 * Fills the global text table once at init. The atoms are made first, then the lists that do not
 * depend on the language, then the captions, phrases, messages and word lists picked from the
 * built-in pairs by the current language. Every copy goes through CopyPreflightText, so an
 * overlong text is cut to its buffer on a character boundary.
 */
#include "PreflightAtoms.h"
#include "PreflightSettings.h"
#include "PreflightTextCopy.h"
#include "PreflightTextPairs.h"
#include "PreflightTextTable.h"

PreflightTextTable g_PreflightTexts = {};

namespace {

// Count is deduced from both the table rows and the braced list or pair array, so a list of
// another length does not compile.
template <size_t Count, size_t Capacity>
void FillList(char (&list)[Count][Capacity], const char* const (&texts)[Count]) {
    for (size_t i = 0; i < Count; ++i)
        CopyPreflightText(list[i], Capacity, texts[i]);
}

template <size_t Count, size_t Capacity>
void FillList(char (&list)[Count][Capacity], const PreflightWordPair (&pairs)[Count],
              bool chinese) {
    for (size_t i = 0; i < Count; ++i)
        CopyPreflightText(list[i], Capacity, chinese ? pairs[i].chinese : pairs[i].english);
}

// Entries are placed by each pair's id, not by its position, so the pair order does not matter. An
// id no pair names keeps the zero-initialized, empty entry.
template <size_t Count>
void FillEntries(char (&entries)[Count][PreflightTextCapacity], const PreflightTextPair* pairs,
                 size_t pairCount, bool chinese) {
    for (size_t i = 0; i < pairCount; ++i) {
        const size_t id = static_cast<size_t>(pairs[i].id);
        if (id < Count) // a pair of another table never writes past this one
            CopyPreflightText(entries[id], PreflightTextCapacity,
                              chinese ? pairs[i].chinese : pairs[i].english);
    }
}

} // namespace

void InitPreflightTexts(void) {
    MakePreflightAtoms();

    PreflightTextTable& t = g_PreflightTexts;
    FillList(t.PdfxVersionNames, {"PDF/X-1:2001", "PDF/X-1a:2001", "PDF/X-1a:2003", "PDF/X-2:2003",
                                  "PDF/X-3:2002", "PDF/X-3:2003", "PDF/X-4"});
    FillList(t.PageBoxNames, {"MediaBox", "CropBox", "TrimBox", "BleedBox", "ArtBox"});
    FillList(t.CompressionWords, {"DCT; ", "JPEG2000; ", "Flate; ", "LZW; ", "RunLength; ",
                                  "JBIG; ", "JBIG2; ", "Fax; ", "None; "});
    // Same order as PreflightColorSpace, so an atom's position also finds its display name. The
    // calibrated families are spelled out here.
    FillList(t.ColorSpaceNames,
             {"DeviceCMYK", "DeviceGray", "DeviceN", "DeviceRGB", "Calibrated Gray",
              "Calibrated RGB", "Lab", "ICCBased", "Indexed", "Pattern", "Separation"});

    // The language is read once, so every entry filled below uses the same one.
    const bool chinese = PreflightInChinese();
    FillEntries(t.captions, PreflightCaptionPairs, PreflightCaptionPairsCount, chinese);
    FillEntries(t.phrases, PreflightPhrasePairs, PreflightPhrasePairsCount, chinese);
    FillEntries(t.messages, PreflightMessagePairs, PreflightMessagePairsCount, chinese);
    FillList(t.ComparisonWords, ComparisonWordsPairs, chinese);
    FillList(t.ComparisonPhrases, ComparisonPhrasesPairs, chinese);
    FillList(t.PermissionWords, PermissionWordsPairs, chinese);
    FillList(t.ObjectKindNames, ObjectKindNamesPairs, chinese);
    FillList(t.RenderingIntentNames, RenderingIntentNamesPairs, chinese);
}
