#include "ProfileStorage.h"

#include "PathMapping.h"
#include "win32/FileReplacement.h"

#include <windows.h>

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace win32::profile {

namespace {

bool hasFolder(std::string_view name) {
    return name.find_first_of("\\/") != std::string_view::npos ||
           (name.size() >= 2 && name[1] == ':');
}

} // namespace

std::optional<fs::path> profilePath(const char* fileName) {
    const std::string_view name = fileName ? fileName : "win.ini";
    if (name.empty()) {
        return std::nullopt;
    }
    if (hasFolder(name)) {
        return mapWindowsPath(name);
    }
    return mapWindowsPath(std::string(windowsDirectory) + "\\" + std::string(name));
}

ReadResult readProfileFile(const fs::path& path, std::string& bytes) {
    bytes.clear();
    // Non-blocking, so that a pipe in place of the file is refused rather than waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        bytes.reserve(static_cast<size_t>(st.st_size));
    }
    char chunk[65536];
    while (ok) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        bytes.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    return ok ? ReadResult::Read : ReadResult::Failed;
}

bool replaceProfileFile(const fs::path& path, const std::string& bytes) {
    // A file Windows would refuse to write is not replaced either: one this process may not
    // write (another user's), and, whoever runs, one marked read-only (replaceFile refuses it).
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0) {
        return false;
    }
    return replaceFileWith(path.string(), bytes);
}

} // namespace win32::profile
