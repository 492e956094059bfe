// Starting programs with posix_spawn from Windows paths, or calling a test's fake in their
// place; process and thread handles; thread ids.
#include "PathMapping.h"
#include "RunningPrograms.h"
#include "TextCompare.h"

#include "win32/ProcessLog.h"

#include <windows.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using namespace win32;

namespace {

struct ProcessRecord {
    pid_t pid = 0; // 0 for a fake
    bool exited = false;
    DWORD exitCode = STILL_ACTIVE;
    int handles = 0; // process and thread handles still open
};

struct ProcessState {
    std::mutex mutex;
    std::vector<ProcessLaunch> log;
    std::map<std::string, std::function<DWORD(const ProcessLaunch&)>, LessIgnoringCase> fakes;
    std::map<DWORD, ProcessRecord> processes; // by process id
    std::map<HANDLE, DWORD> handles;          // process and thread handles -> process id
    std::set<DWORD> running;                  // started programs whose exit is not collected
    uintptr_t nextHandle = 0x60010;
    DWORD nextFakeId = 0x7000000;
};

ProcessState& state() {
    static ProcessState processes;
    return processes;
}

HANDLE newHandle(ProcessState& s, DWORD processId) {
    HANDLE handle = reinterpret_cast<HANDLE>(s.nextHandle);
    s.nextHandle += 4;
    s.handles[handle] = processId;
    ++s.processes[processId].handles;
    return handle;
}

// Collects the exit of a finished child without blocking (or blocking when asked).
void reap(ProcessRecord& record, bool wait) {
    if (record.exited || record.pid == 0)
        return;
    int status = 0;
    pid_t done = waitpid(record.pid, &status, wait ? 0 : WNOHANG);
    if (done == record.pid) {
        record.exited = true;
        record.exitCode = WIFEXITED(status) ? static_cast<DWORD>(WEXITSTATUS(status)) : 1;
        state().running.erase(static_cast<DWORD>(record.pid));
    }
}

using Steady = std::chrono::steady_clock;

// Asks answer() until it answers (true, or a value), each millisecond, at most until the
// deadline; answers its last answer. A program's end is not signalled to a process that does
// not wait on it alone: polling keeps a wait close to the program's run.
template <class Answer> auto pollUntil(Steady::time_point deadline, Answer answer) {
    for (;;) {
        auto answered = answer();
        const Steady::time_point now = Steady::now();
        if (answered || now >= deadline)
            return answered;
        std::this_thread::sleep_for(
            std::min<Steady::duration>(std::chrono::milliseconds(1), deadline - now));
    }
}

// Collects the exits of the running programs that have ended; true while one still runs.
bool anyProgramRunning(ProcessState& s) {
    std::lock_guard lock(s.mutex);
    for (auto it = s.running.begin(); it != s.running.end();) {
        const DWORD id = *it++; // reap may erase id
        reap(s.processes[id], false);
    }
    return !s.running.empty();
}

// Only a file the user may execute is a program: a data file given an ".exe" name is refused
// as Windows refuses a file that is no program. Scripts with the execute bit run as usual.
bool isExecutable(const std::filesystem::path& program) {
    return access(program.c_str(), X_OK) == 0;
}

// The arguments after the program name in a Windows command line, split at blanks, with
// double quotes grouping.
std::vector<std::string> argumentsOf(const char* commandLine) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, any = false;
    for (const char* p = commandLine; p && *p; ++p) {
        if (*p == '"') {
            quoted = !quoted;
            any = true;
        } else if ((*p == ' ' || *p == '\t') && !quoted) {
            if (any)
                words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += *p;
            any = true;
        }
    }
    if (any)
        words.push_back(word);
    if (!words.empty())
        words.erase(words.begin()); // the program's own name
    return words;
}

int niceOf(DWORD creationFlags) {
    if (creationFlags & IDLE_PRIORITY_CLASS)
        return 19;
    if (creationFlags & BELOW_NORMAL_PRIORITY_CLASS)
        return 10;
    if (creationFlags & (HIGH_PRIORITY_CLASS | REALTIME_PRIORITY_CLASS))
        return -10;
    if (creationFlags & ABOVE_NORMAL_PRIORITY_CLASS)
        return -5;
    return 0;
}

pid_t spawn(const std::string& program, const std::vector<std::string>& arguments,
            const std::optional<std::string>& folder) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (folder)
        posix_spawn_file_actions_addchdir_np(&actions, folder->c_str());
    pid_t pid = 0;
    int failed = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? 0 : pid;
}

} // namespace

namespace win32 {

const std::vector<ProcessLaunch>& processLog() {
    return state().log;
}

void clearProcessLog() {
    std::lock_guard lock(state().mutex);
    state().log.clear();
}

void registerProgramFake(const std::string& windowsPath,
                         std::function<DWORD(const ProcessLaunch&)> fake) {
    std::lock_guard lock(state().mutex);
    state().fakes[windowsPath] = std::move(fake);
}

void clearProgramFakes() {
    std::lock_guard lock(state().mutex);
    state().fakes.clear();
}

void waitForRunningPrograms(uint64_t realMs) {
    ProcessState& s = state();
    pollUntil(Steady::now() + std::chrono::milliseconds(realMs),
              [&] { return !anyProgramRunning(s); });
}

void forgetRunningPrograms() {
    std::lock_guard lock(state().mutex);
    state().running.clear();
}

} // namespace win32

BOOL CreateProcessA(LPCSTR application, LPSTR commandLine, LPSECURITY_ATTRIBUTES,
                    LPSECURITY_ATTRIBUTES, BOOL, DWORD creationFlags, LPVOID,
                    LPCSTR currentDirectory, LPSTARTUPINFOA startupInfo,
                    LPPROCESS_INFORMATION information) {
    if ((!application && !commandLine) || !startupInfo || !information) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string program = application ? application : "";
    if (program.empty()) {
        std::vector<std::string> words = argumentsOf((std::string("x ") + commandLine).c_str());
        program = words.empty() ? "" : words.front();
    }
    ProcessLaunch launch{program,
                         commandLine ? std::optional<std::string>(commandLine) : std::nullopt,
                         creationFlags,
                         currentDirectory ? std::optional<std::string>(currentDirectory)
                                          : std::nullopt,
                         startupInfo->dwFlags,
                         startupInfo->wShowWindow,
                         false,
                         false};
    ProcessState& s = state();
    std::unique_lock lock(s.mutex);

    auto fake = s.fakes.find(program);
    DWORD processId = 0;
    if (fake != s.fakes.end()) {
        auto call = fake->second;
        launch.started = launch.faked = true;
        s.log.push_back(launch);
        processId = s.nextFakeId++;
        lock.unlock();
        DWORD exitCode = call(launch);
        lock.lock();
        ProcessRecord& record = s.processes[processId];
        record.exited = true;
        record.exitCode = exitCode;
    } else {
        std::optional<std::filesystem::path> host = mapWindowsPath(program);
        std::optional<std::filesystem::path> folder =
            currentDirectory ? mapWindowsPath(currentDirectory) : std::nullopt;
        struct stat info {};
        bool exists = host && stat(host->c_str(), &info) == 0 && S_ISREG(info.st_mode);
        bool folderOk = !currentDirectory || (folder && std::filesystem::is_directory(*folder));
        const bool executable = exists && isExecutable(*host);
        pid_t pid = 0;
        if (executable && folderOk) {
            pid = spawn(host->string(), argumentsOf(commandLine),
                        folder ? std::optional<std::string>(folder->string()) : std::nullopt);
        }
        launch.started = pid != 0;
        s.log.push_back(launch);
        if (!pid) {
            SetLastError(!exists       ? ERROR_FILE_NOT_FOUND
                         : !executable ? ERROR_ACCESS_DENIED
                         : !folderOk   ? ERROR_DIRECTORY
                                       : ERROR_BAD_EXE_FORMAT);
            return FALSE;
        }
        // Lowering the priority always works; raising it needs privileges Linux may refuse.
        if (int nice = niceOf(creationFlags))
            setpriority(PRIO_PROCESS, static_cast<id_t>(pid), nice);
        processId = static_cast<DWORD>(pid);
        s.processes[processId].pid = pid;
        s.running.insert(processId);
    }
    information->hProcess = newHandle(s, processId);
    information->hThread = newHandle(s, processId);
    information->dwProcessId = processId;
    information->dwThreadId = processId;
    return TRUE;
}

BOOL CloseHandle(HANDLE handle) {
    ProcessState& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.handles.find(handle);
    if (it == s.handles.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    ProcessRecord& record = s.processes[it->second];
    s.handles.erase(it);
    // The process keeps running; its exit is collected when it comes.
    reap(record, false);
    --record.handles;
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    // A finite wait lasts until the program ends or the time is up, in real time: the program
    // runs in real time whatever the clock.
    ProcessState& s = state();
    auto ended = [&]() -> std::optional<DWORD> {
        std::lock_guard lock(s.mutex);
        auto it = s.handles.find(handle);
        if (it == s.handles.end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
        ProcessRecord& record = s.processes[it->second];
        reap(record, milliseconds == INFINITE);
        return record.exited ? std::optional<DWORD>(WAIT_OBJECT_0) : std::nullopt;
    };
    return pollUntil(Steady::now() + std::chrono::milliseconds(milliseconds), ended)
        .value_or(WAIT_TIMEOUT);
}

BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode) {
    ProcessState& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.handles.find(process);
    if (it == s.handles.end() || !exitCode) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    ProcessRecord& record = s.processes[it->second];
    reap(record, false);
    *exitCode = record.exited ? record.exitCode : STILL_ACTIVE;
    return TRUE;
}

DWORD GetCurrentThreadId(void) {
    return static_cast<DWORD>(syscall(SYS_gettid));
}

DWORD GetCurrentProcessId(void) {
    return static_cast<DWORD>(getpid());
}
