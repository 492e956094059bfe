// 8-bit text in the system code page (GBK, code page 936): lead bytes of double-byte characters
// and the multi-byte comparisons of the C run-time that plug-in code uses. Case folding touches
// ASCII letters only, never a byte of a double-byte character.
#pragma once

#include "win32/WinTypes.h"

// True for a byte that starts a double-byte character (0x81-0xFE).
WIN32_API BOOL IsDBCSLeadByte(BYTE testChar);

// Compares two texts ignoring ASCII case, character by character: <0, 0 or >0.
WIN32_API int _mbsicmp(const unsigned char* a, const unsigned char* b);

// The first occurrence of needle in text that starts on a character boundary, or null.
WIN32_API unsigned char* _mbsstr(const unsigned char* text, const unsigned char* needle);
