#include "document/FileReplacement.h"

#include "core/FaultInjection.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace host {
namespace {

// Links are followed as far as the system itself would follow them.
constexpr int kMaxLinks = 40;

std::runtime_error failure(const char* what) {
    return std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

// A temporary beside the file, made by this call alone: O_EXCL refuses a name that exists,
// link or not. Its permissions follow the umask until the old file's are given to it.
int createTemporary(const fs::path& file, std::string& name) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = (file.parent_path() / ("." + file.filename().string() + ".saving-" +
                                      std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                   .string();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The old file's owner and group, as far as the process may give them: a process that may
// not give the owner (not root) may still give a group it belongs to. A file of the
// process's own stays as it was made.
void keepOwner(int fd, const struct stat& existing) {
    if (existing.st_uid == ::geteuid() && existing.st_gid == ::getegid())
        return;
    if (::fchown(fd, existing.st_uid, existing.st_gid) == 0)
        return;
    if (errno != EPERM)
        throw failure("cannot give the file its owner");
    if (::fchown(fd, static_cast<uid_t>(-1), existing.st_gid) != 0 && errno != EPERM)
        throw failure("cannot give the file its group");
}

// Syncs the folder, so that the rename that put the file in place is on disk too.
void syncFolder(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw failure("the file is replaced, but its folder cannot be synced");
    const bool failed = faults().enter("sync folder") ? (errno = EIO, true) : ::fsync(fd) != 0;
    const int error = errno;
    ::close(fd);
    // A file system that cannot sync a folder (EINVAL) keeps its renames as it can.
    if (failed && error != EINVAL) {
        errno = error;
        throw failure("the file is replaced, but its folder cannot be synced");
    }
}

} // namespace

std::string replacedFile(const std::string& path) {
    fs::path file(path);
    std::error_code error;
    for (int links = 0; links < kMaxLinks && fs::is_symlink(file, error); ++links) {
        const fs::path target = fs::read_symlink(file, error);
        if (error)
            break;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file.string();
}

void replaceFile(const std::string& path, const std::function<void(std::FILE*)>& write) {
    const fs::path file(replacedFile(path));
    struct stat existing {};
    const bool exists = ::stat(file.c_str(), &existing) == 0;
    std::string temporary;
    const int fd = createTemporary(file, temporary);
    if (fd < 0)
        throw failure("cannot create a temporary file");
    std::FILE* out = ::fdopen(fd, "wb");
    if (out == nullptr) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw failure("cannot write the temporary file");
    }
    try {
        write(out);
        if (std::fflush(out) != 0)
            throw failure("cannot write the temporary file");
        if (exists)
            keepOwner(fd, existing);
        // After the owner: a change of owner clears the set-user and set-group bits.
        if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0)
            throw failure("cannot give the file its permissions");
        if (::fsync(fd) != 0)
            throw failure("cannot sync the file");
    } catch (...) {
        std::fclose(out);
        ::unlink(temporary.c_str());
        throw;
    }
    if (std::fclose(out) != 0) {
        ::unlink(temporary.c_str());
        throw failure("cannot write the temporary file");
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const std::runtime_error error = failure("cannot replace the file");
        ::unlink(temporary.c_str());
        throw error;
    }
    syncFolder(file);
}

} // namespace host
