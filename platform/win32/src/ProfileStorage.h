// INI files on disk: where a profile file name points, reading it whole and replacing it whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace win32::profile {

// The host path of a profile file name; a bare file name lives in the Windows directory and a
// null name is "win.ini" there.
std::optional<std::filesystem::path> profilePath(const char* fileName);

enum class ReadResult { Read, Missing, Failed };
// A missing file reads as empty; a file that exists but cannot be read is a failure, so that a
// write never replaces what it could not see.
ReadResult readProfileFile(const std::filesystem::path& path, std::string& bytes);

// Replaces the file by a new one holding bytes, as win32/FileReplacement.h does (a link is
// written through, and a failure leaves the old file as it was). Answers false when the folder
// is missing, the file is read-only or no regular file, or the file or folder cannot be written.
bool replaceProfileFile(const std::filesystem::path& path, const std::string& bytes);

} // namespace win32::profile
