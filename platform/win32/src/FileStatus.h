// What the file functions tell about an entry on disk, in Windows terms.
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <sys/stat.h>

namespace win32 {

DWORD attributesOf(const struct stat& st);
// ERROR_FILE_NOT_FOUND when the folder of a missing entry exists, else ERROR_PATH_NOT_FOUND.
DWORD missingFileError(const std::filesystem::path& host);
FILETIME fileTimeOf(const struct timespec& time);

// The attributes, times and size (none for a folder) of an entry, into either structure that
// holds them (WIN32_FIND_DATAA, WIN32_FILE_ATTRIBUTE_DATA).
template <class Data> void describeEntry(const struct stat& st, Data& data) {
    data.dwFileAttributes = attributesOf(st);
    data.ftCreationTime = fileTimeOf(st.st_ctim);
    data.ftLastAccessTime = fileTimeOf(st.st_atim);
    data.ftLastWriteTime = fileTimeOf(st.st_mtim);
    const auto size = S_ISDIR(st.st_mode) ? uint64_t{0} : static_cast<uint64_t>(st.st_size);
    data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data.nFileSizeLow = static_cast<DWORD>(size);
}

} // namespace win32
