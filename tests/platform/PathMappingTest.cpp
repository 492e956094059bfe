// Windows paths onto the root folder.
#include "Win32TempRoot.h"

namespace fs = std::filesystem;

TEST(PathMapping, WindowsPathsMapUnderTheRoot) {
    struct Case {
        const char* windowsPath;
        const char* hostPath; // relative to the root
    };
    // The drive letter becomes an upper-case top folder, and a path with no drive, rooted or
    // relative, goes under C. "." and ".." are resolved, and ".." never climbs above the drive, so
    // C:\..\..\b is C/b. A trailing backslash is dropped, as are trailing dots and spaces in a
    // name. The Windows folder exists from the start, so any spelling maps to its name on disk.
    const Case cases[] = {
        {"C:\\Kelvost\\GlobalParams.ini", "C/Kelvost/GlobalParams.ini"},
        {"c:/Kelvost/a.ini", "C/Kelvost/a.ini"},
        {"\\Kelvost\\a.ini", "C/Kelvost/a.ini"},
        {"Kelvost\\a.ini", "C/Kelvost/a.ini"},
        {"d:\\x", "D/x"},
        {"C:\\a\\.\\b\\..\\c", "C/a/c"},
        {"C:\\..\\..\\b", "C/b"},
        {"C:\\Windows\\StelvarTrap\\", "C/Windows/StelvarTrap"},
        {"C:\\WINDOWS\\x.ini", "C/Windows/x.ini"},
        {"C:\\windows\\Sub\\..\\y", "C/Windows/y"},
        {"C:\\name. ", "C/name"},
        {"C:", "C"},
    };
    Win32TempRoot root;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.windowsPath);
        EXPECT_EQ(root.host(row.windowsPath), root.folder() / row.hostPath);
    }
}

TEST(PathMapping, PathsThatNameNoFileHereAreRefused) {
    Win32TempRoot root;
    // Empty and UNC paths, wildcard and other reserved characters, a drive that is not a letter,
    // and a tab are all refused: Win32MapPath answers 0.
    for (const char* path : {"", "\\\\server\\share\\a.ini", "C:\\a*b", "C:\\a?b", "C:\\a|b",
                             "C:\\a<b", "C:\\a\"b", "1:\\x", "C:\\a\tb"}) {
        SCOPED_TRACE(path);
        char buffer[256];
        EXPECT_EQ(Win32MapPath(path, buffer, sizeof buffer), 0u);
    }
}

TEST(PathMapping, ExistingComponentsMatchIgnoringCase) {
    Win32TempRoot root;
    fs::create_directories(root.folder() / "C" / "Kelvost" / "Data");
    // Components that exist take their names on disk (KELVOST becomes Kelvost, data becomes Data),
    // while the new file name keeps its spelling.
    EXPECT_EQ(root.host("C:\\KELVOST\\data\\New.ini"),
              root.folder() / "C" / "Kelvost" / "Data" / "New.ini");
    // Beyond a missing folder nothing is matched: the names stay as written.
    EXPECT_EQ(root.host("C:\\kelvost\\Other\\DATA"),
              root.folder() / "C" / "Kelvost" / "Other" / "DATA");
}

TEST(PathMapping, DriveAndWindowsDirectoryExistFromTheStart) {
    Win32TempRoot root;
    EXPECT_EQ(GetFileAttributesA("C:\\"), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
    char windowsDir[MAX_PATH];
    // On success it answers the length without the terminating zero: 10 for C:\Windows.
    ASSERT_EQ(GetWindowsDirectoryA(windowsDir, MAX_PATH), 10u);
    EXPECT_STREQ(windowsDir, "C:\\Windows");
    EXPECT_EQ(GetFileAttributesA(windowsDir), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
    char small[10] = "unchanged";
    // A 10-byte buffer is too small, so the answer is 11, the size needed counting the zero, and
    // the buffer is left as it was.
    EXPECT_EQ(GetWindowsDirectoryA(small, sizeof small), 11u) << "the size needed";
    EXPECT_STREQ(small, "unchanged");
}
