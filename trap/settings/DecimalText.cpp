#include "DecimalText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr std::string_view kBlanks = " \t";

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The length of the decimal form at the start of the text: digits with at most one point, then
// an exponent when one follows; 0 when there is no digit, or an exponent has no digits.
size_t DecimalFormLength(std::string_view text) {
    size_t i = 0;
    size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i]))
            ++digits;
        else if (text[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const size_t first = j;
        while (j < text.size() && IsDigit(text[j]))
            ++j;
        if (j == first)
            return 0;
        i = j;
    }
    return i;
}

} // namespace

std::optional<double> ParseDecimalText(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // from_chars takes a minus sign but no plus sign.
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || DecimalFormLength(text) != text.size())
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<float> ParseFloatInRange(std::string_view text, ValueRange<float> range) {
    const std::optional<double> number = ParseDecimalText(text);
    // A number beyond the float's reach is outside every range, and has no float to convert to.
    if (!number || !(std::fabs(*number) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    const float value = static_cast<float>(*number);
    if (!(value >= range.minimum && value <= range.maximum))
        return std::nullopt;
    return value;
}
