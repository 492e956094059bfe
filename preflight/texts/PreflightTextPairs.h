// The built-in English and Chinese texts from which the text table is filled.
#pragma once

#include "PreflightTextTable.h"

struct PreflightTextPair {
    int id; // a PreflightCaption, PreflightPhrase or PreflightMessage
    const char* english;
    const char* chinese;
};

struct PreflightWordPair {
    const char* english;
    const char* chinese;
};

extern const PreflightTextPair PreflightCaptionPairs[];
extern const size_t PreflightCaptionPairsCount;
extern const PreflightTextPair PreflightPhrasePairs[];
extern const size_t PreflightPhrasePairsCount;
extern const PreflightTextPair PreflightMessagePairs[];
extern const size_t PreflightMessagePairsCount;
extern const PreflightWordPair ComparisonWordsPairs[6];
extern const PreflightWordPair ComparisonPhrasesPairs[6];
extern const PreflightWordPair PermissionWordsPairs[2];
extern const PreflightWordPair ObjectKindNamesPairs[8];
extern const PreflightWordPair RenderingIntentNamesPairs[4];
