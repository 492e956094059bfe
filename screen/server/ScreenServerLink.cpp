#include "ScreenServerLink.h"

#include "CIni.h"
#include "EnglishMessageBox.h"
#include "ScreenServerTables.h"
#include "ScreenStrings.h"

#include <cstring>

bool g_bServerConnected = false;

namespace {

constexpr const char* kPelmoraKey = "Software\\Halvorn\\Pelmora\\";
constexpr DWORD kDirectorySize = 80;
constexpr const char* kRegistryWarning = "\xBE\xAF\xB8\xE6"; // 警告
constexpr const char* kOpenKeyFailed =
    "\xB4\xF2\xBF\xAA\xD7\xA2\xB2\xE1\xB1\xED\xCA\xA7\xB0\xDC!"; // 打开注册表失败!
constexpr const char* kQueryFailed =
    "\xB2\xE9\xD1\xAF\xD7\xA2\xB2\xE1\xB1\xED\xCA\xA7\xB0\xDC!"; // 查询注册表失败!

int ReadStatusAt(const std::string& iniPath, int missing) {
    return CIni(iniPath.c_str()).ReadInt("Connection", "Status", missing);
}

constexpr int kServerReady = 1;
constexpr int kServerFailed = -1;
constexpr int kServerStarting = 0;

// Waits for the server's verdict in its status file: ready, failed, or starting still when the
// polls ran out. A file not written yet only means the server is still starting.
int PollServerStatus(const std::string& statusFile) {
    for (int poll = 0; poll < kServerPolls; ++poll) {
        Sleep(kServerPollMs);
        const int status = ReadStatusAt(statusFile, kServerStarting);
        if (status == kServerReady || status == kServerFailed)
            return status;
    }
    return kServerStarting;
}

void DeleteIfPresent(const std::string& path) {
    if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        DeleteFileA(path.c_str());
}

// Starts the server program at high priority; its handles are not needed. False when no
// program could be started (no such file, not a program): nothing will ever write the status.
bool StartScreenServer(const std::string& root) {
    STARTUPINFOA startup{};
    startup.cb = 68;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    const std::string program = ServerProgramFile(root);
    const std::string folder = ServerWorkingFolder(root);
    if (!CreateProcessA(program.c_str(), nullptr, nullptr, nullptr, FALSE, HIGH_PRIORITY_CLASS,
                        nullptr, folder.c_str(), &startup, &process))
        return false;
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return true;
}

// Deletes the status file, starts the server and waits for its verdict; at once false when it
// could not be started. With no root folder (the registry failed, and said so) nothing is
// deleted or started: paths under an empty root would name the root of the drive.
bool StartAndAwaitServer(const std::string& root) {
    if (root.empty())
        return false;
    const std::string status = ServerStatusFile(root);
    // A status file left by an earlier run must not answer for the server started now.
    DeleteIfPresent(status);
    return StartScreenServer(root) && PollServerStatus(status) == kServerReady;
}

} // namespace

std::string GetServerRootFolder() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kPelmoraKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        ShowEnglishMessageBox(nullptr, kOpenKeyFailed, kRegistryWarning, MB_OK);
        return "";
    }
    char directory[kDirectorySize] = "";
    DWORD size = kDirectorySize;
    DWORD type = 0;
    const LSTATUS queried = RegQueryValueExA(key, "Directory", nullptr, &type,
                                             reinterpret_cast<LPBYTE>(directory), &size);
    RegCloseKey(key);
    if (queried != ERROR_SUCCESS) {
        ShowEnglishMessageBox(nullptr, kQueryFailed, kRegistryWarning, MB_OK);
        return "";
    }
    std::string root(directory, strnlen(directory, kDirectorySize));
    // The value names the "bin" folder (or ends in a backslash): the root is its parent.
    const size_t cut = root.find_last_of('\\');
    if (cut != std::string::npos && cut > 0)
        root.erase(cut);
    return root;
}

std::string ServerProgramFile(const std::string& root) {
    return root + "\\bin\\Brisquelle.exe";
}

std::string ServerWorkingFolder(const std::string& root) {
    return root + "\\bin";
}

std::string ServerStatusFile(const std::string& root) {
    return root + "\\bin\\screen.ini";
}

int ReadServerStatus() {
    return ReadStatusAt(ServerStatusFile(GetServerRootFolder()), kServerFailed);
}

int ConnectScreenServer() {
    ClearScreenTables();
    const std::string root = GetServerRootFolder();
    if (!root.empty())
        DeleteIfPresent(root + "\\temp\\screen.ini");
    if (!StartAndAwaitServer(root))
        return -1;
    LoadScreenTablesFrom(ServerStatusFile(root));
    return 0;
}

void ReconnectScreenServer(CWnd* dialog) {
    const std::string root = GetServerRootFolder();
    CString message;
    if (StartAndAwaitServer(root)) {
        message = LoadScreenString(IDS_SERVER_CONNECTED);
        ClearScreenTables();
        LoadScreenTablesFrom(ServerStatusFile(root));
    } else {
        // Failed or never ready: the tables of the last connection stay.
        message = LoadScreenString(IDS_SERVER_CONNECT_FAILED);
        g_bServerConnected = false;
    }
    ShowEnglishMessageBox(dialog, message, LoadScreenString(IDS_NOTE_CAPTION), MB_OK);
}
