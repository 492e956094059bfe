// Osmundel's settings: the language, and the width and type of the outlines. The current values
// are fixed while the host runs; the settings dialog edits only the pending copy, which is
// written back at unload and takes effect at the next start.
#pragma once

#include <cstdint>

struct PreflightSettings {
    int32_t nLanguage = 0; // 0 Chinese, any other value English
    int32_t nHILTLW = 2;   // outline width in device pixels, 1 to 4
    int32_t nHILTLT = 0;   // outline type: 0 solid, 1 dashed
};

extern PreflightSettings g_PreflightSettings;
extern PreflightSettings g_PendingPreflightSettings;

// True when the texts are to be Chinese.
inline bool PreflightInChinese() {
    return g_PreflightSettings.nLanguage == 0;
}

// The English or the Chinese text by the current language, for texts chosen where they are used.
inline const char* PreflightChoose(const char* english, const char* chinese) {
    return PreflightInChinese() ? chinese : english;
}
