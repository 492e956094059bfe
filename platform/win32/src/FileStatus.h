// What the file functions tell about an entry on disk, in Windows terms.
#pragma once

#include <windows.h>

#include <filesystem>
#include <sys/stat.h>

namespace win32 {

DWORD attributesOf(const struct stat& st);
// ERROR_FILE_NOT_FOUND when the folder of a missing entry exists, else ERROR_PATH_NOT_FOUND.
DWORD missingFileError(const std::filesystem::path& host);
FILETIME fileTimeOf(const struct timespec& time);

} // namespace win32
