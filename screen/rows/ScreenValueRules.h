// The bounds of the numeric screen cells, shared by the check of one edited cell and the check
// of every row before the screens are taken.
#pragma once

#include <string>

struct ScreenValueRule {
    int column;
    bool decimal;      // digits with a point allowed; else digits only, read as an integer
    const char* lower; // inclusive bounds
    const char* upper;
};

// The rule of columns 3 to 8, null for any other column.
const ScreenValueRule* FindValueRule(int column);
// Only digits, and points when the rule allows them (at most maxPoints of them).
bool HasValueCharacters(const ScreenValueRule& rule, const std::string& text, int maxPoints);
// Within the bounds: decimals compared as written, integers as their leading digits read.
bool IsValueInRange(const ScreenValueRule& rule, const std::string& text);
