// Comparisons of texts as the dialogs hold them: decimal numbers written as text, and lists
// of names.
#pragma once

#include <string>
#include <vector>

// Whether the non-negative decimal text a is greater than b, comparing the integer parts and
// then the fraction digits as written ("12.50" is not greater than "12.5").
bool CompareDecimalStrings(const char* a, const char* b);

// Same count and equal strings at every position, byte by byte.
bool StringListsEqual(const std::vector<std::string>& a, const std::vector<std::string>& b);
