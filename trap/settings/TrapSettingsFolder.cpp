/*
 * Builds the settings folder path from the Windows directory, and checks a candidate file name
 * before it is joined to that path.
 */
#include "TrapSettingsFolder.h"

#include <cstring>

CString GetTrapSettingsFolder() {
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, sizeof windows);
    CString folder = CString(windows) + "\\StelvarTrap\\";
    // An existing folder makes this call fail, which is ignored; the path is answered either way.
    CreateDirectoryA(folder, nullptr);
    return folder;
}

bool IsSettingsFileName(const char* name) {
    if (name == nullptr || *name == '\0' || std::strcmp(name, ".") == 0 ||
        std::strcmp(name, "..") == 0)
        return false;
    return std::strpbrk(name, "\\/:") == nullptr;
}
