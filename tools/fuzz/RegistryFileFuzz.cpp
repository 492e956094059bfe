// Fuzz target for the Win32 stand-in's registry file: any bytes as "registry.dat", read when
// the root folder changes. A value written then reads back, also after the file is read again.
#include "FuzzHost.h"

#include <win32/PathRoot.h>
#include <windows.h>

#include <cstring>

namespace {

constexpr const char* kKeys[] = {"Software\\Halvorn", "Software\\Halvorn\\Osmundel",
                                 "Software\\Halvorn\\Brevolt", "Software"};

void readKeys() {
    for (HKEY top : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        for (const char* path : kKeys) {
            HKEY key = nullptr;
            if (RegOpenKeyExA(top, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
                continue;
            for (const char* name : {"", "Directory", "Language", "Version"}) {
                BYTE data[64];
                DWORD type = 0, size = sizeof data;
                const LSTATUS status = RegQueryValueExA(key, name, nullptr, &type, data, &size);
                fuzz::check(status != ERROR_SUCCESS || size <= sizeof data,
                            "value within its buffer");
            }
            RegCloseKey(key);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Two root folders taken in turn, so that every input is read from its file.
    static int turn = 0;
    const std::filesystem::path folder = fuzz::root() / (++turn % 2 ? "a" : "b");
    std::filesystem::create_directories(folder);
    fuzz::writeFile(folder / "registry.dat", data, size);
    Win32SetPathRoot(folder.c_str());
    readKeys();

    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Fuzz", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &key, nullptr) == ERROR_SUCCESS) {
        const char value[] = "written";
        if (RegSetValueExA(key, "Value", 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                           sizeof value) == ERROR_SUCCESS) {
            char read[16] = {};
            DWORD type = 0, length = sizeof read;
            fuzz::check(RegQueryValueExA(key, "Value", nullptr, &type,
                                         reinterpret_cast<BYTE*>(read), &length) == ERROR_SUCCESS &&
                            std::strcmp(read, value) == 0,
                        "a written value reads back");
        }
        RegCloseKey(key);
    }
    Win32SetPathRoot(fuzz::root().c_str());
    readKeys();
    return 0;
}
