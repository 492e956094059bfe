// Where profile files live and what a write does to the file on disk.
#include "Win32TempRoot.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

TEST(ProfileFiles, WriteIntoMissingFolderFailsAndCreatesNothing) {
    Win32TempRoot root;
    EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "v", "C:\\Missing\\a.ini"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_FALSE(root.exists("C:\\Missing"));
    EXPECT_FALSE(WritePrivateProfileSectionA("S", "k=v\0", "C:\\Missing\\a.ini"));
    EXPECT_FALSE(root.exists("C:\\Missing"));
}

TEST(ProfileFiles, SomethingThatIsNotAFileReadsAsDefaultAndIsNeverReplaced) {
    Win32TempRoot root;
    fs::create_directories(root.host("C:\\Data\\folder.ini"));
    ASSERT_EQ(::mkfifo(root.host("C:\\Data\\pipe.ini").c_str(), 0600), 0);
    for (const char* path : {"C:\\Data\\folder.ini", "C:\\Data\\pipe.ini"}) {
        SCOPED_TRACE(path);
        char buffer[16];
        EXPECT_EQ(GetPrivateProfileStringA("S", "k", "dflt", buffer, sizeof buffer, path), 4u);
        EXPECT_STREQ(buffer, "dflt");
        EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "v", path));
        EXPECT_FALSE(fs::is_regular_file(root.host(path)));
    }
    EXPECT_TRUE(fs::is_fifo(root.host("C:\\Data\\pipe.ini")));
}

TEST(ProfileFiles, BareNameLivesInWindowsDirectoryAndNullNameIsWinIni) {
    Win32TempRoot root;
    EXPECT_TRUE(WritePrivateProfileStringA("S", "k", "1", "app.ini"));
    EXPECT_TRUE(WritePrivateProfileStringA("S", "k", "2", nullptr));
    EXPECT_EQ(root.readFile("C:\\Windows\\app.ini"), "[S]\r\nk=1\r\n");
    EXPECT_EQ(root.readFile("C:\\Windows\\win.ini"), "[S]\r\nk=2\r\n");
    char buffer[8];
    EXPECT_EQ(GetPrivateProfileStringA("S", "k", "d", buffer, sizeof buffer, ""), 1u)
        << "an empty file name names no file";
}

TEST(ProfileFiles, ExistingFileIsFoundIgnoringCaseAndKeepsItsName) {
    Win32TempRoot root;
    root.writeFile("C:\\Data\\Prefs.INI", "[S]\r\nk=old\r\n");
    EXPECT_TRUE(WritePrivateProfileStringA("S", "k", "new", "c:\\DATA\\prefs.ini"));
    EXPECT_EQ(root.readFile("C:\\Data\\Prefs.INI"), "[S]\r\nk=new\r\n");
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root.host("C:\\Data"))) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u) << "no second file and no temporary left behind";
}

TEST(ProfileFiles, RewriteKeepsTheFileMode) {
    Win32TempRoot root;
    root.writeFile("C:\\Data\\a.ini", "[S]\r\n");
    fs::permissions(root.host("C:\\Data\\a.ini"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(WritePrivateProfileStringA("S", "k", "v", "C:\\Data\\a.ini"));
    EXPECT_EQ(fs::status(root.host("C:\\Data\\a.ini")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A profile file marked read-only (its owner may not write it) is never replaced, as Windows
// refuses to write it, whoever runs the write, root included: its attributes say read-only, every
// kind of write fails, denied, and the file keeps its text and mode.
TEST(ProfileFiles, AFileMarkedReadOnlyIsNeverReplaced) {
    Win32TempRoot root;
    const std::string text = "[S]\r\nk=old\r\n";
    root.writeFile("C:\\Data\\a.ini", text);
    const fs::path file = root.host("C:\\Data\\a.ini");
    for (const fs::perms mode :
         {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
          fs::perms::owner_read | fs::perms::group_all}) {
        fs::permissions(file, mode);
        EXPECT_NE(GetFileAttributesA("C:\\Data\\a.ini") & FILE_ATTRIBUTE_READONLY, 0u);
        SetLastError(0);
        EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "new", "C:\\Data\\a.ini"));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
        EXPECT_FALSE(WritePrivateProfileStringA("S", "k", nullptr, "C:\\Data\\a.ini"));
        EXPECT_FALSE(WritePrivateProfileStringA("S", nullptr, nullptr, "C:\\Data\\a.ini"));
        EXPECT_FALSE(WritePrivateProfileSectionA("T", "a=1\0", "C:\\Data\\a.ini"));
        EXPECT_EQ(root.readFile("C:\\Data\\a.ini"), text);
        EXPECT_EQ(fs::status(file).permissions(), mode);
    }
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root.host("C:\\Data"))) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u) << "no temporary left behind";
}

// A file reached through a symbolic link is written through it: the link stays a link, the file
// it leads to gets the new text and keeps its permissions, and no temporary is left.
TEST(ProfileFiles, AFileReachedThroughALinkIsWrittenThroughIt) {
    Win32TempRoot root;
    root.writeFile("C:\\Settings\\real.ini", "[S]\r\nk=old\r\n");
    fs::permissions(root.host("C:\\Settings\\real.ini"),
                    fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directories(root.host("C:\\Data"));
    fs::create_symlink("../Settings/real.ini", root.host("C:\\Data\\link.ini"));
    EXPECT_TRUE(WritePrivateProfileStringA("S", "k", "new", "C:\\Data\\link.ini"));
    EXPECT_TRUE(WritePrivateProfileSectionA("T", "a=1\0", "C:\\Data\\link.ini"));
    EXPECT_TRUE(fs::is_symlink(root.host("C:\\Data\\link.ini")));
    EXPECT_EQ(root.readFile("C:\\Settings\\real.ini"), "[S]\r\nk=new\r\n[T]\r\na=1\r\n");
    EXPECT_EQ(fs::status(root.host("C:\\Settings\\real.ini")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    for (const char* folder : {"C:\\Data", "C:\\Settings"}) {
        size_t entries = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root.host(folder))) {
            ++entries;
        }
        EXPECT_EQ(entries, 1u) << folder;
    }
}

// A write the file system cuts short (here the process's limit on a file's size) fails the call
// and leaves the old file whole, with no temporary beside it.
TEST(ProfileFiles, AWriteCutShortFailsAndLeavesTheOldFile) {
    Win32TempRoot root;
    root.writeFile("C:\\Data\\a.ini", "[S]\r\nk=old\r\n");
    struct rlimit previous {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string big(8 * 1024, 'v');
    const BOOL written = WritePrivateProfileStringA("S", "k", big.c_str(), "C:\\Data\\a.ini");
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(written);
    EXPECT_EQ(root.readFile("C:\\Data\\a.ini"), "[S]\r\nk=old\r\n");
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root.host("C:\\Data"))) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u) << "no temporary left behind";
}
