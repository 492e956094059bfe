/*
 * Implements comparison and search of double-byte text, where bytes 0x81 to 0xFE lead a two-byte
 * character. The same code also serves the C-style entry points IsDBCSLeadByte, _mbsicmp and
 * _mbsstr.
 */
#include "MultiByteText.h"

#include <windows.h>

#include <cstring>

namespace win32::text {

namespace {
unsigned char foldAscii(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}
} // namespace

bool isLeadByte(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}

// A lead byte in the last position counts as one byte, so stepping by this length never skips past
// the end.
size_t charLength(std::string_view text, size_t i) {
    return (isLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
}

int compareNoCase(std::string_view a, std::string_view b) {
    size_t i = 0;
    while (i < a.size() && i < b.size()) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        // Bytes are not folded once either side has a lead byte. For example, 'A' (0x41) against
        // 0x81 returns -1 by raw value.
        if (isLeadByte(ca) || isLeadByte(cb)) {
            // A double-byte character is compared byte for byte, trail byte included.
            if (ca != cb) {
                return ca < cb ? -1 : 1;
            }
            if (i + 1 < a.size() && i + 1 < b.size() && a[i + 1] != b[i + 1]) {
                return static_cast<unsigned char>(a[i + 1]) < static_cast<unsigned char>(b[i + 1])
                           ? -1
                           : 1;
            }
            i += 2;
            continue;
        }
        if (foldAscii(ca) != foldAscii(cb)) {
            return foldAscii(ca) < foldAscii(cb) ? -1 : 1;
        }
        ++i;
    }
    // The guards are needed because i can pass a string's end after a two-byte step over a lone
    // final lead byte. With equal prefixes, the shorter remainder sorts first.
    const size_t restA = a.size() > i ? a.size() - i : 0;
    const size_t restB = b.size() > i ? b.size() - i : 0;
    return restA == restB ? 0 : (restA < restB ? -1 : 1);
}

size_t find(std::string_view text, std::string_view needle, size_t from) {
    // Matches are tried only at character starts, so a needle that would begin on a trail byte is
    // never reported.
    for (size_t i = 0; i < text.size(); i += charLength(text, i)) {
        if (i >= from && text.substr(i, needle.size()) == needle) {
            return i;
        }
    }
    // An empty needle matches at the first boundary at or after from. If from is at or past the
    // end, it matches at text.size().
    return (needle.empty() && from >= text.size()) ? text.size() : std::string_view::npos;
}

} // namespace win32::text

BOOL IsDBCSLeadByte(BYTE testChar) {
    return win32::text::isLeadByte(testChar) ? TRUE : FALSE;
}

int _mbsicmp(const unsigned char* a, const unsigned char* b) {
    return win32::text::compareNoCase(reinterpret_cast<const char*>(a),
                                      reinterpret_cast<const char*>(b));
}

unsigned char* _mbsstr(const unsigned char* text, const unsigned char* needle) {
    const std::string_view t(reinterpret_cast<const char*>(text));
    const size_t at = win32::text::find(t, reinterpret_cast<const char*>(needle));
    // The result points into the caller's own text, with const removed as the C signature
    // requires.
    return at == std::string_view::npos ? nullptr : const_cast<unsigned char*>(text) + at;
}
