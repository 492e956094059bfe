#include "PreflightRegistrySettings.h"

#include "PreflightSettings.h"

#include <windows.h>

namespace {

// A value taken only when it is stored as a 4-byte REG_DWORD; any other type or size is a
// failed read and leaves the value as it was.
bool ReadDword(HKEY key, const char* name, int32_t& value) {
    DWORD type = 0;
    DWORD data = 0;
    DWORD size = sizeof data;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&data), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof data)
        return false;
    value = static_cast<int32_t>(data);
    return true;
}

// Settings within their ranges: any language but Chinese is English, and a width or a type
// outside its list falls back to the default.
PreflightSettings Clean(PreflightSettings settings) {
    settings.nLanguage = settings.nLanguage == 0 ? 0 : 1;
    if (settings.nHILTLW < 1 || settings.nHILTLW > 4)
        settings.nHILTLW = PreflightSettings{}.nHILTLW;
    if (settings.nHILTLT < 0 || settings.nHILTLT > 1)
        settings.nHILTLT = PreflightSettings{}.nHILTLT;
    return settings;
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
        g_PreflightSettings.nLanguage = 1;
    }
    g_PreflightSettings = Clean(g_PreflightSettings);
    g_PendingPreflightSettings = g_PreflightSettings;
}

void WritePreflightSettings() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, PreflightSettingsKey, 0, KEY_WRITE, &key) != ERROR_SUCCESS)
        return;
    const PreflightSettings pending = Clean(g_PendingPreflightSettings);
    WriteDword(key, "Language", pending.nLanguage);
    WriteDword(key, "HILTLW", pending.nHILTLW);
    WriteDword(key, "HILTLT", pending.nHILTLT);
    RegCloseKey(key);
}
