// Helpers of CIni: radix, unsigned formatting, list splitting, blank trimming and flag parsing.
#pragma once

#include <windows.h>

#include <string>

// 2, 8 and 16 stand; any other radix is 10.
int IniNormalizeRadix(int radix);
// Radix 2: the binary digits, most significant first; 8: "%o"; 16: "%X"; otherwise "%u".
std::string IniFormatUnsigned(UINT value, int radix);
// Splits text at each occurrence of delimiter ("," when null) into a double-terminated list
// of non-empty items, cut to the buffer; answers the bytes written before the final zero.
DWORD IniSplitToList(LPCSTR text, LPSTR buffer, DWORD size, LPCSTR delimiter, BOOL trim);
// Removes space, tab, CR and LF at both ends in place; answers whether anything went.
BOOL IniTrimBlanks(LPSTR text);
// "true" and "yes" in any case are true; other text is (strtol base 10 != 0); null or empty
// text gives the default.
BOOL IniParseBool(LPCSTR text, BOOL defaultValue);
