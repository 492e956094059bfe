// Osmundel's registry values as a test writes them before a start and reads them after unload.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

namespace preflight_registry {

constexpr const char* Key = "SOFTWARE\\Halvorn\\Tarvospect";
inline const char* const ValueNames[] = {"Language", "HILTLW", "HILTLT"};

inline void writeValue(const char* name, DWORD value) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, Key, 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
}

// The value under the key, or nothing when the key or the value is missing.
inline std::optional<DWORD> readValue(const char* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, Key, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD value = 0, size = sizeof value, type = 0;
    const LSTATUS status =
        RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? std::optional<DWORD>(value) : std::nullopt;
}

} // namespace preflight_registry
