// Attribute queries and deletion of single files.
#include "FileStatus.h"
#include "PathMapping.h"

#include <windows.h>

#include <cerrno>
#include <unistd.h>

namespace {

// The status of what a Windows path names (links followed); false, with the last error set,
// when the path names nothing.
bool statusOf(LPCSTR path, struct stat& st) {
    // A null path gives ERROR_PATH_NOT_FOUND, and an unmappable one gives ERROR_INVALID_NAME.
    const auto host = path ? win32::mapWindowsPath(path) : std::nullopt;
    if (!host) {
        SetLastError(path ? ERROR_INVALID_NAME : ERROR_PATH_NOT_FOUND);
        return false;
    }
    // Any stat failure is reported as a missing file or path, chosen by whether the parent folder
    // exists.
    if (::stat(host->c_str(), &st) != 0) {
        SetLastError(win32::missingFileError(*host));
        return false;
    }
    return true;
}

} // namespace

DWORD GetFileAttributesA(LPCSTR path) {
    struct stat st {};
    return statusOf(path, st) ? win32::attributesOf(st) : INVALID_FILE_ATTRIBUTES;
}

BOOL GetFileAttributesExA(LPCSTR path, GET_FILEEX_INFO_LEVELS level, LPVOID info) {
    // Only the standard level with a buffer is accepted.
    if (level != GetFileExInfoStandard || info == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    struct stat st {};
    if (!statusOf(path, st)) {
        return FALSE;
    }
    win32::describeEntry(st, *static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(info));
    return TRUE;
}

BOOL DeleteFileA(LPCSTR path) {
    const auto host = path ? win32::mapWindowsPath(path) : std::nullopt;
    if (!host) {
        SetLastError(path ? ERROR_INVALID_NAME : ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    struct stat st {};
    // Lstat looks at a link itself, so the link is what gets deleted, dangling or not, and never
    // its target.
    if (::lstat(host->c_str(), &st) != 0) {
        SetLastError(win32::missingFileError(*host));
        return FALSE;
    }
    // A folder is refused, and so is any failed unlink, both reported as access denied.
    if (S_ISDIR(st.st_mode) || ::unlink(host->c_str()) != 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return TRUE;
}
