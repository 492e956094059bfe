// Numbers in the text of Tarnwick's files, taken as the dialogs' edit fields take an entry, so
// that a file gives exactly the values the operator could have typed there: a sign, decimal
// digits with at most one point and an optional exponent, blanks around them aside. The
// hexadecimal, infinity and NaN forms the C library also reads are no numbers here, and the
// C locale's point is the decimal point whatever locale the process runs in.
#pragma once

#include "ParamSetRanges.h"

#include <optional>
#include <string_view>

// The number the text holds, or nothing when the text is not wholly one (an overflow included).
std::optional<double> ParseDecimalText(std::string_view text);

// A float field's value: the number is converted to float first and then compared with the
// bounds, as a dialog's field judges what it took in; nothing when it is no number or outside.
std::optional<float> ParseFloatInRange(std::string_view text, ValueRange<float> range);

// The value to show or write: zero for a negative zero, which the C library writes as "-0".
constexpr float PlainZero(float value) {
    return value == 0.0f ? 0.0f : value;
}
