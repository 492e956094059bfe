/*
 * Checks the text of one numeric screen cell against a fixed table of inclusive bounds keyed by
 * column. FindValueRule picks the column's rule, HasValueCharacters lets through only digits and
 * the permitted points, and IsValueInRange then compares the text with the rule's bounds.
 */
#include "ScreenValueRules.h"

#include "ScreenCatalogue.h"
#include "ScreenTextCompare.h"

#include <cstdlib>

namespace {

// The level bound is 35536 as the messages say.
constexpr ScreenValueRule kRules[] = {
    {CellAngle, true, "0", "180"},
    {CellFrequency, false, "1", "600"},
    {CellLevel, false, "1", "35536"},
    {CellDotSize, true, "6.9", "169.3"},
    {CellHighlightsDotSize, true, "13.9", "63.5"},
    {CellShadowsDotSize, true, "13.9", "63.5"},
};

} // namespace

const ScreenValueRule* FindValueRule(int column) {
    for (const ScreenValueRule& rule : kRules)
        if (rule.column == column)
            return &rule;
    return nullptr;
}

bool HasValueCharacters(const ScreenValueRule& rule, const std::string& text, int maxPoints) {
    int points = 0;
    for (char c : text) {
        // Points are counted only for decimal rules. A point past maxPoints, or any point under an
        // integer rule, falls through to the digit test and fails, so "1.2.3" with maxPoints 1 is
        // rejected. An empty text passes.
        if (c == '.' && rule.decimal && ++points <= maxPoints)
            continue;
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool IsValueInRange(const ScreenValueRule& rule, const std::string& text) {
    // CompareDecimalStrings answers whether its first text is the greater, so the two negations
    // mean lower <= text <= upper; "6.9" passes for the dot size.
    if (rule.decimal)
        return !CompareDecimalStrings(rule.lower, text.c_str()) &&
               !CompareDecimalStrings(text.c_str(), rule.upper);
    // Digits only by now, so the leading integer is the whole text; long texts stay large.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return value >= std::atol(rule.lower) && value <= std::atol(rule.upper);
}
