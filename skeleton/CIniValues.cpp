// CIni: numbers, flags, characters and byte blocks.
#include "CIni.h"
#include "IniHelpers.h"
#include "IniNumbers.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// Longest text WriteDouble stores.
constexpr size_t maxDoubleText = 64;

// Two upper-case digits per byte, high half first: the bytes 0x3A and 0x05 become "3A05".
std::string hexText(LPCVOID data, DWORD length) {
    static const char digits[] = "0123456789ABCDEF";
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::string text;
    text.reserve(length * 2);
    for (DWORD i = 0; i < length; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

// A value stored as exactly sizeof(T) bytes of hex text, or the default.
template <typename T>
T readExactBytes(const CIni& ini, LPCTSTR section, LPCTSTR key, T defaultValue) {
    T value{};
    // The first call measures the stored block, and only exactly sizeof(T) bytes are accepted. A
    // POINT needs 16 hex digits, and a longer or shorter block gives the default.
    if (ini.ReadHexBytes(section, key, nullptr, 0) != sizeof value ||
        ini.ReadHexBytes(section, key, &value, sizeof value) != sizeof value) {
        return defaultValue;
    }
    return value;
}

} // namespace

UINT CIni::ReadUInt(LPCTSTR section, LPCTSTR key, UINT defaultValue, int radix) const {
    std::string text;
    // Only the value's first 64 bytes are parsed; an empty or missing value gives the default.
    return ReadTyped(section, key, text) ? IniParseUnsigned(text.c_str(), IniNormalizeRadix(radix))
                                         : defaultValue;
}

int CIni::ReadInt(LPCTSTR section, LPCTSTR key, int defaultValue, int radix) const {
    // Reads through the unsigned parser, and the default passes through UINT and back.
    return static_cast<int>(ReadUInt(section, key, static_cast<UINT>(defaultValue), radix));
}

BOOL CIni::WriteUInt(LPCTSTR section, LPCTSTR key, UINT value, int radix) const {
    return WriteText(section, key, IniFormatUnsigned(value, radix).c_str());
}

BOOL CIni::WriteInt(LPCTSTR section, LPCTSTR key, int value, int radix) const {
    // Outside radix 10, the int is written as its 32-bit unsigned pattern.
    if (IniNormalizeRadix(radix) != 10) {
        return WriteUInt(section, key, static_cast<UINT>(value), radix);
    }
    // Sixteen bytes hold the longest int text, "-2147483648", and its terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return WriteText(section, key, text);
}

BOOL CIni::AddToInt(LPCTSTR section, LPCTSTR key, int delta, int radix) const {
    // Adds in unsigned arithmetic so that overflow wraps: 2147483647 plus 1 is stored as
    // -2147483648. A missing value counts as 0.
    const UINT sum = static_cast<UINT>(ReadInt(section, key, 0, radix)) + static_cast<UINT>(delta);
    return WriteInt(section, key, static_cast<int>(sum), radix);
}

BOOL CIni::AddToUInt(LPCTSTR section, LPCTSTR key, UINT delta, int radix) const {
    // A missing value counts as 0, and the sum wraps modulo 2^32.
    return WriteUInt(section, key, ReadUInt(section, key, 0, radix) + delta, radix);
}

double CIni::ReadDouble(LPCTSTR section, LPCTSTR key, double defaultValue) const {
    std::string text;
    return ReadTyped(section, key, text) ? IniParseDouble(text.c_str()) : defaultValue;
}

BOOL CIni::WriteDouble(LPCTSTR section, LPCTSTR key, double value, int precision) const {
    const std::string text = IniFormatDouble(value, precision);
    // Longer text would be cut by every typed reader into a different number.
    if (text.empty() || text.size() > maxDoubleText) {
        return FALSE;
    }
    return WriteText(section, key, text.c_str());
}

BOOL CIni::AddToDouble(LPCTSTR section, LPCTSTR key, double delta, int precision) const {
    // A missing value counts as 0.0; a sum whose text exceeds 64 characters is not written.
    return WriteDouble(section, key, ReadDouble(section, key, 0.0) + delta, precision);
}

BOOL CIni::ReadBool(LPCTSTR section, LPCTSTR key, BOOL defaultValue) const {
    std::string text;
    return ReadTyped(section, key, text) ? IniParseBool(text.c_str(), defaultValue) : defaultValue;
}

BOOL CIni::WriteBool(LPCTSTR section, LPCTSTR key, BOOL value) const {
    // Any nonzero value is stored as "1".
    return WriteText(section, key, value != 0 ? "1" : "0");
}

BOOL CIni::ToggleBool(LPCTSTR section, LPCTSTR key) const {
    // A missing key reads as FALSE, so the first toggle writes "1".
    return WriteBool(section, key, !ReadBool(section, key, FALSE));
}

TCHAR CIni::ReadChar(LPCTSTR section, LPCTSTR key, TCHAR defaultValue) const {
    std::string text;
    // ReadTyped answers false for an empty value, so text[0] exists whenever it is read here.
    return ReadTyped(section, key, text) ? text[0] : defaultValue;
}

BOOL CIni::WriteChar(LPCTSTR section, LPCTSTR key, TCHAR value) const {
    // A zero character writes an empty value, which reads back as the default.
    const char text[2] = {value, '\0'};
    return WriteText(section, key, text);
}

BOOL CIni::WriteHexBytes(LPCTSTR section, LPCTSTR key, LPCVOID data, DWORD length) const {
    return data ? WriteText(section, key, hexText(data, length).c_str()) : FALSE;
}

BOOL CIni::AppendHexBytes(LPCTSTR section, LPCTSTR key, LPCVOID data, DWORD length) const {
    // The new digits follow the stored ones, so appended blocks read back as one block.
    return data ? AppendText(section, key, hexText(data, length).c_str()) : FALSE;
}

DWORD CIni::ReadHexBytes(LPCTSTR section, LPCTSTR key, LPVOID buffer, DWORD size,
                         DWORD offset) const {
    const std::string text = ReadWhole(section, key, "");
    // Any character that is not a hex digit, a blank included, makes the whole value read as 0
    // bytes.
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return 0;
        }
    }
    // An odd trailing digit is ignored, so "ABC" holds one byte. With "0A0B0C" and offset 1, count
    // is 2 and the bytes 0x0B and 0x0C are copied.
    const size_t available = text.size() / 2;
    if (offset >= available) {
        return 0;
    }
    const size_t count = available - offset;
    if (!buffer) {
        return static_cast<DWORD>(count);
    }
    // At most size bytes are copied.
    const size_t n = std::min<size_t>(count, size);
    auto* bytes = static_cast<unsigned char*>(buffer);
    for (size_t i = 0; i < n; ++i) {
        const char pair[3] = {text[(offset + i) * 2], text[(offset + i) * 2 + 1], '\0'};
        bytes[i] = static_cast<unsigned char>(std::strtoul(pair, nullptr, 16));
    }
    return static_cast<DWORD>(n);
}

BOOL CIni::WritePoint(LPCTSTR section, LPCTSTR key, POINT point) const {
    // The struct's bytes are stored in memory order, and ReadPoint accepts only a block of exactly
    // that size.
    return WriteHexBytes(section, key, &point, sizeof point);
}

POINT CIni::ReadPoint(LPCTSTR section, LPCTSTR key, POINT defaultValue) const {
    return readExactBytes(*this, section, key, defaultValue);
}

BOOL CIni::WriteRect(LPCTSTR section, LPCTSTR key, RECT rect) const {
    // ReadRect likewise reads back only a block of exactly sizeof(RECT) bytes.
    return WriteHexBytes(section, key, &rect, sizeof rect);
}

RECT CIni::ReadRect(LPCTSTR section, LPCTSTR key, RECT defaultValue) const {
    return readExactBytes(*this, section, key, defaultValue);
}
