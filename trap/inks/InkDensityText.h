// The neutral densities an ink may have, and how a density of an ink-set file or a job ticket is
// judged: the same for the document's ink set and for the rows of the Ink Settings dialog.
#pragma once

#include "ParamSetRanges.h"

#include <optional>
#include <string_view>

// The densities the Ink Settings dialog accepts.
constexpr ValueRange<float> InkDensityRange{0.001f, 10.0f};

// The density a file's text stands for, when it is one the dialog would accept as an entry
// (judged as a float); nothing for any other text, a hexadecimal or out-of-range number
// included, so that the ink keeps the density it has.
std::optional<float> InkDensityFromText(std::string_view text);

// The density a document's job ticket stores for an ink, judged by the density editor's range
// as the ticket's parameter sets are; zero is kept as well, as the density a spot ink without a
// CMYK equivalent works out to. Nothing for any other value: the ink keeps its default.
std::optional<float> StoredInkDensity(float value);
