/*
 * Maps Windows paths to host paths below one root folder. The root comes from Win32SetPathRoot, or
 * else from HALVORN_WIN32_ROOT, then HOME, then the temporary folder, and pathRoot creates its
 * C/Windows folders whenever the choice has changed, all under one mutex. mapWindowsPath treats
 * the drive letter as a folder, resolves "." and "..", drops trailing dots and blanks, refuses
 * names Windows refuses, and matches each existing component to a disk entry ignoring case.
 * Win32MapPath hands the result back through a caller's buffer.
 */
#include "PathMapping.h"

#include "MultiByteText.h"

#include <win32/PathRoot.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace win32 {

namespace {

std::mutex rootMutex;
std::optional<fs::path> chosenRoot;
// The root whose folders were last created; once it differs from chosenRoot, pathRoot creates them
// again.
std::optional<fs::path> preparedRoot;

// A trailing separator would make the root compare unequal to a drive folder's parent.
fs::path normalFolder(const fs::path& folder) {
    // For "/tmp/r/" the filename is empty, so the parent "/tmp/r" is kept.
    fs::path normal = folder.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

fs::path rootFromEnvironment() {
    if (const char* env = std::getenv("HALVORN_WIN32_ROOT"); env && *env) {
        return normalFolder(env);
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return normalFolder(fs::path(home) / ".halvorn-win32");
    }
    return fs::temp_directory_path() / "halvorn-win32";
}

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

bool isValidComponent(std::string_view name) {
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // A NUL byte is caught by the first test, before strchr, which would otherwise find the
        // string's terminator for it.
        if (u < 0x20 || std::strchr("<>:\"|?*", c) != nullptr) {
            return false;
        }
    }
    return true;
}

// Windows drops trailing dots and blanks of a component ("name. " is "name").
std::string_view stripTrailingDotsAndBlanks(std::string_view name) {
    // Without this, "." and ".." would shrink to nothing; "name. " becomes "name", and "..."
    // becomes empty and is skipped by the caller.
    if (name == "." || name == "..") {
        return name;
    }
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) {
        name.remove_suffix(1);
    }
    return name;
}

// The entry of folder whose name equals name ignoring case; the first by name when several do.
std::optional<fs::path> findIgnoringCase(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    std::optional<std::string> best;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        // The least name in byte order wins, so the choice does not depend on directory order:
        // with A.ini and a.ini present, a.INI maps to A.ini. An unreadable folder gives no match.
        if (text::equalNoCase(entry, name) && (!best || entry < *best)) {
            best = entry;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return folder / *best;
}

} // namespace

fs::path pathRoot() {
    std::lock_guard lock(rootMutex);
    if (!chosenRoot) {
        chosenRoot = rootFromEnvironment();
    }
    if (preparedRoot != chosenRoot) {
        // Errors are ignored, and the root counts as prepared anyway.
        std::error_code ec;
        fs::create_directories(*chosenRoot / "C" / "Windows", ec);
        preparedRoot = chosenRoot;
    }
    return *chosenRoot;
}

std::pair<std::string_view, std::string_view> splitLastComponent(std::string_view windowsPath) {
    size_t cut = windowsPath.size();
    // Stops after a separator or after a drive prefix: "C:\d\*.txt" gives "C:\d\" and "*.txt",
    // "C:a.txt" gives "C:" and "a.txt", and "a.txt" gives "" and "a.txt".
    while (cut > 0 && !isSeparator(windowsPath[cut - 1]) && !(cut == 2 && windowsPath[1] == ':')) {
        --cut;
    }
    return {windowsPath.substr(0, cut), windowsPath.substr(cut)};
}

std::optional<fs::path> mapWindowsPath(std::string_view path) {
    if (path.empty() || (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]))) {
        return std::nullopt; // network and device paths have no place here
    }
    char drive = 'C';
    if (path.size() >= 2 && path[1] == ':') {
        const auto letter = static_cast<unsigned char>(path[0]);
        // The ASCII check keeps bytes above 0x7F out, whatever the locale's isalpha says.
        if (!std::isalpha(letter) || letter >= 0x80) {
            return std::nullopt;
        }
        drive = static_cast<char>(std::toupper(letter));
        path.remove_prefix(2);
    }
    // The stand-in's current directory is the drive's root folder.
    std::vector<std::string> components;
    size_t start = 0;
    // The <= runs one more round after a trailing separator, giving an empty name that is skipped.
    // "\a\..\b." yields the single component b, and a ".." at the top stays at the top.
    while (start <= path.size()) {
        size_t end = start;
        while (end < path.size() && !isSeparator(path[end])) {
            ++end;
        }
        const std::string_view name = stripTrailingDotsAndBlanks(path.substr(start, end - start));
        if (name == "..") {
            if (!components.empty()) {
                components.pop_back();
            }
        } else if (!name.empty() && name != ".") {
            if (!isValidComponent(name)) {
                return std::nullopt;
            }
            components.emplace_back(name);
        }
        start = end + 1;
    }

    fs::path host = pathRoot() / std::string(1, drive);
    // A path that exists as written needs no folder read: each of its folders exists as written
    // too, so the search below would take every name as it stands.
    fs::path exact = host;
    for (const std::string& name : components)
        exact /= name;
    std::error_code exactError;
    // symlink_status makes a broken link count as present.
    if (fs::exists(fs::symlink_status(exact, exactError)))
        return exact;
    // Once a name matches nothing, the rest are taken as written: with C/Kelvost on disk,
    // C:\KELVOST\New\a.ini gives root/C/Kelvost/New/a.ini.
    bool onDisk = true; // while the folder exists, names are matched against its entries
    for (const std::string& name : components) {
        std::error_code ec;
        if (onDisk && !fs::exists(fs::symlink_status(host / name, ec))) {
            if (auto match = findIgnoringCase(host, name)) {
                host = *match;
                continue;
            }
            onDisk = false;
        }
        host /= name;
    }
    return host;
}

} // namespace win32

void Win32SetPathRoot(LPCSTR folder) {
    std::lock_guard lock(win32::rootMutex);
    if (folder) {
        win32::chosenRoot = win32::normalFolder(folder);
    } else {
        win32::chosenRoot.reset();
    }
    // Dropping preparedRoot makes the next pathRoot create the folders, even for the same root.
    win32::preparedRoot.reset();
}

DWORD Win32MapPath(LPCSTR windowsPath, LPSTR buffer, DWORD size) {
    const auto host = windowsPath ? win32::mapWindowsPath(windowsPath) : std::nullopt;
    if (!host) {
        return 0;
    }
    const std::string text = host->string();
    if (buffer && size > 0) {
        const size_t n = std::min<size_t>(text.size(), size - 1);
        std::memcpy(buffer, text.data(), n);
        buffer[n] = '\0';
    }
    // Answers the full length, or 0 on failure: a 20 character path written into a buffer of 10
    // copies 9 characters and a terminator and still answers 20, so a result not below size means
    // truncation.
    return static_cast<DWORD>(text.size());
}
