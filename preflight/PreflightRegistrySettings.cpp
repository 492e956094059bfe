/*
 * Loads and stores the preflight settings as four-byte values under a key in the current user's
 * registry hive. ReadPreflightSettings fills g_PreflightSettings and copies it into
 * g_PendingPreflightSettings. WritePreflightSettings stores only the pending copy, so edits to the
 * pending settings reach the registry only when it is called.
 */
#include "PreflightRegistrySettings.h"

#include "PreflightSettings.h"

#include <windows.h>

namespace {

// A value read as four bytes whatever its registry type.
bool ReadDword(HKEY key, const char* name, int32_t& value) {
    DWORD type = 0;
    DWORD data = 0;
    // The buffer is four bytes, so a stored value longer than that fails the query and the setting
    // keeps its prior value; the registry type is not checked.
    DWORD size = sizeof data;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&data), &size) !=
        ERROR_SUCCESS)
        return false;
    value = static_cast<int32_t>(data);
    return true;
}

void WriteDword(HKEY key, const char* name, int32_t value) {
    const DWORD data = static_cast<DWORD>(value);
    RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
}

} // namespace

void ReadPreflightSettings() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, PreflightSettingsKey, 0, KEY_READ, &key) ==
        ERROR_SUCCESS) {
        ReadDword(key, "Language", g_PreflightSettings.nLanguage);
        ReadDword(key, "HILTLW", g_PreflightSettings.nHILTLW);
        if (!ReadDword(key, "HILTLT", g_PreflightSettings.nHILTLT))
            g_PreflightSettings.nLanguage = 1;
        RegCloseKey(key);
    } else {
        DWORD disposition = 0;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, PreflightSettingsKey, 0, nullptr,
                            REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key,
                            &disposition) == ERROR_SUCCESS)
            RegCloseKey(key);
        // A key that cannot be opened is created empty so later writes can open it, and the
        // language falls back to 1.
        g_PreflightSettings.nLanguage = 1;
    }
    g_PendingPreflightSettings = g_PreflightSettings;
}

void WritePreflightSettings() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, PreflightSettingsKey, 0, KEY_WRITE, &key) != ERROR_SUCCESS)
        return;
    // Any nonzero language is stored as 1, so the stored value is 0 or 1.
    WriteDword(key, "Language", g_PendingPreflightSettings.nLanguage == 0 ? 0 : 1);
    WriteDword(key, "HILTLW", g_PendingPreflightSettings.nHILTLW);
    WriteDword(key, "HILTLT", g_PendingPreflightSettings.nHILTLT);
    RegCloseKey(key);
}
