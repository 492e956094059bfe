// A CIni on "C:\Data\test.ini" under a fresh temporary root.
#pragma once

#include "CIni.h"
#include "Win32TempRoot.h"

#include <optional>

class IniTest : public ::testing::Test {
protected:
    static constexpr const char* path = "C:\\Data\\test.ini";

    IniTest() : ini(path) { std::filesystem::create_directories(root.host("C:\\Data")); }

    // A file holding one section S with the key k set to value (none: no file).
    void givenValue(const std::optional<std::string>& value) {
        std::error_code ec;
        std::filesystem::remove(root.host(path), ec);
        if (value) {
            root.writeFile(path, "[S]\r\nk=" + *value + "\r\n");
        }
    }
    std::string file() const { return root.readFile(path); }

    Win32TempRoot root;
    CIni ini;
};
