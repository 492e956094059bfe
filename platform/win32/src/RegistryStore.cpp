/*
 * Loads the registry file into a map of keys by lower-case path, changes it in memory and writes
 * it back whole. Each line is a kind letter and hex fields: "K <path>" starts a key, and "V <name>
 * <type> <data>" adds a value to the last key. current() reloads when the root folder changes.
 * save() refuses for good once the file was there but could not be read.
 */
#include "RegistryStore.h"

#include "PathMapping.h"
#include "TextCompare.h"
#include "win32/FileReplacement.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace win32 {
namespace {

// Names and data are written in hexadecimal, so that any byte survives the round trip.
std::string toHex(const void* bytes, size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < size; ++i) {
        BYTE b = static_cast<const BYTE*>(bytes)[i];
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    // An empty field would vanish between spaces when read back, so it is written as "-"; bytes
    // 0x0a 0xff give "0aff".
    return text.empty() ? "-" : text;
}

std::vector<BYTE> fromHex(const std::string& text) {
    std::vector<BYTE> bytes;
    if (text == "-")
        return bytes;
    // Digits are read in pairs, and an odd last digit is dropped. A pair that stoi cannot read
    // throws, which load counts as a line not understood.
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(static_cast<BYTE>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

} // namespace

RegistryStore& RegistryStore::current() {
    // One store serves the whole process. Comparing the file each call makes a change of root
    // folder reload it, dropping the keys read from the old file.
    static RegistryStore store;
    fs::path file = pathRoot() / "registry.dat";
    if (file != store.file_)
        store.load(file);
    return store;
}

void RegistryStore::load(const fs::path& file) {
    file_ = file;
    keys_.clear();
    unknownLines_.clear();
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is missing still counts as
    // existing; is_regular_file follows it and is false, which marks the store unread.
    const bool exists = fs::exists(fs::symlink_status(file, error));
    // Only a regular file is opened: opening a pipe would wait for a writer that may never come.
    const bool regular = fs::is_regular_file(file, error);
    std::ifstream in;
    if (regular)
        in.open(file);
    // When the file exists but was not opened, the store stays empty and unread.
    unread_ = exists && (!regular || !in.is_open());
    std::string line;
    RegistryKey* key = nullptr;
    // A line the reader does not understand counts for nothing, but is kept for the next save;
    // the rest of the file still counts.
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind, first, type, data;
        fields >> kind >> first;
        bool understood = false;
        try {
            if (kind == "K") {
                // The key is cleared before parsing, so when the path fails, the V lines that
                // follow have no key and are kept as lines of the store.
                key = nullptr;
                std::vector<BYTE> path = fromHex(first);
                key = &create(std::string(path.begin(), path.end()));
                understood = true;
            } else if (kind == "V" && key && (fields >> type >> data)) {
                std::vector<BYTE> name = fromHex(first);
                RegistryValue value{std::string(name.begin(), name.end()),
                                    static_cast<DWORD>(std::stoul(type)), fromHex(data)};
                // A later value whose name differs only in case replaces the earlier one.
                key->values[lowerAscii(value.name)] = value;
                understood = true;
            }
        } catch (const std::exception&) {
        }
        if (!understood && !line.empty())
            (key ? key->unknownLines : unknownLines_).push_back(line);
    }
    // A read error partway also marks the store unread, so a half-read file is never saved over.
    unread_ = unread_ || in.bad();
}

RegistryKey* RegistryStore::find(const std::string& path) {
    auto it = keys_.find(lowerAscii(path));
    return it == keys_.end() ? nullptr : &it->second;
}

RegistryKey& RegistryStore::create(const std::string& path) {
    // Every key on the way is created too.
    for (size_t cut = path.find('\\'); cut != std::string::npos; cut = path.find('\\', cut + 1))
        keys_.try_emplace(lowerAscii(path.substr(0, cut)),
                          RegistryKey{path.substr(0, cut), {}, {}});
    return keys_.try_emplace(lowerAscii(path), RegistryKey{path, {}, {}}).first->second;
}

bool RegistryStore::hasSubkeys(const std::string& path) const {
    std::string prefix = lowerAscii(path) + "\\";
    // keys_ is sorted, so the first key at or after "path\" starts with that prefix exactly when a
    // subkey exists. The separator in the prefix keeps "hklm\ab" from counting under "hklm\a".
    auto it = keys_.lower_bound(prefix);
    return it != keys_.end() && it->first.compare(0, prefix.size(), prefix) == 0;
}

bool RegistryStore::remove(const std::string& path) {
    if (hasSubkeys(path))
        return false;
    keys_.erase(lowerAscii(path));
    return true;
}

std::string RegistryStore::text() const {
    std::ostringstream out;
    // Lines of no key go first, then keys in lower-case path order, each with its values by
    // lower-case name and then its own kept lines.
    for (const std::string& line : unknownLines_)
        out << line << "\n";
    for (const auto& [lower, key] : keys_) {
        out << "K " << toHex(key.path.data(), key.path.size()) << "\n";
        for (const auto& [name, value] : key.values)
            out << "V " << toHex(value.name.data(), value.name.size()) << " " << value.type << " "
                << toHex(value.data.data(), value.data.size()) << "\n";
        for (const std::string& line : key.unknownLines)
            out << line << "\n";
    }
    return out.str();
}

bool RegistryStore::save() const {
    if (unread_)
        return false;
    return replaceFileWith(file_.string(), text());
}

} // namespace win32
