// Fuzz target for the profile reader: any bytes as an INI file. Every read must answer within
// its buffer and terminate it, and a write must keep every section that was there, line for
// line, and leave only CRLF line ends.
#include <win32/PathRoot.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char* iniPath = "C:\\fuzz.ini";
constexpr const char* addedSection = "FuzzAddedSection";

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "profile reader check failed: %s\n", what);
        std::abort();
    }
}

std::filesystem::path prepareRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "profile-fuzz-XXXXXX").string();
    check(mkdtemp(pattern.data()) != nullptr, "temporary root");
    Win32SetPathRoot(pattern.c_str());
    char host[4096];
    check(Win32MapPath(iniPath, host, sizeof host) > 0, "path mapping");
    return host;
}

// Reads a double-terminated list with a buffer that grows until the list fits. As Windows
// documents it, a list that was cut answers size - 2, and one that fits answers its length
// without the final zero: size - 1 when it fills the buffer exactly.
template <typename Reader> std::vector<std::string> readList(Reader read) {
    for (DWORD size = 256;; size *= 4) {
        std::vector<char> buffer(size + 1, '\x7f');
        const DWORD count = read(buffer.data(), size);
        check(count <= size - 1, "list answer within the buffer");
        check(buffer[count] == '\0' && buffer[size] == '\x7f', "list terminated within size");
        if (count != size - 2) {
            check(count == 0 || buffer[count - 1] == '\0', "last item terminated");
            std::vector<std::string> items;
            for (const char* item = buffer.data(); *item; item += std::strlen(item) + 1) {
                items.emplace_back(item);
            }
            return items;
        }
    }
}

struct Snapshot {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> lines; // of each listed name
};

Snapshot snapshot() {
    Snapshot s;
    s.names =
        readList([](LPSTR b, DWORD n) { return GetPrivateProfileSectionNamesA(b, n, iniPath); });
    for (const std::string& name : s.names) {
        s.lines.push_back(readList([&](LPSTR b, DWORD n) {
            return GetPrivateProfileSectionA(name.c_str(), b, n, iniPath);
        }));
        const auto keys = readList([&](LPSTR b, DWORD n) {
            return GetPrivateProfileStringA(name.c_str(), nullptr, "", b, n, iniPath);
        });
        for (const std::string& key : keys) {
            char value[16];
            std::memset(value, 0x7f, sizeof value);
            const DWORD n =
                GetPrivateProfileStringA(name.c_str(), key.c_str(), "", value, 8, iniPath);
            check(n <= 7 && value[n] == '\0' && value[8] == '\x7f', "value within the buffer");
        }
    }
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path host = prepareRoot();
    std::ofstream(host, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    const Snapshot before = snapshot();
    for (const std::string& name : before.names) {
        if (_mbsicmp(reinterpret_cast<const unsigned char*>(name.c_str()),
                     reinterpret_cast<const unsigned char*>(addedSection)) == 0) {
            return 0; // the write below would not add a section
        }
    }
    check(WritePrivateProfileStringA(addedSection, "k", "v", iniPath) != 0, "write succeeds");
    const Snapshot after = snapshot();
    std::vector<std::string> expectedNames = before.names;
    expectedNames.push_back(addedSection);
    check(after.names == expectedNames, "sections kept in order, one added");
    for (size_t i = 0; i < before.lines.size(); ++i) {
        check(after.lines[i] == before.lines[i], "section lines kept");
    }
    char value[8];
    check(GetPrivateProfileStringA(addedSection, "k", "", value, sizeof value, iniPath) == 1,
          "written value reads back");

    std::ifstream in(host, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    for (size_t i = 0; i < written.size(); ++i) {
        if (written[i] == '\r') {
            check(i + 1 < written.size() && written[i + 1] == '\n', "CR only before LF");
        } else if (written[i] == '\n') {
            check(i > 0 && written[i - 1] == '\r', "LF only after CR");
        }
    }
    return 0;
}
