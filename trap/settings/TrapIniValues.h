// How Tarnwick stores its values through CIni: integers in decimal as unsigned, floats with
// six decimals, flags as "1" or "0". Each read falls back to the given default.
#pragma once

#include "CIni.h"

#include <cstdint>

// Integers are read in radix 10 and kept in the field's own width.
void ReadIniValue(const CIni& ini, const char* section, const char* key, int32_t& value,
                  int32_t fallback);
void ReadIniValue(const CIni& ini, const char* section, const char* key, uint8_t& value,
                  uint8_t fallback);
// A flag: "true", "yes" (any case) or a non-zero number.
void ReadIniValue(const CIni& ini, const char* section, const char* key, int16_t& value,
                  int16_t fallback);
void ReadIniValue(const CIni& ini, const char* section, const char* key, float& value,
                  float fallback);

BOOL WriteIniValue(const CIni& ini, const char* section, const char* key, int32_t value);
BOOL WriteIniValue(const CIni& ini, const char* section, const char* key, uint8_t value);
BOOL WriteIniValue(const CIni& ini, const char* section, const char* key, int16_t value);
BOOL WriteIniValue(const CIni& ini, const char* section, const char* key, float value);
