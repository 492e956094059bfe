// Character-aware comparisons of 8-bit text in the system code page: a lead byte and its trail
// byte form one character, and only ASCII letters are folded.
#pragma once

#include <string>
#include <string_view>

namespace win32::text {

bool isLeadByte(unsigned char c);
// Bytes of the character starting at position i (1, or 2 for a complete double-byte one).
size_t charLength(std::string_view text, size_t i);
int compareNoCase(std::string_view a, std::string_view b);
inline bool equalNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && compareNoCase(a, b) == 0;
}
// Position of needle in text at a character boundary at or after from, or npos.
size_t find(std::string_view text, std::string_view needle, size_t from = 0);

} // namespace win32::text
