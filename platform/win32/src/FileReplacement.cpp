#include "win32/FileReplacement.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace win32 {
namespace {

// Links are followed as far as the system itself would follow them.
constexpr int kMaxLinks = 40;
// What the temporary is created with: its owner's alone until the bytes are in it.
constexpr mode_t kTemporaryMode = 0600;
// What a new file is created with before the umask, as open() and fopen() do.
constexpr mode_t kNewFileMode = 0666;
// How much of the file's name a temporary's name keeps: a folder holds names of 255 bytes at
// the most, and the dot, ".saving-", a process id and a count take at most 40 of them.
constexpr size_t kTemporaryNameRoom = 200;

FileReplacementError failure(const std::string& what) {
    return FileReplacementError(what + ": " + std::strerror(errno));
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a pipe";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "something other than a file";
}

// The status of the file a write into path replaces, false when there is none yet. Throws when
// it is no regular file or one marked read-only, or when its links go round in a loop (nothing
// a write could go through). The message names the file only where links led away from the path the
// caller names. A status that cannot be read for another reason is left to the temporary and the
// rename to report.
bool existingStatus(const std::string& path, const fs::path& file, struct stat& status) {
    if (::stat(file.c_str(), &status) != 0) {
        if (errno == ELOOP)
            throw failure("cannot follow its links");
        return false;
    }
    // A file whose owner may not write it is marked read-only, and Windows refuses to replace
    // it. The mode is judged, not the process's access: root may write anything.
    if (S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) == 0)
        throw FileReplacementError(file == path
                                       ? "it is read-only"
                                       : "it leads to " + file.string() + ", which is read-only");
    if (S_ISREG(status.st_mode))
        return true;
    const std::string what = std::string(kindOf(status.st_mode)) + ", not a regular file";
    throw FileReplacementError(file == path ? "it is " + what
                                            : "it leads to " + file.string() + ", " + what);
}

// The process's umask, read without changing it where the system tells it (changing it, even
// for a moment, would change what other threads create meanwhile).
mode_t currentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8)) & 0777;
    }
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// A temporary beside the file, made by this call alone: O_EXCL refuses a name that exists,
// link or not. Its name begins with as much of the file's name as leaves room for the rest
// within the longest name a folder holds, so that a file of a long name can be replaced too.
int createTemporary(const fs::path& file, std::string& name) {
    static std::atomic<unsigned> counter{0};
    const std::string base = file.filename().string().substr(0, kTemporaryNameRoom);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = (file.parent_path() / ("." + base + ".saving-" + std::to_string(::getpid()) + "-" +
                                      std::to_string(counter++)))
                   .string();
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kTemporaryMode);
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

// Gives the temporary, whose bytes are all in it, the permissions of the file it replaces (or
// those of a new file), after its owner: a change of owner clears the set-user and set-group
// bits.
void givePermissions(int fd, bool exists, const struct stat& existing) {
    if (exists)
        keepOwner(fd, existing);
    const mode_t mode = exists ? existing.st_mode & 07777 : kNewFileMode & ~currentUmask();
    if (::fchmod(fd, mode) != 0)
        throw failure("cannot give the file its permissions");
}

// Syncs the folder, so that the rename that put the file in place is on disk too.
void syncFolder(const fs::path& file, const std::function<bool()>& folderSyncFails) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw failure("the file is replaced, but its folder cannot be synced");
    const bool failed =
        folderSyncFails && folderSyncFails() ? (errno = EIO, true) : ::fsync(fd) != 0;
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

void checkReplaceable(const std::string& path) {
    const fs::path file(replacedFile(path));
    struct stat status {};
    existingStatus(path, file, status);
}

void replaceFile(const std::string& path, const std::function<void(std::FILE*)>& write,
                 const std::function<bool()>& folderSyncFails) {
    const fs::path file(replacedFile(path));
    struct stat existing {};
    const bool exists = existingStatus(path, file, existing);
    std::string temporary;
    const int fd = createTemporary(file, temporary);
    if (fd < 0)
        throw failure("cannot create a temporary file");
    std::FILE* out = ::fdopen(fd, "wb");
    if (out == nullptr) {
        const FileReplacementError error = failure("cannot write the temporary file");
        ::close(fd);
        ::unlink(temporary.c_str());
        throw error;
    }
    try {
        write(out);
        // A write that failed earlier leaves the stream's error mark even when the flush
        // itself has nothing left to write.
        if (std::fflush(out) != 0 || std::ferror(out) != 0)
            throw failure("cannot write the temporary file");
        givePermissions(fd, exists, existing);
        if (::fsync(fd) != 0)
            throw failure("cannot sync the file");
    } catch (...) {
        std::fclose(out);
        ::unlink(temporary.c_str());
        throw;
    }
    if (std::fclose(out) != 0) {
        const FileReplacementError error = failure("cannot write the temporary file");
        ::unlink(temporary.c_str());
        throw error;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const FileReplacementError error = failure("cannot replace the file");
        ::unlink(temporary.c_str());
        throw error;
    }
    syncFolder(file, folderSyncFails);
}

bool replaceFileWith(const std::string& path, const std::string& bytes) {
    try {
        replaceFile(path, [&](std::FILE* out) { std::fwrite(bytes.data(), 1, bytes.size(), out); });
        return true;
    } catch (const FileReplacementError&) {
        return false;
    }
}

} // namespace win32
