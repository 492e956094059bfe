// A fake screening-server installation: the registry value naming its folder, and a stand-in
// for its program that writes "screen.ini" on the virtual clock.
#pragma once

#include "Win32TempRoot.h"

#include "ServerIniText.h"

#include <win32/Clock.h>
#include <win32/ProcessLog.h>

#include <gtest/gtest.h>

#include <string>

inline void SetServerDirectory(const std::string& value) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Halvorn\\Pelmora", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, "Directory", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
}

// The server writes its file at once with status 0 (still starting), unless it starts silently,
// and with the given status after the delay; a negative delay: the program starts and writes
// nothing.
inline void InstallFakeServer(Win32TempRoot* root, int status, int delayMs,
                              bool startsSilently = false) {
    SetServerDirectory("C:\\Pelmora\\bin");
    CreateDirectoryA("C:\\Pelmora", nullptr);
    CreateDirectoryA("C:\\Pelmora\\bin", nullptr);
    CreateDirectoryA("C:\\Pelmora\\temp", nullptr);
    win32::registerProgramFake(kServerProgram, [=](const win32::ProcessLaunch&) -> DWORD {
        if (delayMs >= 0) {
            if (!startsSilently)
                root->writeFile(kServerIni, ServerIniText(0));
            win32::clock::schedule(delayMs,
                                   [=] { root->writeFile(kServerIni, ServerIniText(status)); });
        }
        return 0;
    });
}
