// A fresh folder for the Windows drives of one test, removed afterwards.
#pragma once

#include <win32/PathRoot.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Each instance makes a unique temporary folder, hands it to Win32SetPathRoot so Windows paths map
// under it, and undoes both on destruction; copying is deleted so the folder is removed only once.
class Win32TempRoot {
public:
    Win32TempRoot() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "win32root-XXXXXX").string();
        // mkdtemp fills in XXXXXX in place, which is why the pattern is a writable string that
        // then becomes the folder.
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        m_folder = pattern;
        Win32SetPathRoot(m_folder.c_str());
    }
    ~Win32TempRoot() {
        Win32SetPathRoot(nullptr);
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(m_folder, ec);
    }
    Win32TempRoot(const Win32TempRoot&) = delete;
    Win32TempRoot& operator=(const Win32TempRoot&) = delete;

    const std::filesystem::path& folder() const { return m_folder; }

    // Where a Windows path lives on disk.
    std::filesystem::path host(const char* windowsPath) const {
        char buffer[4096];
        // The length returned is 0 on failure; that is reported with the path that failed to map.
        const DWORD length = Win32MapPath(windowsPath, buffer, sizeof buffer);
        EXPECT_GT(length, 0u) << windowsPath;
        return buffer;
    }

    void writeFile(const char* windowsPath, const std::string& bytes) const {
        const auto path = host(windowsPath);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::string readFile(const char* windowsPath) const {
        std::ifstream in(host(windowsPath), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    bool exists(const char* windowsPath) const {
        // symlink_status is used so a link is counted as present even when what it leads to is
        // missing.
        return std::filesystem::exists(std::filesystem::symlink_status(host(windowsPath)));
    }

private:
    std::filesystem::path m_folder;
};
