/*
 * Creates the folder on every call; if it already exists that call fails and the path is still
 * returned.
 */
#include "TrapSettingsFolder.h"

CString GetTrapSettingsFolder() {
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, sizeof windows);
    CString folder = CString(windows) + "\\StelvarTrap\\";
    CreateDirectoryA(folder, nullptr);
    return folder;
}
