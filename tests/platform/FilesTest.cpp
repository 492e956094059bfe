// Folder creation, attributes, deletion and pattern listings.
#include "Win32TempRoot.h"

#include <vector>

namespace fs = std::filesystem;

namespace {

struct FileCallCase {
    const char* name;
    const char* path;
    BOOL answer;
    DWORD error; // GetLastError after a failure
};

void setUpFolder(const Win32TempRoot& root) {
    fs::create_directories(root.host("C:\\Data\\Sub"));
    root.writeFile("C:\\Data\\file.ini", "[S]\r\n");
}

// Each case in a fresh root: the call answers the row's answer; after a success done(root, path)
// checks the effect, after a failure the last error is the row's.
template <size_t N, class Call, class Done>
void checkFileCalls(const FileCallCase (&cases)[N], Call call, Done done) {
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // A fresh root for each row keeps one row's creation or deletion from changing the next
        // row's result.
        Win32TempRoot root;
        setUpFolder(root);
        // The last error is checked only after a failure, since a success is not expected to set
        // it.
        EXPECT_EQ(call(row.path), row.answer);
        if (row.answer) {
            done(root, row.path);
        } else {
            EXPECT_EQ(GetLastError(), row.error);
        }
    }
}

} // namespace

TEST(Files, CreateDirectory) {
    // An existing folder and an existing file both give ERROR_ALREADY_EXISTS; a missing parent is
    // not created and gives ERROR_PATH_NOT_FOUND.
    const FileCallCase cases[] = {
        {"new folder", "C:\\Data\\New", TRUE, 0},
        {"trailing backslash accepted", "C:\\Data\\New2\\", TRUE, 0},
        {"existing folder", "C:\\Data\\Sub", FALSE, ERROR_ALREADY_EXISTS},
        {"existing file", "C:\\Data\\file.ini", FALSE, ERROR_ALREADY_EXISTS},
        {"missing parent", "C:\\Nowhere\\New", FALSE, ERROR_PATH_NOT_FOUND},
    };
    checkFileCalls(
        cases, [](const char* path) { return CreateDirectoryA(path, nullptr); },
        [](const Win32TempRoot& root, const char* path) {
            EXPECT_TRUE(fs::is_directory(root.host(path)));
        });
}

TEST(Files, GetFileAttributes) {
    struct Case {
        const char* path;
        DWORD attributes;
        DWORD error;
    };
    // Paths match in any case; a missing file in an existing folder gives ERROR_FILE_NOT_FOUND, a
    // missing folder on the way gives ERROR_PATH_NOT_FOUND.
    const Case cases[] = {
        {"C:\\Data", FILE_ATTRIBUTE_DIRECTORY, 0},
        {"c:\\data\\FILE.INI", FILE_ATTRIBUTE_ARCHIVE, 0},
        {"C:\\Data\\missing.ini", INVALID_FILE_ATTRIBUTES, ERROR_FILE_NOT_FOUND},
        {"C:\\Nowhere\\missing.ini", INVALID_FILE_ATTRIBUTES, ERROR_PATH_NOT_FOUND},
    };
    // One root serves every row, since GetFileAttributesA changes nothing on disk.
    Win32TempRoot root;
    setUpFolder(root);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(GetFileAttributesA(row.path), row.attributes);
        if (row.attributes == INVALID_FILE_ATTRIBUTES) {
            EXPECT_EQ(GetLastError(), row.error);
        }
    }
}

// The standard level tells what GetFileAttributesA and a listing tell, with the file's size.
TEST(Files, GetFileAttributesEx) {
    struct Case {
        const char* path;
        GET_FILEEX_INFO_LEVELS level;
        BOOL answer;
        DWORD attributes; // or the last error after a failure
        DWORD size;
    };
    // GetFileExMaxInfoLevel is no level that can be read, so the call fails with
    // ERROR_INVALID_PARAMETER.
    const Case cases[] = {
        {"c:\\data\\FILE.INI", GetFileExInfoStandard, TRUE, FILE_ATTRIBUTE_ARCHIVE, 5},
        {"C:\\Data", GetFileExInfoStandard, TRUE, FILE_ATTRIBUTE_DIRECTORY, 0},
        {"C:\\Data\\missing.ini", GetFileExInfoStandard, FALSE, ERROR_FILE_NOT_FOUND, 0},
        {"C:\\Nowhere\\missing.ini", GetFileExInfoStandard, FALSE, ERROR_PATH_NOT_FOUND, 0},
        {"C:\\Data\\file.ini", GetFileExMaxInfoLevel, FALSE, ERROR_INVALID_PARAMETER, 0},
    };
    Win32TempRoot root;
    setUpFolder(root);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.path);
        WIN32_FILE_ATTRIBUTE_DATA data{};
        // Presetting 77 makes the folder's expected size 0 show that the call wrote the field.
        data.nFileSizeLow = 77;
        EXPECT_EQ(GetFileAttributesExA(row.path, row.level, &data), row.answer);
        if (!row.answer) {
            // On a failed row the attributes column holds the expected error.
            EXPECT_EQ(GetLastError(), row.attributes);
            continue;
        }
        EXPECT_EQ(data.dwFileAttributes, row.attributes);
        EXPECT_EQ(data.nFileSizeLow, row.size);
        EXPECT_EQ(data.nFileSizeHigh, 0u);
        // A nonzero high word shows that a real write time was filled in.
        EXPECT_NE(data.ftLastWriteTime.dwHighDateTime, 0u);
    }
    // A null data pointer fails with ERROR_INVALID_PARAMETER rather than being written through.
    EXPECT_FALSE(GetFileAttributesExA("C:\\Data\\file.ini", GetFileExInfoStandard, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(Files, DeleteFile) {
    // The path's case does not matter; deleting a folder fails with ERROR_ACCESS_DENIED.
    const FileCallCase cases[] = {
        {"file, name in another case", "C:\\DATA\\File.ini", TRUE, 0},
        {"missing file", "C:\\Data\\missing.ini", FALSE, ERROR_FILE_NOT_FOUND},
        {"missing folder", "C:\\Nowhere\\a.ini", FALSE, ERROR_PATH_NOT_FOUND},
        {"a folder is not deleted", "C:\\Data\\Sub", FALSE, ERROR_ACCESS_DENIED},
    };
    // DeleteFileA itself serves as the call; after a success the file must have no attributes
    // left.
    checkFileCalls(cases, DeleteFileA, [](const Win32TempRoot&, const char* path) {
        EXPECT_EQ(GetFileAttributesA(path), INVALID_FILE_ATTRIBUTES);
    });
    // Checks on disk that the refused delete left the folder in place.
    Win32TempRoot root;
    setUpFolder(root);
    DeleteFileA("C:\\Data\\Sub");
    EXPECT_TRUE(fs::is_directory(root.host("C:\\Data\\Sub")));
}

namespace {

// Every name FindFirstFileA/FindNextFileA list, with "/" after folders.
std::vector<std::string> listing(const char* pattern, DWORD* error = nullptr) {
    // On success *error is not written, so a caller that starts it at 0 reads 0 back.
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(pattern, &data);
    if (find == INVALID_HANDLE_VALUE) {
        if (error) {
            *error = GetLastError();
        }
        return names;
    }
    do {
        names.push_back(std::string(data.cFileName) +
                        ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? "/" : ""));
    } while (FindNextFileA(find, &data));
    // The loop must end because FindNextFileA reported ERROR_NO_MORE_FILES, not because of some
    // other failure partway through.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
    EXPECT_TRUE(FindClose(find));
    return names;
}

} // namespace

TEST(Files, FindFilesByPattern) {
    struct Case {
        const char* pattern;
        std::vector<std::string> names;
        DWORD error; // when nothing is listed
    };
    const std::string gbkName = "\xD6\xD0.etp"; // 中.etp
    // Names come in ascending byte order: "." and "..", then "A.ETP" before "a.etp", and the
    // double-byte name last. "*.etp" also lists the folder set.etp, "*.*" also lists "noext", "?"
    // takes the double-byte name as one character, and an empty name after the folder gives
    // ERROR_FILE_NOT_FOUND.
    const Case cases[] = {
        {"C:\\Sets\\*.etp", {"A.ETP", "a.etp", "b.etp", "set.etp/", gbkName}, 0},
        {"c:\\SETS\\*.ETP", {"A.ETP", "a.etp", "b.etp", "set.etp/", gbkName}, 0},
        {"C:\\Sets\\?.etp", {"A.ETP", "a.etp", "b.etp", gbkName}, 0},
        {"C:\\Sets\\*.ink", {"default.ink"}, 0},
        {"C:\\Sets\\*.*",
         {"./", "../", "A.ETP", "a.etp", "b.etp", "default.ink", "noext", "set.etp/", gbkName},
         0},
        {"C:\\Sets\\b*", {"b.etp"}, 0},
        {"C:\\Sets\\*.xyz", {}, ERROR_FILE_NOT_FOUND},
        {"C:\\Missing\\*.etp", {}, ERROR_PATH_NOT_FOUND},
        {"C:\\Sets\\", {}, ERROR_FILE_NOT_FOUND},
    };
    Win32TempRoot root;
    // Made on disk directly: "a.etp" and "A.ETP" are two files there.
    const fs::path sets = root.folder() / "C" / "Sets";
    fs::create_directories(sets / "set.etp");
    for (const std::string& name :
         std::vector<std::string>{"b.etp", "a.etp", "A.ETP", "default.ink", "noext", gbkName}) {
        std::ofstream(sets / name) << "";
    }
    for (const auto& row : cases) {
        SCOPED_TRACE(row.pattern);
        // Starts at 0 because listing writes the error only when nothing is found, so rows that
        // list names expect 0.
        DWORD error = 0;
        EXPECT_EQ(listing(row.pattern, &error), row.names);
        EXPECT_EQ(error, row.error);
    }
}

TEST(Files, FindHandlesAreChecked) {
    Win32TempRoot root;
    root.writeFile("C:\\Sets\\a.etp", "");
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA("C:\\Sets\\*.etp", &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(data.cFileName, "a.etp");
    EXPECT_TRUE(FindClose(find));
    // A closed handle is refused: FindNextFileA fails with ERROR_INVALID_HANDLE, a second
    // FindClose fails, and so does closing INVALID_HANDLE_VALUE.
    EXPECT_FALSE(FindNextFileA(find, &data));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(FindClose(find));
    EXPECT_FALSE(FindClose(INVALID_HANDLE_VALUE));
}
