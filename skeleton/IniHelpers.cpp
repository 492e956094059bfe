/*
 * Text helpers for the INI code: radix choice and unsigned formatting, splitting delimited text
 * into a double-terminated list, in-place trimming, and flag parsing. Splitting finds delimiters
 * with _mbsstr and writes through IniListWriter, which cuts an item that does not fit on a
 * character boundary. When the writer reports it is full, the splitting stops. Flag parsing falls
 * back to IniParseLong, so numbers are read in the C locale.
 */
#include "IniHelpers.h"

#include "IniListWriter.h"
#include "IniNumbers.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

bool isTrimmed(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

int IniNormalizeRadix(int radix) {
    return (radix == 2 || radix == 8 || radix == 16) ? radix : 10;
}

std::string IniFormatUnsigned(UINT value, int radix) {
    // 72 bytes holds any UINT in octal, decimal or hex. Binary text is built in a std::string
    // instead.
    char text[72];
    switch (IniNormalizeRadix(radix)) {
    case 2: {
        std::string digits;
        do {
            // The do-while makes 0 give "0". Each low bit is put in front: 6 gives "0", then "10",
            // then "110".
            digits.insert(digits.begin(), static_cast<char>('0' + (value & 1u)));
            value >>= 1;
        } while (value != 0);
        return digits;
    }
    case 8:
        std::snprintf(text, sizeof text, "%o", value);
        return text;
    case 16:
        std::snprintf(text, sizeof text, "%X", value);
        return text;
    default:
        std::snprintf(text, sizeof text, "%u", value);
        return text;
    }
}

DWORD IniSplitToList(LPCSTR text, LPSTR buffer, DWORD size, LPCSTR delimiter, BOOL trim) {
    if (!text || !buffer || size == 0) {
        return 0;
    }
    const char* const delimText = delimiter ? delimiter : ",";
    const std::string_view delim = delimText;
    const std::string_view whole = text;
    // With an empty delimiter, the whole text is one item, cut to size - 1 bytes on a character
    // boundary. The second zero is written only if there is room for it.
    if (delim.empty()) {
        const size_t n = IniCutAtCharacter(whole, size - 1);
        std::memcpy(buffer, whole.data(), n);
        buffer[n] = '\0';
        if (n + 1 < size) {
            buffer[n + 1] = '\0';
        }
        return static_cast<DWORD>(n);
    }
    IniListWriter list(buffer, size);
    const auto* rest = reinterpret_cast<const unsigned char*>(text);
    const auto* delimBytes = reinterpret_cast<const unsigned char*>(delimText);
    // The loop ends after the last item, when no delimiter was found, or as soon as Add reports
    // the item was cut. For "a,,b" with ",", the middle empty item is skipped and the buffer holds
    // "a\0b\0\0", answering 4.
    for (bool more = true, room = true; more && room;) {
        const unsigned char* hit = _mbsstr(rest, delimBytes);
        const size_t length = hit ? static_cast<size_t>(hit - rest)
                                  : std::strlen(reinterpret_cast<const char*>(rest));
        std::string item(reinterpret_cast<const char*>(rest), length);
        more = hit != nullptr;
        // Every byte of the delimiter is skipped. With no hit, rest moves to the final zero, and
        // more is already false.
        rest = hit ? hit + delim.size() : rest + length;
        if (trim) {
            IniTrimBlanks(item.data());
            // Trimming moves the zero inside the string's own bytes, so the length is cut back to
            // it. An item trimmed to nothing is then skipped by Add.
            item.resize(std::strlen(item.c_str()));
        }
        room = list.Add(item);
    }
    return list.Finish();
}

BOOL IniTrimBlanks(LPSTR text) {
    if (!text) {
        return FALSE;
    }
    size_t end = std::strlen(text);
    const size_t length = end;
    // The trailing blanks go first and the zero is put in place, so the leading scan stops at the
    // new end. The memmove then carries that zero along: for "  ab ", end is 4, start is 2, and
    // "ab\0" moves to the front.
    while (end > 0 && isTrimmed(text[end - 1])) {
        --end;
    }
    text[end] = '\0';
    size_t start = 0;
    while (start < end && isTrimmed(text[start])) {
        ++start;
    }
    if (start > 0) {
        std::memmove(text, text + start, end - start + 1);
    }
    return (start > 0 || end < length) ? TRUE : FALSE;
}

BOOL IniParseBool(LPCSTR text, BOOL defaultValue) {
    if (!text || !*text) {
        return defaultValue;
    }
    const auto* t = reinterpret_cast<const unsigned char*>(text);
    if (_mbsicmp(t, reinterpret_cast<const unsigned char*>("true")) == 0 ||
        _mbsicmp(t, reinterpret_cast<const unsigned char*>("yes")) == 0) {
        return TRUE;
    }
    // Text with no leading digits reads as 0, so "on" or "no" gives FALSE, while "2" gives TRUE.
    return IniParseLong(text) != 0 ? TRUE : FALSE;
}
