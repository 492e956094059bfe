/*
 * Cuts and copies 8-bit text, possibly GBK, into fixed buffers. Both copies and the append go
 * through PreflightTextCut, so no cut splits a two-byte character.
 */
#include "PreflightTextCopy.h"

#include <cstring>

size_t PreflightTextCut(const char* text, size_t length, size_t limit) {
    if (length <= limit)
        return length;
    size_t end = 0;
    while (end < limit) {
        const auto lead = static_cast<unsigned char>(text[end]);
        // A lead byte counts as two bytes only when its trail byte lies inside length; a lead at
        // the very end counts as one.
        const size_t width = lead >= 0x81 && lead <= 0xFE && end + 1 < length ? 2 : 1;
        if (end + width > limit)
            break;
        end += width;
    }
    return end;
}

size_t CopyPreflightText(char* buffer, size_t capacity, const char* text, size_t length) {
    if (capacity == 0)
        return 0;
    // capacity - 1 leaves room for the terminator.
    const size_t n = PreflightTextCut(text, length, capacity - 1);
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
    return n;
}

size_t CopyPreflightText(char* buffer, size_t capacity, const char* text) {
    return CopyPreflightText(buffer, capacity, text, std::strlen(text));
}

size_t AppendPreflightText(char* buffer, size_t capacity, const char* text) {
    const size_t used = strnlen(buffer, capacity);
    // A buffer that is full, or has room only for its terminator, takes nothing, and 0 is
    // returned.
    if (used + 1 >= capacity)
        return 0;
    return CopyPreflightText(buffer + used, capacity - used, text);
}
