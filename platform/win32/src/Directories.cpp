// The Windows directory and folder creation.
#include "PathMapping.h"

#include <windows.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

// On success the result is the length without the terminator, but when the buffer is null or too
// small it is the room needed, terminator included, and nothing is written. For a 10-character
// directory, size 10 gives 11 and size 11 gives the text and 10.
UINT GetWindowsDirectoryA(LPSTR buffer, UINT size) {
    const std::string_view dir = win32::windowsDirectory;
    win32::pathRoot(); // the folder exists from the start
    if (!buffer || size <= dir.size()) {
        return static_cast<UINT>(dir.size() + 1);
    }
    std::memcpy(buffer, dir.data(), dir.size());
    buffer[dir.size()] = '\0';
    return static_cast<UINT>(dir.size());
}

BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES) {
    // A null path is reported as ERROR_PATH_NOT_FOUND, and a path that cannot be mapped is
    // reported as ERROR_INVALID_NAME.
    const auto host = path ? win32::mapWindowsPath(path) : std::nullopt;
    if (!host) {
        SetLastError(path ? ERROR_INVALID_NAME : ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    // The umask still applies to 0777. An existing entry maps to ERROR_ALREADY_EXISTS, and a
    // missing or non-folder parent maps to ERROR_PATH_NOT_FOUND. Every other error becomes
    // ERROR_ACCESS_DENIED.
    if (::mkdir(host->c_str(), 0777) != 0) {
        SetLastError(errno == EEXIST                       ? ERROR_ALREADY_EXISTS
                     : errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND
                                                           : ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return TRUE;
}
