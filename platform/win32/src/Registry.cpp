// Registry functions over the file-backed store, with Windows' answers for missing keys and
// values, short buffers and keys opened without the access a call needs.
#include "RegistryStore.h"
#include "TextCompare.h"

#include "win32/RegistryLog.h"

#include <cstring>
#include <map>
#include <optional>

using namespace win32;

namespace {

// One handle given out by RegOpenKeyExA or RegCreateKeyExA: the full key path it names and the
// access asked for, which the value calls check before reading or writing.
struct OpenKey {
    std::string path;
    REGSAM access;
};

// Open handles until RegCloseKey. Their values come from nextKey, which only grows by 2, so a
// closed handle's value is not given out again.
std::map<HKEY, OpenKey> openKeys;
uintptr_t nextKey = 0x50010;
// Every logged call in call order, read through registryLog and emptied by clearRegistryLog.
std::vector<RegistryAccess> accesses;

const char* rootName(HKEY key) {
    if (key == HKEY_LOCAL_MACHINE)
        return "HKEY_LOCAL_MACHINE";
    if (key == HKEY_CURRENT_USER)
        return "HKEY_CURRENT_USER";
    if (key == HKEY_CLASSES_ROOT)
        return "HKEY_CLASSES_ROOT";
    if (key == HKEY_USERS)
        return "HKEY_USERS";
    return nullptr;
}

// The open key a handle stands for; roots are always open with every access.
const OpenKey* resolve(HKEY key) {
    // Root entries are made on first use and never removed, so a pointer returned for a root stays
    // valid; a root's path is its full name, such as "HKEY_CURRENT_USER".
    static std::map<HKEY, OpenKey> roots;
    if (const char* root = rootName(key))
        return &roots.try_emplace(key, OpenKey{root, KEY_ALL_ACCESS}).first->second;
    auto it = openKeys.find(key);
    return it == openKeys.end() ? nullptr : &it->second;
}

// The full path of a subkey; a trailing separator is ignored.
std::string join(const std::string& base, LPCSTR subKey) {
    // A null or empty subkey names the base key itself: join("HKEY_CURRENT_USER", "Software\")
    // gives "HKEY_CURRENT_USER\Software", and join(base, nullptr) gives base.
    std::string sub = subKey ? subKey : "";
    while (!sub.empty() && sub.back() == '\\')
        sub.pop_back();
    return sub.empty() ? base : base + "\\" + sub;
}

// Records operation, key path, value name (empty for null) and result, then passes the result
// through, so each return below both records and answers.
LSTATUS logged(const char* operation, const std::string& key, LPCSTR value, LSTATUS result) {
    accesses.push_back({operation, key, value ? value : "", result});
    return result;
}

HKEY newHandle(const std::string& path, REGSAM access) {
    HKEY handle = reinterpret_cast<HKEY>(nextKey);
    nextKey += 2;
    openKeys[handle] = {path, access};
    return handle;
}

// Value names match without regard to ASCII case; a null name becomes the empty name.
std::string lowerName(LPCSTR name) {
    return lowerAscii(name ? name : "");
}

} // namespace

namespace win32 {

const std::vector<RegistryAccess>& registryLog() {
    return accesses;
}
void clearRegistryLog() {
    accesses.clear();
}

} // namespace win32

LSTATUS RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM access, PHKEY result) {
    const OpenKey* base = resolve(key);
    // A null result pointer is answered before anything else and is not logged.
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (!base)
        return logged("open", "", nullptr, ERROR_INVALID_HANDLE);
    std::string path = join(base->path, subKey);
    // The base key itself needs no entry in the store, so opening a root with no subkey succeeds;
    // any deeper path must already be stored.
    if (path != base->path && !RegistryStore::current().find(path))
        return logged("open", path, nullptr, ERROR_FILE_NOT_FOUND);
    *result = newHandle(path, access);
    return logged("open", path, nullptr, ERROR_SUCCESS);
}

LSTATUS RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM access,
                        LPSECURITY_ATTRIBUTES, PHKEY result, LPDWORD disposition) {
    const OpenKey* base = resolve(key);
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (!base)
        return logged("create", "", nullptr, ERROR_INVALID_HANDLE);
    std::string path = join(base->path, subKey);
    RegistryStore& store = RegistryStore::current();
    // The base key itself counts as existing and is not written to the store here.
    bool existed = path == base->path || store.find(path);
    if (!existed) {
        // create also adds every missing parent key. The file is written at once; when that fails,
        // the new key is removed again and no handle is given.
        store.create(path);
        if (!store.save()) {
            store.remove(path);
            return logged("create", path, nullptr, ERROR_ACCESS_DENIED);
        }
    }
    if (disposition)
        *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    *result = newHandle(path, access);
    return logged("create", path, nullptr, ERROR_SUCCESS);
}

LSTATUS RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                         LPDWORD size) {
    const OpenKey* open = resolve(key);
    if (!open)
        return logged("query", "", name, ERROR_INVALID_HANDLE);
    // reserved must be null, and a data buffer needs a size to say how large it is.
    if (reserved || (data && !size))
        return logged("query", open->path, name, ERROR_INVALID_PARAMETER);
    if ((open->access & KEY_QUERY_VALUE) == 0)
        return logged("query", open->path, name, ERROR_ACCESS_DENIED);
    RegistryKey* stored = RegistryStore::current().find(open->path);
    auto it = stored ? stored->values.find(lowerName(name))
                     : std::map<std::string, RegistryValue>::iterator{};
    if (!stored || it == stored->values.end())
        return logged("query", open->path, name, ERROR_FILE_NOT_FOUND);
    const RegistryValue& value = it->second;
    if (type)
        *type = value.type;
    // For a 12-byte value: a buffer with *size 8 answers ERROR_MORE_DATA and sets *size to 12; a
    // null buffer with a size answers ERROR_SUCCESS and sets *size to 12.
    DWORD needed = static_cast<DWORD>(value.data.size());
    // With no size, only the type is answered.
    if (!size)
        return logged("query", open->path, name, ERROR_SUCCESS);
    if (data && *size < needed) {
        // The buffer is left as it was; the answer carries the size needed.
        *size = needed;
        return logged("query", open->path, name, ERROR_MORE_DATA);
    }
    if (data && needed)
        std::memcpy(data, value.data.data(), needed);
    *size = needed;
    return logged("query", open->path, name, ERROR_SUCCESS);
}

LSTATUS RegSetValueExA(HKEY key, LPCSTR name, DWORD, DWORD type, const BYTE* data, DWORD size) {
    const OpenKey* open = resolve(key);
    if (!open)
        return logged("set", "", name, ERROR_INVALID_HANDLE);
    if (!data && size)
        return logged("set", open->path, name, ERROR_INVALID_PARAMETER);
    if ((open->access & KEY_SET_VALUE) == 0)
        return logged("set", open->path, name, ERROR_ACCESS_DENIED);
    RegistryStore& store = RegistryStore::current();
    // create brings back the key and its parents when they are no longer stored, so a value can be
    // set through a handle whose key was deleted.
    RegistryKey& stored = store.create(open->path);
    std::string lower = lowerName(name);
    auto previous = stored.values.find(lower);
    // The value being replaced is copied so that a failed save can put it back.
    std::optional<RegistryValue> kept;
    if (previous != stored.values.end())
        kept = previous->second;
    // The name is kept as given under its lower-case key: setting "Path" over "PATH" replaces both
    // the value and the stored spelling.
    stored.values[lower] = {name ? name : "", type, std::vector<BYTE>(data, data + size)};
    if (!store.save()) {
        // The file could not be written: the store stays as the file has it.
        if (kept)
            stored.values[lower] = *kept;
        else
            stored.values.erase(lower);
        return logged("set", open->path, name, ERROR_ACCESS_DENIED);
    }
    return logged("set", open->path, name, ERROR_SUCCESS);
}

LSTATUS RegDeleteValueA(HKEY key, LPCSTR name) {
    const OpenKey* open = resolve(key);
    if (!open)
        return logged("delete value", "", name, ERROR_INVALID_HANDLE);
    if ((open->access & KEY_SET_VALUE) == 0)
        return logged("delete value", open->path, name, ERROR_ACCESS_DENIED);
    RegistryStore& store = RegistryStore::current();
    RegistryKey* stored = store.find(open->path);
    // erase answers how many were removed, so 0 means there was no such value.
    if (!stored || !stored->values.erase(lowerName(name)))
        return logged("delete value", open->path, name, ERROR_FILE_NOT_FOUND);
    store.save();
    return logged("delete value", open->path, name, ERROR_SUCCESS);
}

LSTATUS RegDeleteKeyA(HKEY key, LPCSTR subKey) {
    const OpenKey* base = resolve(key);
    if (!base)
        return logged("delete key", "", nullptr, ERROR_INVALID_HANDLE);
    std::string path = join(base->path, subKey);
    RegistryStore& store = RegistryStore::current();
    // An empty subkey would name the base key itself, which is not deleted here.
    if (!subKey || !*subKey || !store.find(path))
        return logged("delete key", path, nullptr, ERROR_FILE_NOT_FOUND);
    // A key with subkeys is refused, as the non-recursive delete of Windows does.
    if (!store.remove(path))
        return logged("delete key", path, nullptr, ERROR_ACCESS_DENIED);
    store.save();
    return logged("delete key", path, nullptr, ERROR_SUCCESS);
}

LSTATUS RegCloseKey(HKEY key) {
    // Roots are never in openKeys, so closing one succeeds and changes nothing; closing another
    // handle twice answers ERROR_INVALID_HANDLE the second time.
    if (rootName(key))
        return ERROR_SUCCESS;
    return openKeys.erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
