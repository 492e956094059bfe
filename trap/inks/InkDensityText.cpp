/*
 * Applies the shared density range to typed text and to stored values alike.
 */
#include "InkDensityText.h"

#include "DecimalText.h"

std::optional<float> InkDensityFromText(std::string_view text) {
    return ParseFloatInRange(text, InkDensityRange);
}

std::optional<float> StoredInkDensity(float value) {
    if (value == 0.0f)
        return 0.0f;
    // The test is written negated, so NaN is refused as well.
    if (!(value >= InkDensityRange.minimum && value <= InkDensityRange.maximum))
        return std::nullopt;
    return value;
}
