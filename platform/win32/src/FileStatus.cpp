#include "FileStatus.h"

namespace win32 {

DWORD attributesOf(const struct stat& st) {
    DWORD attributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    // Read-only as a save judges it: the owner may not write the file, whoever else may.
    if ((st.st_mode & S_IWUSR) == 0) {
        attributes |= FILE_ATTRIBUTE_READONLY;
    }
    return attributes;
}

DWORD missingFileError(const std::filesystem::path& host) {
    std::error_code ec;
    return std::filesystem::is_directory(host.parent_path(), ec) ? ERROR_FILE_NOT_FOUND
                                                                 : ERROR_PATH_NOT_FOUND;
}

FILETIME fileTimeOf(const struct timespec& time) {
    // 100-nanosecond ticks since 1601-01-01.
    constexpr uint64_t ticksTo1970 = 116444736000000000ULL;
    const uint64_t ticks = ticksTo1970 + static_cast<uint64_t>(time.tv_sec) * 10000000ULL +
                           static_cast<uint64_t>(time.tv_nsec) / 100;
    return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

} // namespace win32
