// A fake screening-server installation: the registry value naming its folder, a stand-in for
// its program that writes "screen.ini" on the virtual clock, and the tables emptied around
// each test.
#pragma once

#include "Win32TempRoot.h"

#include "ScreenServerTables.h"

#include <win32/Clock.h>
#include <win32/OperatorQueue.h>
#include <win32/ProcessLog.h>
#include <win32/StandInReset.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

constexpr const char* kServerProgram = "C:\\Pelmora\\bin\\Brisquelle.exe";
constexpr const char* kServerIni = "C:\\Pelmora\\bin\\screen.ini";

// "screen.ini" as the server writes it, with two dot types and curves of every kind.
inline std::string ServerIniText(int status) {
    return "[Connection]\nStatus=" + std::to_string(status) +
           "\n[DotTypeList]\nDotTypeCount=2\n"
           "[DotType0]\nScreeningFamily=Round\nID=1\n"
           "[DotType1]\nScreeningFamily=OstakFM (Second-Order)\nID=29\n"
           "[CALIBRATION_CURVE]\nCount=2\nName0=A\nName1=B\n"
           "[calibration**A]\nDirectInput=False\nColorMode=CMYK\nSeparationCount=2\n"
           "Separation0=Cyan\nCurve0=0 0.5 1 100\nSeparation1=Black\nCurve1=0 100\n"
           "[calibration**B]\nColorMode=Gray\nSeparationCount=1\nSeparation0=Gray\nCurve0=1 2\n"
           "[TONE_CURVE]\nCount=1\nName0=Soft\n"
           "[tone**Soft]\nDirectInput=true\nColorMode=CMYK\nSeparationCount=1\n"
           "Separation0=Cyan\nCurve0=3 4\n"
           "[PRESS_CURVE]\nCount=1\nName0=Offset\n"
           "[press**Offset]\nColorMode=CMYK\nSeparationCount=1\nSeparation0=Black\nCurve0=5\n";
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

    void setDirectory(const std::string& value) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Halvorn\\Pelmora", 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueExA(key, "Directory", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>(value.size() + 1));
        RegCloseKey(key);
    }

    // The server writes its file at once with status 0 (still starting) and with the given
    // status after the delay; a negative delay: the program starts and writes nothing.
    void installServer(int status, int delayMs) {
        setDirectory("C:\\Pelmora\\bin");
        CreateDirectoryA("C:\\Pelmora", nullptr);
        CreateDirectoryA("C:\\Pelmora\\bin", nullptr);
        CreateDirectoryA("C:\\Pelmora\\temp", nullptr);
        Win32TempRoot* root = root_.get();
        win32::registerProgramFake(kServerProgram, [=](const win32::ProcessLaunch&) -> DWORD {
            if (delayMs >= 0) {
                root->writeFile(kServerIni, ServerIniText(0));
                win32::clock::schedule(delayMs,
                                       [=] { root->writeFile(kServerIni, ServerIniText(status)); });
            }
            return 0;
        });
    }

    void answer(int id, const char* text = nullptr, const char* caption = nullptr) {
        win32::operatorQueue().push(
            win32::answerMessageBox(id, text ? std::optional<std::string>(text) : std::nullopt,
                                    caption ? std::optional<std::string>(caption) : std::nullopt));
    }

    std::unique_ptr<Win32TempRoot> root_;
};
