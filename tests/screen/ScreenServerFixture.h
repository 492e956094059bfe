// A fake screening-server installation: the registry value naming its folder, a stand-in for
// its program that writes "screen.ini" on the virtual clock, and the tables emptied around
// each test.
#pragma once

#include "Win32TempRoot.h"

#include "ScreenServerTables.h"
#include "ServerIniText.h"

#include <win32/Clock.h>
#include <win32/OperatorQueue.h>
#include <win32/ProcessLog.h>
#include <win32/StandInReset.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The registry value naming the server's folder.
inline void SetServerDirectory(const std::string& value) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Halvorn\\Pelmora", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, "Directory", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
}

// The server writes its file at once with status 0 (still starting) and with the given status
// after the delay; a negative delay: the program starts and writes nothing.
inline void InstallFakeServer(Win32TempRoot* root, int status, int delayMs) {
    SetServerDirectory("C:\\Pelmora\\bin");
    CreateDirectoryA("C:\\Pelmora", nullptr);
    CreateDirectoryA("C:\\Pelmora\\bin", nullptr);
    CreateDirectoryA("C:\\Pelmora\\temp", nullptr);
    win32::registerProgramFake(kServerProgram, [=](const win32::ProcessLaunch&) -> DWORD {
        if (delayMs >= 0) {
            root->writeFile(kServerIni, ServerIniText(0));
            win32::clock::schedule(delayMs,
                                   [=] { root->writeFile(kServerIni, ServerIniText(status)); });
        }
        return 0;
    });
}

class ScreenServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32::resetStandIn();
        win32::clock::useVirtual();
        root_ = std::make_unique<Win32TempRoot>();
        ClearScreenTables();
    }
    void TearDown() override {
        EXPECT_EQ(win32::operatorQueue().size(), 0u) << "actions left in the queue";
        ClearScreenTables();
        win32::clearProgramFakes();
        root_.reset();
        win32::resetStandIn();
    }

    void setDirectory(const std::string& value) { SetServerDirectory(value); }

    void installServer(int status, int delayMs) { InstallFakeServer(root_.get(), status, delayMs); }

    void answer(int id, const char* text = nullptr, const char* caption = nullptr) {
        win32::operatorQueue().push(
            win32::answerMessageBox(id, text ? std::optional<std::string>(text) : std::nullopt,
                                    caption ? std::optional<std::string>(caption) : std::nullopt));
    }

    std::unique_ptr<Win32TempRoot> root_;
};
