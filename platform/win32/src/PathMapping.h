// Windows paths onto the host file system: "C:\Kelvost\a.ini" becomes <root>/C/Kelvost/a.ini,
// each component that exists on disk matched ignoring case.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace win32 {

// The root folder, with "C:\" and the Windows directory present in it.
std::filesystem::path pathRoot();

inline constexpr std::string_view windowsDirectory = "C:\\Windows";

// The host path, or nothing for a path that cannot name a file here (empty, a network path,
// a component with characters Windows refuses in names).
std::optional<std::filesystem::path> mapWindowsPath(std::string_view windowsPath);

// Splits "folder\pattern" at its last separator; the folder keeps its separator.
std::pair<std::string_view, std::string_view> splitLastComponent(std::string_view windowsPath);

} // namespace win32
