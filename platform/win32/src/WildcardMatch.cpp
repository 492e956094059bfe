/*
 * Matches a name against a pattern with "*" and "?", backtracking to the last star and stepping by
 * whole characters as text::charLength measures them.
 */
#include "WildcardMatch.h"

#include "MultiByteText.h"

namespace win32 {

// "*.*" becomes "*" so names without a dot match too.
bool matchesWildcard(std::string_view name, std::string_view pattern) {
    if (pattern == "*.*") {
        pattern = "*";
    }
    constexpr size_t none = std::string_view::npos;
    size_t n = 0, p = 0;
    size_t starPattern = none, starName = 0; // where to resume after the last "*"
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = ++p;
            starName = n;
            continue;
        }
        if (p < pattern.size()) {
            const size_t nameLen = text::charLength(name, n);
            const size_t patternLen = text::charLength(pattern, p);
            if (pattern[p] == '?' ||
                text::equalNoCase(name.substr(n, nameLen), pattern.substr(p, patternLen))) {
                n += nameLen;
                p += patternLen;
                continue;
            }
        }
        // On a mismatch with no earlier star the match fails. Otherwise the star takes one more
        // character, and matching resumes just after the star.
        if (starPattern == none) {
            return false;
        }
        starName += text::charLength(name, starName);
        n = starName;
        p = starPattern;
    }
    // Trailing stars match an empty rest, so "ab*" matches "ab".
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

} // namespace win32
