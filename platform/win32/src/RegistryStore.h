// The registry's keys and values, kept in "registry.dat" under the root folder. Every change
// replaces the file whole as win32/FileReplacement.h does, so a crash never leaves half a file
// and a link to the file stays a link.
#pragma once

#include <windows.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace win32 {

struct RegistryValue {
    std::string name;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

struct RegistryKey {
    std::string path;                            // "HKLM\Software\Halvorn", as first written
    std::map<std::string, RegistryValue> values; // by lower-case name
    std::vector<std::string> unknownLines;       // of the file, after the key, kept as they are
};

class RegistryStore {
public:
    // The store of the current root folder, read from its file when the root changed.
    static RegistryStore& current();

    RegistryKey* find(const std::string& path);
    RegistryKey& create(const std::string& path);
    // Removes a key without subkeys; false when it has some.
    bool remove(const std::string& path);
    bool hasSubkeys(const std::string& path) const;
    // Writes the file; false when it could not be written (the old file stays, and no
    // temporary), and always false when the file was there but could not be read: a save would
    // lose the keys in it.
    bool save() const;

private:
    void load(const std::filesystem::path& file);
    // The file's lines, as save() writes them.
    std::string text() const;
    std::filesystem::path file_;
    std::map<std::string, RegistryKey> keys_; // by lower-case path
    // Lines of the file that belong to no key (before the first, or after a key line that was
    // not understood), kept as they are and written first.
    std::vector<std::string> unknownLines_;
    bool unread_ = false;
};

} // namespace win32
