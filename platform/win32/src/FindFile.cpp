// Folder listings by pattern: FindFirstFileA, FindNextFileA, FindClose.
#include "FileStatus.h"
#include "MultiByteText.h"
#include "PathMapping.h"
#include "WildcardMatch.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace {

// All entries are gathered and sorted when the search opens. Next is the index FindNextFileA gives
// out next.
struct FindState {
    std::vector<WIN32_FIND_DATAA> entries;
    size_t next = 0;
};

std::mutex findMutex;
// A handle is the FindState's own address. Every live one is listed here, so FindNextFileA and
// FindClose check under the mutex and answer ERROR_INVALID_HANDLE for an unknown or closed handle
// instead of using it.
std::set<FindState*> openFinds;

bool describe(const fs::path& host, const std::string& name, WIN32_FIND_DATAA& data) {
    struct stat st {};
    // Stat follows links, so a dangling link is left out, as is a name too long for cFileName.
    if (name.size() >= MAX_PATH || ::stat(host.c_str(), &st) != 0) {
        return false;
    }
    data = WIN32_FIND_DATAA{};
    win32::describeEntry(st, data);
    std::memcpy(data.cFileName, name.c_str(), name.size() + 1);
    return true;
}

// Ascending by name ignoring ASCII case, then bytewise: the order menus and combos show.
bool listedBefore(const WIN32_FIND_DATAA& a, const WIN32_FIND_DATAA& b) {
    // For example "a.txt" comes before "B.txt", and "ABC" comes before "abc" because uppercase
    // bytes are lower.
    const int c = win32::text::compareNoCase(a.cFileName, b.cFileName);
    return c != 0 ? c < 0 : std::strcmp(a.cFileName, b.cFileName) < 0;
}

std::unique_ptr<FindState> listFolder(const fs::path& folder, bool isDriveRoot,
                                      std::string_view pattern) {
    auto state = std::make_unique<FindState>();
    std::vector<std::pair<std::string, fs::path>> candidates;
    // "." and ".." are matched against the pattern like any name. ".." is described from the
    // parent folder, and neither is listed at a drive root.
    if (!isDriveRoot) {
        candidates.emplace_back(".", folder);
        candidates.emplace_back("..", folder.parent_path());
    }
    std::error_code ec;
    // An error while reading ends the listing but keeps the names read so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        candidates.emplace_back(it->path().filename().string(), it->path());
    }
    for (const auto& [name, host] : candidates) {
        WIN32_FIND_DATAA data;
        if (win32::matchesWildcard(name, pattern) && describe(host, name, data)) {
            state->entries.push_back(data);
        }
    }
    std::sort(state->entries.begin(), state->entries.end(), listedBefore);
    return state;
}

} // namespace

HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data) {
    if (!pattern || !data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    const auto [folderPart, namePattern] = win32::splitLastComponent(pattern);
    // A pattern that ends in a separator names no file.
    if (namePattern.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    // A bare pattern searches the current folder.
    const auto folder = win32::mapWindowsPath(folderPart.empty() ? "." : folderPart);
    std::error_code ec;
    if (!folder || !fs::is_directory(*folder, ec)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    const bool isDriveRoot = folder->parent_path() == win32::pathRoot();
    auto state = listFolder(*folder, isDriveRoot, namePattern);
    // A search with no matches returns no handle, so nothing needs closing.
    if (state->entries.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    *data = state->entries[0];
    // The first entry is given out here, so FindNextFileA starts at index 1.
    state->next = 1;
    std::lock_guard lock(findMutex);
    openFinds.insert(state.get());
    return reinterpret_cast<HANDLE>(state.release());
}

BOOL FindNextFileA(HANDLE find, LPWIN32_FIND_DATAA data) {
    std::lock_guard lock(findMutex);
    const auto it = openFinds.find(reinterpret_cast<FindState*>(find));
    if (it == openFinds.end() || !data) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    FindState& state = **it;
    // Running out leaves the handle open until FindClose is called.
    if (state.next >= state.entries.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *data = state.entries[state.next++];
    return TRUE;
}

BOOL FindClose(HANDLE find) {
    std::lock_guard lock(findMutex);
    const auto it = openFinds.find(reinterpret_cast<FindState*>(find));
    if (it == openFinds.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Deleting and unlisting happen under one lock, so a second FindClose on the same handle
    // answers ERROR_INVALID_HANDLE.
    delete *it;
    openFinds.erase(it);
    return TRUE;
}
