/*
 * Reads and writes single INI values through CIni. Unranged reads rely on CIni's own parsing.
 * Ranged reads trim the key's text and parse it strictly, integers with strtoll and floats with
 * ParseFloatInRange, and give the fallback on any failure. Writes pass each value back to CIni in
 * the stored form.
 */
#include "TrapIniValues.h"

#include "DecimalText.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

// The key's text without the blanks around it; empty for a missing key.
std::string KeyText(const CIni& ini, const char* section, const char* key) {
    // A missing key reads as an empty text, so a missing key and a blank one both end up empty.
    std::string text = ini.ReadTextStd(section, key, "");
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The key's decimal integer when it is one within the bounds, else the fallback.
template <class T>
T ReadIntInRange(const CIni& ini, const char* section, const char* key, T fallback,
                 ValueRange<T> range) {
    const std::string text = KeyText(ini, section, key);
    if (text.empty())
        return fallback;
    char* end = nullptr;
    errno = 0;
    // The text is already trimmed, so strtoll only has to handle an optional sign. For example,
    // "-1" read with the uint8_t range 0..2 is below the minimum and gives the fallback.
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // If end is at the start, there were no digits; if *end is not the terminator, something
    // follows the number. For example, "12abc" stops at 'a'.
    if (end == text.c_str() || *end != '\0' || errno == ERANGE || value < range.minimum ||
        value > range.maximum)
        return fallback;
    // The range lies within T, so the cast keeps the value unchanged.
    return static_cast<T>(value);
}

} // namespace

void ReadIniValue(const CIni& ini, const char* section, const char* key, int32_t& value,
                  int32_t fallback) {
    value = ini.ReadInt(section, key, fallback, 10);
}

void ReadIniValue(const CIni& ini, const char* section, const char* key, uint8_t& value,
                  uint8_t fallback) {
    value = static_cast<uint8_t>(ini.ReadUInt(section, key, fallback, 10));
}

void ReadIniValue(const CIni& ini, const char* section, const char* key, int16_t& value,
                  int16_t fallback) {
    value = ini.ReadBool(section, key, fallback) ? 1 : 0;
}

void ReadIniValue(const CIni& ini, const char* section, const char* key, int32_t& value,
                  int32_t fallback, ValueRange<int32_t> range) {
    value = ReadIntInRange(ini, section, key, fallback, range);
}

void ReadIniValue(const CIni& ini, const char* section, const char* key, uint8_t& value,
                  uint8_t fallback, ValueRange<uint8_t> range) {
    value = ReadIntInRange(ini, section, key, fallback, range);
}

void ReadIniValue(const CIni& ini, const char* section, const char* key, int16_t& value,
                  int16_t fallback, ValueRange<int16_t> /*range*/) {
    ReadIniValue(ini, section, key, value, fallback);
}

void ReadIniValue(const CIni& ini, const char* section, const char* key, float& value,
                  float fallback, ValueRange<float> range) {
    // An empty text is no number for ParseFloatInRange, so a missing key falls back here too.
    value = ParseFloatInRange(KeyText(ini, section, key), range).value_or(fallback);
}

BOOL WriteIniValue(const CIni& ini, const char* section, const char* key, int32_t value) {
    // A negative value is written as its unsigned bit pattern, so -1 becomes 4294967295.
    return ini.WriteUInt(section, key, static_cast<UINT>(value), 10);
}

BOOL WriteIniValue(const CIni& ini, const char* section, const char* key, uint8_t value) {
    return ini.WriteUInt(section, key, value, 10);
}

BOOL WriteIniValue(const CIni& ini, const char* section, const char* key, int16_t value) {
    return ini.WriteBool(section, key, value != 0);
}

BOOL WriteIniValue(const CIni& ini, const char* section, const char* key, float value) {
    // PlainZero turns -0.0f into 0, so a negative zero is written without a minus sign.
    return ini.WriteDouble(section, key, PlainZero(value), 6);
}
