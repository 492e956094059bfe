// How Tarnwick stores its values through CIni: integers in decimal as unsigned, floats with
// six decimals, flags as "1" or "0". Each read falls back to the given default.
#pragma once

#include "CIni.h"
#include "ParamSetRanges.h"

#include <cstdint>

// Integers are read in radix 10 and kept in the field's own width.
void ReadIniValue(const CIni& ini, const char* section, const char* key, int32_t& value,
                  int32_t fallback);
void ReadIniValue(const CIni& ini, const char* section, const char* key, uint8_t& value,
                  uint8_t fallback);
// A flag: "true", "yes" (any case) or a non-zero number.
void ReadIniValue(const CIni& ini, const char* section, const char* key, int16_t& value,
                  int16_t fallback);
// Values that must lie in a range: a text that is not wholly a decimal number (blanks around it
// aside; hexadecimal, infinity and NaN forms are none) or whose number is outside the range,
// overflow included, gives the fallback. A float is judged as the trap settings pages judge an
// entry: converted to float first, then compared with the bounds. A missing or empty key gives
// the fallback too. Flags are read as above, whatever the range.
void ReadIniValue(const CIni& ini, const char* section, const char* key, int32_t& value,
                  int32_t fallback, ValueRange<int32_t> range);
void ReadIniValue(const CIni& ini, const char* section, const char* key, uint8_t& value,
                  uint8_t fallback, ValueRange<uint8_t> range);
void ReadIniValue(const CIni& ini, const char* section, const char* key, int16_t& value,
                  int16_t fallback, ValueRange<int16_t> range);
void ReadIniValue(const CIni& ini, const char* section, const char* key, float& value,
                  float fallback, ValueRange<float> range);

BOOL WriteIniValue(const CIni& ini, const char* section, const char* key, int32_t value);
BOOL WriteIniValue(const CIni& ini, const char* section, const char* key, uint8_t value);
BOOL WriteIniValue(const CIni& ini, const char* section, const char* key, int16_t value);
BOOL WriteIniValue(const CIni& ini, const char* section, const char* key, float value);
