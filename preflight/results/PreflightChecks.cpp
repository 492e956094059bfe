/*
 * Turns the stored value of one preflight check into its rule text, its count of offending objects
 * and any document facts it carries. ReadPreflightCheck first tries the single-integer checks: the
 * CountChecks table, then the blank-page, layer and annotation facts. It then sends document-level
 * keys to ReadDocumentCheck and all others to ReadObjectArrayCheck, both switching on category *
 * 100 + check. PreflightIdentityIndex and PreflightRecordedFontCheck give a check its distinct
 * identity once 8.8 is split by severity. PreflightCountFits bounds counts so that one result's
 * total over all pages stays within an int.
 */
#include "PreflightChecks.h"

#include "PreflightTextCopy.h"
#include "PreflightTextTable.h"

#include <algorithm>
#include <limits>

namespace {

// Rule texts, stored strings and joined font names are all cut to this many bytes, one less than
// PreflightTextCapacity.
constexpr size_t TextLimit = PreflightTextCapacity - 1;

// Shorthands: P gives a phrase's text and T the shared word tables.
const char* P(PreflightPhrase phrase) {
    return PreflightPhraseText(phrase);
}
const PreflightTextTable& T() {
    return g_PreflightTexts;
}

// Checks whose value is the count of offending objects, and the phrase of each.
struct CountCheck {
    // The stored key whose value is a single integer, taken as the page's count.
    int category, check;
    PreflightPhrase phrase;
};
// Searched before any other shape, so a key listed here never reaches the document or array
// readers.
constexpr CountCheck CountChecks[] = {
    {4, 4, PhraseWhiteGraphicsKnockout},
    {5, 1, PhraseTilingPattern},
    {5, 2, PhraseDeviceRgb},
    {5, 3, PhraseCalibrated},
    {5, 4, PhraseLab},
    {5, 5, PhraseIccBased},
    {5, 6, PhraseIndexed},
    {5, 7, PhraseNChannel},
    {5, 8, PhraseSpotColor},
    {5, 11, PhraseAmbiguousSpot},
    {5, 12, PhraseSpotAlternate},
    {5, 15, PhraseSpotOverprint},
    {5, 16, PhraseSpotTransparency},
    {6, 1, PhraseImageRotated},
    {6, 2, PhraseImageSkewed},
    {6, 3, PhraseImageMirrored},
    {6, 9, Phrase16BitImage},
    {6, 10, PhraseOpi},
    {7, 1, PhraseSmoothShading},
    {8, 1, PhraseTrueType},
    {8, 2, PhraseType1},
    {8, 3, PhraseType3},
    {8, 4, PhraseDoubleByte},
    {8, 5, PhraseMultiMaster},
    {9, 3, PhraseBlackTextOverprint},
    {9, 4, PhraseWhiteTextKnockout},
    {9, 5, PhraseTextInvisible},
    {10, 1, PhraseTransparency},
    {12, 5, PhraseRenderingIntentUsed},
};

// Compression lists of 6.11 and 6.12: the word of each flag, in array order.
constexpr PreflightCompressionWord ColorCompressionFlags[] = {
    CompressionDct, CompressionJpeg2000,  CompressionFlate,
    CompressionLzw, CompressionRunLength, CompressionNone};
constexpr PreflightCompressionWord MonoCompressionFlags[] = {
    CompressionJbig,      CompressionJbig2, CompressionFlate, CompressionLzw,
    CompressionRunLength, CompressionFax,   CompressionNone};

// Appends, in flag order, the word of each flag whose item is nonzero, so item i of the value
// stands for flags[i]. The caller's countAt(N) has already required N + 1 items. For 6.11 with [1,
// 0, 1, 0, 0, 0, 7], the list is the word of CompressionDct followed by that of CompressionFlate.
template <size_t N>
std::string CompressionList(const PreflightStoredValue& value,
                            const PreflightCompressionWord (&flags)[N]) {
    std::string list;
    for (size_t i = 0; i < N; ++i)
        if (value.IntegerAt(static_cast<int>(i)) != 0)
            list += PreflightWord(T().CompressionWords, flags[i]);
    return list;
}

// "L P" for checks whose value is one integer: count for object checks, fact for the others.
bool ReadIntegerCheck(CPFInfoRecorder& model, int category, int check, const char* label,
                      const PreflightStoredValue& value, PreflightCheckRead& read) {
    // A table hit stores the integer as the page's count; the text is the label followed by the
    // check's phrase.
    for (const CountCheck& c : CountChecks) {
        if (c.category == category && c.check == check) {
            read.count = value.Integer();
            read.text = FormatPreflightText("%s%s", label, P(c.phrase));
            return true;
        }
    }
    // Three other keys hold one integer that is a document fact, not a count, so read.count stays
    // 0: 3.2 uses the default blank-page phrase and 3.3 the layers phrase.
    PreflightDocFacts& facts = model.Facts();
    int* fact = nullptr;
    PreflightPhrase phrase = PhraseBlankPage;
    if (category == 3 && check == 2) {
        fact = &facts.nBlankPage;
    } else if (category == 3 && check == 3) {
        fact = &facts.nLayers;
        phrase = PhrasePageLayers;
    } else if (category == 11 && check == 1) {
        // A number of annotations: a negative one is no count.
        facts.nAnnotations = value.Count();
        read.text = FormatPreflightText("%s%s", label, P(PhraseAnnotations));
        return true;
    } else {
        // Not a single-integer check; the caller then chooses between the two array readers.
        return false;
    }
    *fact = value.Integer();
    read.text = FormatPreflightText("%s%s", label, P(phrase));
    return true;
}

// Reads the keys IsDocumentCheck admits, whose values are arrays of settings and found values.
// These store facts in the model and leave read.count at 0. Each case requires the array length it
// indexes before reading any item.
void ReadDocumentCheck(CPFInfoRecorder& model, int page, int category, int check, const char* label,
                       const PreflightStoredValue& v, PreflightCheckRead& read) {
    PreflightDocFacts& facts = model.Facts();
    // Stored checks number at most 16 per category, so category * 100 + check never collides: 2.3
    // gives 203 and 12.6 gives 1206.
    switch (category * 100 + check) {
    case 101: {
        // Items are the comparison, the version limit and the document's own version, which
        // becomes the fact.
        v.RequireArray(3);
        const int c = v.IntegerAt(0);
        const float limit = v.NumberAt(1);
        facts.fPdfVersion = v.NumberAt(2);
        read.text = FormatPreflightText("%s%s%s %.1f", label, P(PhrasePdfVersion),
                                        PreflightWord(T().ComparisonWords, c), limit);
        break;
    }
    case 102: {
        v.RequireArray(2);
        const int version = v.IntegerAt(0);
        // Item 1, the PDF/X version string, is stored cut to TextLimit; item 0 only picks the
        // display name.
        model.SetPdfxVersion(v.StringAt(1, TextLimit).c_str());
        read.text = FormatPreflightText("%s%s %s", label, P(PhrasePdfxCompatible),
                                        PreflightWord(T().PdfxVersionNames, version));
        break;
    }
    case 103: {
        v.RequireArray(2);
        const int binary = v.IntegerAt(0);
        facts.nDocEncoding = v.IntegerAt(1);
        read.text = FormatPreflightText("%s%s %s", label, P(PhraseDocumentIs),
                                        binary != 0 ? "Binary" : "ASCII");
        break;
    }
    case 201: {
        v.RequireArray(2);
        const int mode = v.IntegerAt(0);
        facts.nPrinting = v.IntegerAt(1);
        // Mode 0 reads as forbidden, 2 as high resolution, and any other value as low resolution.
        const PreflightPhrase how = mode == 0   ? PhraseForbidden
                                    : mode == 2 ? PhraseHighResolution
                                                : PhraseLowResolution;
        read.text = FormatPreflightText("%s%s%s", label, P(how), P(PhrasePrinting));
        break;
    }
    // One shape serves three permissions. Item 0 picks the permission word; item 1 is stored in
    // the field the check picks: 2 edit, 3 copy, 4 annotations and forms.
    case 202:
    case 203:
    case 204: {
        v.RequireArray(2);
        const int allowed = v.IntegerAt(0);
        const int value = v.IntegerAt(1);
        const PreflightPhrase what = check == 2   ? PhraseEditContent
                                     : check == 3 ? PhraseCopyContent
                                                  : PhraseEditAnnotations;
        (check == 2   ? facts.nEditContent
         : check == 3 ? facts.nCopyContent
                      : facts.nAnnotForms) = value;
        read.text = FormatPreflightText("%s%s%s", label,
                                        PreflightWord(T().PermissionWords, allowed), P(what));
        break;
    }
    case 301: {
        // Items are the comparison, page box, tolerance, required [width height] and actual [width
        // height]. Only the actual size becomes a fact, while the text shows the required one.
        v.RequireArray(5);
        const int c = v.IntegerAt(0);
        const int box = v.IntegerAt(1);
        const float tolerance = v.NumberAt(2);
        const PreflightStoredValue size = v.Item(3);
        const PreflightStoredValue actual = v.Item(4);
        const float width = size.NumberAt(0), height = size.NumberAt(1);
        const float actualWidth = actual.NumberAt(0), actualHeight = actual.NumberAt(1);
        facts.fPageSize[0] = actualWidth;
        facts.fPageSize[1] = actualHeight;
        read.text =
            FormatPreflightText("%s%s(%s, %s: %.2f) %s: [%.2f %.2f]", label, P(PhrasePageSize),
                                PreflightWord(T().PageBoxNames, box), "Tolerance", tolerance,
                                PreflightWord(T().ComparisonPhrases, c), width, height);
        break;
    }
    // 5.9 stores the highest total ink; 5.10 stores the limit and this page's separation count.
    // Both texts show the limit, not the found value.
    case 509:
    case 510: {
        v.RequireArray(2);
        const int limit = v.IntegerAt(0);
        // The highest total ink and the number of separations found are never negative.
        const int value = v.CountAt(1);
        if (check == 9) {
            facts.nMaxTotalInk = value;
        } else {
            facts.nSeparationLimit = limit;
            model.SetPageSeparations(page, value);
        }
        read.text = FormatPreflightText(
            "%s%s%d", label, P(check == 9 ? PhraseTotalInk : PhraseTotalSeparations), limit);
        break;
    }
    default:
        throw MalformedCheck{}; // not a check of the stored format
    }
}

// Checks whose value is an array ending with the count of offending objects.
void ReadObjectArrayCheck(int category, int check, int severity, const char* label,
                          const PreflightStoredValue& v, PreflightCheckRead& read) {
    auto countAt = [&](int index) {
        v.RequireArray(index + 1);
        read.count = v.IntegerAt(index);
    };
    switch (category * 100 + check) {
    case 401:
        countAt(1);
        read.text = FormatPreflightText("%s%s%.1fpt", label, P(PhraseLineWidth), v.NumberAt(0));
        break;
    case 402:
        // Two settings, width and separation number, so the count is item 2.
        countAt(2);
        read.text = FormatPreflightText("%s%s%.1fpt,%s%d", label, P(PhraseLineWidth), v.NumberAt(0),
                                        P(PhraseSeparationNumber), v.IntegerAt(1));
        break;
    case 403:
        countAt(1);
        read.text = FormatPreflightText("%s%s%d", label, P(PhrasePathNodes), v.IntegerAt(0));
        break;
    case 513:
        countAt(1);
        read.text = FormatPreflightText("%s%s%s", label, P(PhrasePantoneSuffix),
                                        v.StringAt(0, TextLimit).c_str());
        break;
    case 514:
        countAt(1);
        read.text = FormatPreflightText(
            "%s%s", label,
            P(v.IntegerAt(0) == 1 ? PhraseGraphicsIccTagged : PhraseGraphicsNotIccTagged));
        break;
    case 604:
        countAt(1);
        read.text = FormatPreflightText("%s%s%.2f", label, P(PhraseImageScaled), v.NumberAt(0));
        break;
    case 605:
    case 606:
    case 607:
    case 608: {
        countAt(1);
        const PreflightPhrase phrase = check == 5   ? PhraseColorResolutionBelow
                                       : check == 6 ? PhraseColorResolutionAbove
                                       : check == 7 ? PhraseMonoResolutionBelow
                                                    : PhraseMonoResolutionAbove;
        read.text = FormatPreflightText("%s%s%.1f dpi", label, P(phrase), v.NumberAt(0));
        break;
    }
    case 611:
        // Six flag items precede the count, matching the six entries of ColorCompressionFlags;
        // 6.12 likewise has seven.
        countAt(6);
        read.text = FormatPreflightText("%s%s%s", label, P(PhraseColorCompression),
                                        CompressionList(v, ColorCompressionFlags).c_str());
        break;
    case 612:
        countAt(7);
        read.text = FormatPreflightText("%s%s%s", label, P(PhraseMonoCompression),
                                        CompressionList(v, MonoCompressionFlags).c_str());
        break;
    case 613:
        countAt(1);
        read.text = FormatPreflightText("%s%s%d", label, P(PhraseJpegRatio), v.IntegerAt(0));
        break;
    case 614:
        countAt(1);
        read.text = FormatPreflightText(
            "%s%s", label, P(v.IntegerAt(0) == 1 ? PhraseImageIccTagged : PhraseImageNotIccTagged));
        break;
    case 806:
        countAt(1);
        read.text = FormatPreflightText(
            "%s%s%s", label, P(PhraseFontNotEmbedded),
            P(v.IntegerAt(0) == 1 ? PhraseIgnoreStandardFonts : PhraseNotIgnoreStandardFonts));
        break;
    case 807:
        countAt(1);
        read.text = FormatPreflightText(
            "%s%s", label, P(v.IntegerAt(0) == 1 ? PhraseFontSubset : PhraseFontNotSubset));
        break;
    case 808: {
        // Font names, then the count; a single item names no font and is ignored.
        const int length = v.Length();
        if (length < 2)
            throw MalformedCheck{};
        // The last item is the count, and every item before it is a font name. The names are
        // joined with " / ", each cut to TextLimit, and the joined list is cut again.
        read.count = v.IntegerAt(length - 1);
        std::string names;
        for (int i = 0; i < length - 1; ++i) {
            if (i > 0)
                names += " / ";
            names += v.StringAt(i, TextLimit);
        }
        names.resize(PreflightTextCut(names.data(), names.size(), TextLimit));
        // The recorded number depends on severity, so each severity's font list keeps its own
        // identity.
        read.recordedCheck = PreflightRecordedFontCheck(severity);
        read.text = FormatPreflightText("%s%s%s", label, P(PhraseSpecifiedFonts), names.c_str());
        break;
    }
    case 901:
        countAt(1);
        read.text = FormatPreflightText("%s%s%.2fpt", label, P(PhraseFontSize), v.NumberAt(0));
        break;
    case 902:
        countAt(2);
        read.text = FormatPreflightText("%s%s%.2fpt, %s%d", label, P(PhraseFontSize), v.NumberAt(0),
                                        P(PhraseSeparationNumber), v.IntegerAt(1));
        break;
    case 1201:
    case 1202:
    case 1203:
    case 1204: {
        countAt(1);
        // Item 0 picks the object kind word, and the check picks the phrase: 1 halftone, 2
        // transfer, 3 black generation, 4 undercolor removal.
        const PreflightPhrase phrase = check == 1   ? PhraseHalftone
                                       : check == 2 ? PhraseTransfer
                                       : check == 3 ? PhraseBlackGeneration
                                                    : PhraseUnderColorRemoval;
        read.text = FormatPreflightText(
            "%s%s%s", label, PreflightWord(T().ObjectKindNames, v.IntegerAt(0)), P(phrase));
        break;
    }
    case 1206:
        countAt(2);
        read.text = FormatPreflightText(
            "%s%s%s%s", label, PreflightWord(T().ObjectKindNames, v.IntegerAt(0)),
            P(PhraseRenderIntentIs), PreflightWord(T().RenderingIntentNames, v.IntegerAt(1)));
        break;
    default:
        throw MalformedCheck{};
    }
}

// Every key of categories 1 and 2, plus 3.1, 5.9 and 5.10. Keys 3.2 and 3.3 never get here because
// ReadIntegerCheck takes them first.
bool IsDocumentCheck(int category, int check) {
    return category <= 2 || (category == 3 && check == 1) ||
           (category == 5 && (check == 9 || check == 10));
}

} // namespace

// Identities are laid out category by category, with two extra slots in category 8 for 8.9 and
// 8.10. Category 9 starts at 3+4+3+4+16+14+1+10 = 55, and 12.6 gives 67, the last of the 68.
int PreflightIdentityIndex(int category, int recordedCheck) {
    if (category < 1 || category > PreflightCategoryCount)
        return -1;
    int first = 0;
    for (int c = 1; c < category; ++c)
        first += PreflightStoredChecks[c] + (c == 8 ? 2 : 0);
    const int checks = PreflightStoredChecks[category] + (category == 8 ? 2 : 0);
    // An unknown category or check number gives -1, which the results reader leaves uncounted.
    if (recordedCheck < 1 || recordedCheck > checks)
        return -1;
    return first + recordedCheck - 1;
}

bool PreflightCountFits(int count, int pageCount) {
    // Object numbers run from 1 to the total, so the total itself stays below INT_MAX.
    const int perPage = (std::numeric_limits<int>::max() - 1) / std::max(pageCount, 1);
    return count >= 0 && count <= std::min(PreflightMaxPageObjects, perPage);
}

// Warnings record 8.8 as 8, errors as 9, and notifications or any other severity as 10.
int PreflightRecordedFontCheck(int severity) {
    switch (severity) {
    case SeverityWarning:
        return 8;
    case SeverityError:
        return 9;
    default:
        return 10;
    }
}

PreflightCheckRead ReadPreflightCheck(CPFInfoRecorder& model, int page, int category, int check,
                                      int severity, const char* label,
                                      const PreflightStoredValue& value) {
    PreflightCheckRead read;
    // Only 8.8 changes this number, in ReadObjectArrayCheck. MalformedCheck from any reader passes
    // straight to the caller.
    read.recordedCheck = check;
    if (!ReadIntegerCheck(model, category, check, label, value, read)) {
        if (IsDocumentCheck(category, check))
            ReadDocumentCheck(model, page, category, check, label, value, read);
        else
            ReadObjectArrayCheck(category, check, severity, label, value, read);
    }
    // Every text is cut to TextLimit at the end, whichever reader made it.
    read.text.resize(PreflightTextCut(read.text.data(), read.text.size(), TextLimit));
    return read;
}
