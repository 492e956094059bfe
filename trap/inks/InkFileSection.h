// One ink's section of an ink-set file, read the same way for the document's ink set and for
// the rows of the Ink Settings dialog, so that a set shows in the list what it gives the
// document when it is loaded again.
#pragma once

#include "CIni.h"

#include <cstdint>
#include <optional>
#include <string>

// The density the file gives an ink: the text the list shows and its value.
struct InkFileDensity {
    std::string text;
    float value;
};

// The default for a missing or empty "fDensity"; the file's own text where the density editor
// would take it as typed; nothing for any other text, so that the ink keeps its density.
std::optional<InkFileDensity> ReadInkFileDensity(const CIni& ini, const char* section);

// The type "nInkType" names by its number; the normal type for a missing key, a text that is
// no such number, or a number of no type.
uint8_t ReadInkFileType(const CIni& ini, const char* section);
