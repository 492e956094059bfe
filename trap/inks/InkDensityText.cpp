#include "InkDensityText.h"

#include "DecimalText.h"

std::optional<float> InkDensityFromText(std::string_view text) {
    return ParseFloatInRange(text, InkDensityRange);
}
