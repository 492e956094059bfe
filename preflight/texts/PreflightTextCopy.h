// Bounded copies of 8-bit text into fixed buffers. Texts may be GBK, where a byte from 0x81 on
// leads a two-byte character; a cut never splits such a character.
#pragma once

#include <cstddef>

// Copies at most capacity - 1 bytes of text[0 .. length) into buffer, cut on a character
// boundary, and terminates it. Answers the number of bytes copied.
size_t CopyPreflightText(char* buffer, size_t capacity, const char* text, size_t length);
size_t CopyPreflightText(char* buffer, size_t capacity, const char* text);

// Appends text to the zero-terminated contents of buffer under the same rule.
size_t AppendPreflightText(char* buffer, size_t capacity, const char* text);

// The length of the longest prefix of text[0 .. length) that ends on a character boundary and
// is at most limit bytes long.
size_t PreflightTextCut(const char* text, size_t length, size_t limit);
