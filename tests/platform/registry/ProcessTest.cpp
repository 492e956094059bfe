/*
 * Tests process launching where the program file is a shell script. The fixture creates the
 * working folder and writes a script that sets a status value in an INI file there; each test
 * launches it with CreateProcessA and reads the status back through the profile API. Every launch,
 * whether it started or not, goes into a process log that tests inspect, and a registered program
 * fake can stand in for a path. Tests that switch to the virtual clock check that its sleeps still
 * wait for a real running program, and TearDown always returns to the real clock.
 */
#include "Win32TempRoot.h"

#include "win32/Clock.h"
#include "win32/ProcessLog.h"

#include <filesystem>
#include <fstream>

namespace {

// Reads Status from the Connection section of the status file in the working folder; a missing
// file or key gives the empty default, so "" means the script has not written yet.
std::string status() {
    char value[16] = "";
    GetPrivateProfileStringA("Connection", "Status", "", value, sizeof value,
                             "C:\\Pelmora\\bin\\screen.ini");
    return value;
}

class ProcessTest : public ::testing::Test {
protected:
    Win32TempRoot root;

    void SetUp() override {
        // The log and the fakes outlast a test, so each test starts with an empty log and no
        // fakes, which lets tests read the log from index 0.
        win32::clearProcessLog();
        win32::clearProgramFakes();
        CreateDirectoryA("C:\\Pelmora", nullptr);
        CreateDirectoryA("C:\\Pelmora\\bin", nullptr);
    }
    void TearDown() override { win32::clock::useReal(); }

    // The server's program as a script that writes its status file, executable or not, with
    // shell commands run before and after the write.
    void writeScript(bool executable, const char* before = "", const char* after = "") {
        // The script is written at the host path that the root gives for the drive path, where
        // real file permissions apply.
        const std::filesystem::path file = root.host("C:\\Pelmora\\bin\\Brisquelle.exe");
        {
            std::ofstream script(file);
            // The script writes screen.ini by a relative name, so it lands beside the status
            // reader only because start passes the bin folder as the working directory.
            script << "#!/bin/sh\n"
                   << before << "printf '[Connection]\\nStatus=1\\n' > screen.ini\n"
                   << after;
        }
        using std::filesystem::perms;
        const perms exec = perms::owner_exec | perms::group_exec | perms::others_exec;
        // Passing true adds execute bits for owner, group and others; false removes them, and the
        // launch is then refused with access denied.
        std::filesystem::permissions(file, exec,
                                     executable ? std::filesystem::perm_options::add
                                                : std::filesystem::perm_options::remove);
    }
    BOOL start(const char* program, PROCESS_INFORMATION& info) {
        STARTUPINFOA startup{};
        startup.cb = 68;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = 1;
        // No command line is passed, so the log records none, and the current directory is the bin
        // folder that the script's relative write depends on.
        return CreateProcessA(program, nullptr, nullptr, nullptr, FALSE, HIGH_PRIORITY_CLASS,
                              nullptr, "C:\\Pelmora\\bin", &startup, &info);
    }
};

TEST_F(ProcessTest, AScriptNamedExeRunsInItsWorkingFolder) {
    writeScript(true);
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(start("C:\\Pelmora\\bin\\Brisquelle.exe", info)) << GetLastError();
    EXPECT_EQ(WaitForSingleObject(info.hProcess, INFINITE), static_cast<DWORD>(WAIT_OBJECT_0));
    DWORD exitCode = STILL_ACTIVE;
    EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_TRUE(CloseHandle(info.hProcess));
    EXPECT_TRUE(CloseHandle(info.hThread));
    // Closing the same thread handle a second time fails, which shows the first close released it.
    EXPECT_FALSE(CloseHandle(info.hThread));
    EXPECT_EQ(status(), "1");

    // The first log entry keeps the flags, folder, window setting and start result exactly as the
    // launch passed them.
    const win32::ProcessLaunch& launch = win32::processLog().at(0);
    EXPECT_EQ(launch.creationFlags, static_cast<DWORD>(HIGH_PRIORITY_CLASS));
    EXPECT_EQ(launch.currentDirectory, "C:\\Pelmora\\bin");
    EXPECT_FALSE(launch.commandLine.has_value());
    EXPECT_EQ(launch.showWindow, 1);
    EXPECT_TRUE(launch.started);
}

TEST_F(ProcessTest, AFileWithoutTheExecuteBitIsNotRun) {
    writeScript(false);
    PROCESS_INFORMATION info{};
    EXPECT_FALSE(start("C:\\Pelmora\\bin\\Brisquelle.exe", info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    // A launch refused for permissions is still logged, marked as not started.
    ASSERT_EQ(win32::processLog().size(), 1u);
    EXPECT_FALSE(win32::processLog()[0].started);
    EXPECT_EQ(status(), "") << "the script never ran";
}

TEST_F(ProcessTest, AMissingProgramOrFolderAnswersZeroAndIsLogged) {
    PROCESS_INFORMATION info{};
    EXPECT_FALSE(start("C:\\Pelmora\\bin\\Brisquelle.exe", info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(start("\\bin\\Brisquelle.exe", info)) << "the path after a registry failure";
    // Both failed launches are logged, so the log counts attempts and not just successes.
    ASSERT_EQ(win32::processLog().size(), 2u);
    EXPECT_FALSE(win32::processLog()[0].started);
}

// The virtual clock's sleeps do not run ahead of a real program: a poll of what the program
// writes sees it, whether the program ends after writing or goes on running.
TEST_F(ProcessTest, VirtualSleepsWaitForARealProgramThatIsRunning) {
    struct Case {
        const char* name;
        const char* before;
        const char* after;
        DWORD pollMs;
    };
    const Case cases[] = {
        {"ends after writing", "sleep 0.05\n", "", 1500},
        {"goes on running", "", "sleep 0.5\n", 100},
    };
    // Each case switches to the virtual clock and deletes the status file, so the poll starts from
    // an unwritten state.
    for (const Case& c : cases) {
        win32::clock::useVirtual();
        DeleteFileA("C:\\Pelmora\\bin\\screen.ini");
        writeScript(true, c.before, c.after);
        PROCESS_INFORMATION info{};
        ASSERT_TRUE(start("C:\\Pelmora\\bin\\Brisquelle.exe", info)) << c.name;
        CloseHandle(info.hProcess);
        CloseHandle(info.hThread);
        int polls = 0;
        // At most 20 polls; on the virtual clock each Sleep advances now() by pollMs from zero, as
        // the check below shows, so two polls of 100 ms read 200.
        while (polls < 20 && status() != "1") {
            Sleep(c.pollMs);
            ++polls;
        }
        EXPECT_EQ(status(), "1") << c.name;
        EXPECT_EQ(win32::clock::now(), polls * uint64_t{c.pollMs}) << c.name;
    }
}

// A wait with a time limit lasts until the program ends, or answers a timeout when the limit
// comes first; no limit answers at once.
TEST_F(ProcessTest, AWaitWithATimeLimitLastsUntilTheProgramEnds) {
    writeScript(true, "sleep 0.2\n");
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(start("C:\\Pelmora\\bin\\Brisquelle.exe", info));
    // The script's 0.2 second sleep is still running, so a zero limit answers a timeout at once,
    // 20 ms also times out, and 60000 returns once the script ends.
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 20), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 60000), static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_EQ(status(), "1");
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
}

TEST_F(ProcessTest, AFakeStandsForTheProgramAndWritesOnTheVirtualClock) {
    win32::clock::useVirtual();
    // The registered path differs in case from the launched one, so fakes match paths ignoring
    // case; the fake schedules the write at 3000 virtual ms and returns without waiting.
    win32::registerProgramFake("c:\\pelmora\\BIN\\brisquelle.exe", [](const win32::ProcessLaunch&) {
        win32::clock::schedule(3000, [] {
            WritePrivateProfileStringA("Connection", "Status", "1", "C:\\Pelmora\\bin\\screen.ini");
        });
        return 0u;
    });
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(start("C:\\Pelmora\\bin\\Brisquelle.exe", info));
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
    int polls = 0;
    while (polls < 20 && status() != "1") {
        Sleep(1500);
        ++polls;
    }
    // The write at 3000 ms is first seen after two sleeps of 1500 ms.
    EXPECT_EQ(polls, 2);
    EXPECT_TRUE(win32::processLog().at(0).faked);
}

} // namespace
