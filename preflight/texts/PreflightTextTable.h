// Osmundel's text table: every caption, rule phrase, message and word list in the language chosen
// at init, each in a fixed-capacity buffer. Nothing changes it after InitPreflightTexts.
#pragma once

#include <cstddef>

enum PreflightCaption {
    CaptionAbout,
    CaptionMainTitle,
    CaptionConfiguration,
    CaptionErrors,
    CaptionWarnings,
    CaptionNotifications,
    CaptionResults,
    CaptionRules,
    CaptionBlendingColorSpace,
    CaptionIndividualBrowser,
    CaptionObjects,
    CaptionHighlight,
    CaptionOne,
    CaptionPage,
    CaptionNone,
    CaptionObjectsCounter,
    CaptionInformation,
    CaptionBrowser,
    CaptionBrowserRules,
    CaptionEntries,
    CaptionComment,
    CaptionCount
};

// The phrases the rule texts are made of, named after the check they serve.
enum PreflightPhrase {
    PhrasePdfVersion,
    PhrasePdfxCompatible,
    PhraseDocumentIs,
    PhraseForbidden,
    PhraseLowResolution,
    PhraseHighResolution,
    PhrasePrinting,
    PhraseEditContent,
    PhraseCopyContent,
    PhraseEditAnnotations,
    PhrasePageSize,
    PhraseBlankPage,
    PhrasePageLayers,
    PhraseLineWidth,
    PhraseSeparationNumber,
    PhrasePathNodes,
    PhraseWhiteGraphicsKnockout,
    PhraseTilingPattern,
    PhraseDeviceRgb,
    PhraseCalibrated,
    PhraseLab,
    PhraseIccBased,
    PhraseIndexed,
    PhraseNChannel,
    PhraseSpotColor,
    PhraseTotalInk,
    PhraseTotalSeparations,
    PhraseAmbiguousSpot,
    PhraseSpotAlternate,
    PhrasePantoneSuffix,
    PhraseGraphicsIccTagged,
    PhraseGraphicsNotIccTagged,
    PhraseSpotOverprint,
    PhraseSpotTransparency,
    PhraseImageRotated,
    PhraseImageSkewed,
    PhraseImageMirrored,
    PhraseImageScaled,
    PhraseColorResolutionBelow,
    PhraseColorResolutionAbove,
    PhraseMonoResolutionBelow,
    PhraseMonoResolutionAbove,
    Phrase16BitImage,
    PhraseOpi,
    PhraseColorCompression,
    PhraseMonoCompression,
    PhraseJpegRatio,
    PhraseImageIccTagged,
    PhraseImageNotIccTagged,
    PhraseSmoothShading,
    PhraseTrueType,
    PhraseType1,
    PhraseType3,
    PhraseDoubleByte,
    PhraseMultiMaster,
    PhraseFontNotEmbedded,
    PhraseIgnoreStandardFonts,
    PhraseNotIgnoreStandardFonts,
    PhraseFontSubset,
    PhraseFontNotSubset,
    PhraseSpecifiedFonts,
    PhraseFontSize,
    PhraseBlackTextOverprint,
    PhraseWhiteTextKnockout,
    PhraseTextInvisible,
    PhraseTransparency,
    PhraseAnnotations,
    PhraseHalftone,
    PhraseTransfer,
    PhraseBlackGeneration,
    PhraseUnderColorRemoval,
    PhraseRenderingIntentUsed,
    PhraseRenderIntentIs,
    PhraseCount
};

// The messages of alerts, each a printf format.
enum PreflightMessage { MessageResultsLeftOut, MessageNoObjectFound, MessageCount };

// Positions in CompressionWords.
enum PreflightCompressionWord {
    CompressionDct,
    CompressionJpeg2000,
    CompressionFlate,
    CompressionLzw,
    CompressionRunLength,
    CompressionJbig,
    CompressionJbig2,
    CompressionFax,
    CompressionNone,
    CompressionWordCount
};

constexpr size_t PreflightTextCapacity = 260;
constexpr size_t PreflightWordCapacity = 32;
constexpr size_t PreflightShortWordCapacity = 16;

struct PreflightTextTable {
    char captions[CaptionCount][PreflightTextCapacity];
    char phrases[PhraseCount][PreflightTextCapacity];
    char messages[MessageCount][PreflightTextCapacity];
    char ComparisonWords[6][PreflightWordCapacity];
    char ComparisonPhrases[6][PreflightWordCapacity];
    char PermissionWords[2][PreflightWordCapacity];
    char ObjectKindNames[8][PreflightWordCapacity];
    char RenderingIntentNames[4][PreflightShortWordCapacity];
    char PdfxVersionNames[7][PreflightWordCapacity];
    char PageBoxNames[5][PreflightWordCapacity];
    char CompressionWords[CompressionWordCount][PreflightShortWordCapacity];
    char ColorSpaceNames[11][PreflightShortWordCapacity];
};

extern PreflightTextTable g_PreflightTexts;

// Makes the atoms, then fills the table: the language-independent lists first, then every
// other entry in the language of the current settings.
void InitPreflightTexts(void);

inline const char* PreflightCaptionText(PreflightCaption caption) {
    return g_PreflightTexts.captions[caption];
}
inline const char* PreflightPhraseText(PreflightPhrase phrase) {
    return g_PreflightTexts.phrases[phrase];
}
inline const char* PreflightMessageText(PreflightMessage message) {
    return g_PreflightTexts.messages[message];
}

// A word of a list by an index read from a document: the empty word when the index lies outside
// the list, so a damaged or foreign result never reads beyond it.
template <size_t Count, size_t Capacity>
const char* PreflightWord(const char (&list)[Count][Capacity], long long index) {
    return index >= 0 && static_cast<unsigned long long>(index) < Count ? list[index] : "";
}
