// Writing a file that replaces another whole, the one way every writer of the stand-ins and the
// host uses: the bytes go into a temporary created exclusively beside the file, readable by its
// owner alone, synced to disk and then renamed over the file, so that a crash or a failed write
// never leaves half a file and nobody else can read the bytes before the file's own permissions
// are given; the folder is synced after the rename. The file keeps its permissions, and its
// owner and group as far as the process may give them; a new file gets the permissions the
// umask leaves. A symbolic link stays a link: the file it leads to is the one replaced. Only a
// regular file is replaced: a folder, a device or a pipe is refused and left as it was, and so
// is a file marked read-only (its owner may not write it), as Windows refuses it.
#pragma once

#include "win32/CxxApi.h"

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

namespace win32 {

// A replacement that failed; what() says why. The old file is then as it was and no temporary
// is left, except when only the folder's sync failed after the file was replaced.
class FileReplacementError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file a write into path replaces: the end of a chain of symbolic links, or path itself.
WIN32_CXX_API std::string replacedFile(const std::string& path);

// Throws FileReplacementError when what path leads to exists and is no regular file or is marked
// read-only, so that a caller can refuse before doing anything else.
WIN32_CXX_API void checkReplaceable(const std::string& path);

// Replaces the file at path (or the one its links lead to) with what write() puts into the open
// temporary; what write() throws ends the replacement as a failure does and is thrown on.
// folderSyncFails, when given, is asked before the folder's sync and makes it fail when it
// answers true (tests).
WIN32_CXX_API void replaceFile(const std::string& path,
                               const std::function<void(std::FILE*)>& write,
                               const std::function<bool()>& folderSyncFails = {});

// Replaces the file at path with bytes as replaceFile does; answers false when that fails.
WIN32_CXX_API bool replaceFileWith(const std::string& path, const std::string& bytes);

} // namespace win32
