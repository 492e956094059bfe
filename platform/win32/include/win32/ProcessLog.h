// What tests do with processes: every CreateProcessA call as made, and in-process fakes that
// stand for a program (they can schedule work on the virtual clock, such as writing the file
// a real server would write).
#pragma once

#include "win32/CxxApi.h"
#include "win32/WinProcess.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace win32 {

struct ProcessLaunch {
    std::string application;                // as given
    std::optional<std::string> commandLine; // null kept as null
    DWORD creationFlags;
    std::optional<std::string> currentDirectory;
    DWORD startupFlags;
    WORD showWindow;
    bool started;
    bool faked;
};

WIN32_CXX_API const std::vector<ProcessLaunch>& processLog();
WIN32_CXX_API void clearProcessLog();

// CreateProcessA of this Windows path (matched ignoring case) calls the fake instead of
// starting a program; the fake answers the exit code its process will report.
WIN32_CXX_API void registerProgramFake(const std::string& windowsPath,
                                       std::function<DWORD(const ProcessLaunch&)> fake);
WIN32_CXX_API void clearProgramFakes();

} // namespace win32
