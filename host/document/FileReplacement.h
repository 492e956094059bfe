// Writing a file that replaces another whole: the bytes go into a temporary created exclusively
// beside the file, under a name of its own, synced to disk and then renamed over the file, so
// that a crash or a failed write never leaves half a file; the folder is synced after the
// rename. The file keeps its permissions, and its owner and group as far as the process may
// give them; a symbolic link stays a link: the file it leads to is the one replaced.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace host {

// The file a write into path replaces: the end of a chain of symbolic links, or path itself.
std::string replacedFile(const std::string& path);

// Replaces the file at path (or the one its links lead to) with what write() puts into the open
// temporary. Throws std::runtime_error naming the failure; the old file and no temporary are
// then left, except when only the folder's sync failed after the file was replaced.
void replaceFile(const std::string& path, const std::function<void(std::FILE*)>& write);

} // namespace host
