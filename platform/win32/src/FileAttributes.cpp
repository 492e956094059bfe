// Attribute queries and deletion of single files.
#include "FileStatus.h"
#include "PathMapping.h"

#include <windows.h>

#include <cerrno>
#include <unistd.h>

DWORD GetFileAttributesA(LPCSTR path) {
    const auto host = path ? win32::mapWindowsPath(path) : std::nullopt;
    if (!host) {
        SetLastError(path ? ERROR_INVALID_NAME : ERROR_PATH_NOT_FOUND);
        return INVALID_FILE_ATTRIBUTES;
    }
    struct stat st {};
    if (::stat(host->c_str(), &st) != 0) {
        SetLastError(win32::missingFileError(*host));
        return INVALID_FILE_ATTRIBUTES;
    }
    return win32::attributesOf(st);
}

BOOL DeleteFileA(LPCSTR path) {
    const auto host = path ? win32::mapWindowsPath(path) : std::nullopt;
    if (!host) {
        SetLastError(path ? ERROR_INVALID_NAME : ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    struct stat st {};
    if (::lstat(host->c_str(), &st) != 0) {
        SetLastError(win32::missingFileError(*host));
        return FALSE;
    }
    if (S_ISDIR(st.st_mode) || ::unlink(host->c_str()) != 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return TRUE;
}
