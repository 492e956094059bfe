// Numbers to and from text in the C locale, whatever locale the process runs in.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// strtoul as a 32-bit Windows program sees it: an out-of-range magnitude gives 0xFFFFFFFF.
UINT IniParseUnsigned(const char* text, int radix);
long IniParseLong(const char* text);
double IniParseDouble(const char* text);
// printf-style formatting of one double under the C locale.
std::string IniFormatDouble(double value, int precision);
