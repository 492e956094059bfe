/*
 * Tests the registry calls against a store saved as registry.dat in the temporary root. Keys are
 * opened or created with access rights that limit reads and writes, names match ignoring case, and
 * values come back with their type and size under the usual buffer rules. The later tests reload
 * the store by switching to another root and back with Win32SetPathRoot. They then check what the
 * saved file holds when it has damaged or unknown lines, is reached through a link, is read-only,
 * or is replaced by a directory or a pipe.
 */
#include "WaitBound.h"
#include "Win32TempRoot.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* pelmora = "Software\\Halvorn\\Pelmora\\";
constexpr const char* tarvospect = "SOFTWARE\\Halvorn\\Tarvospect";

class RegistryTest : public ::testing::Test {
protected:
    Win32TempRoot root;

    // Creates or opens the key with the given access and expects success; the caller owns the
    // returned handle and must close it.
    HKEY create(HKEY hive, const char* path, REGSAM access = KEY_WRITE) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExA(hive, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                                  &key, nullptr),
                  ERROR_SUCCESS);
        return key;
    }
    void setString(HKEY hive, const char* path, const char* name, const std::string& text) {
        HKEY key = create(hive, path);
        // The stored size counts the terminating zero, so a string of n characters stores n plus 1
        // bytes, for example 15 for the 14-character folder used below.
        EXPECT_EQ(RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                 static_cast<DWORD>(text.size() + 1)),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
};

TEST_F(RegistryTest, MissingKeysAndValuesAnswerFileNotFound) {
    // The handle starts nonzero so the next check shows that a failed open writes null into it.
    HKEY key = reinterpret_cast<HKEY>(0x1);
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, pelmora, 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, nullptr);
    setString(HKEY_LOCAL_MACHINE, pelmora, "Other", "x");
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, pelmora, 0, KEY_READ, &key), ERROR_SUCCESS);
    char buffer[80];
    DWORD size = sizeof buffer, type = 0;
    EXPECT_EQ(
        RegQueryValueExA(key, "Directory", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size),
        ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // Once closed, the handle is invalid and a second close answers invalid handle.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, StringsRoundTripAndAShortBufferAnswersMoreDataWithTheSize) {
    struct Case {
        std::string directory;
        LONG answer;
    };
    // The buffer holds 80 bytes: 79 characters plus the zero fit exactly, while 80 characters need
    // 81 bytes and answer more data.
    for (const Case& c :
         {Case{"D:\\Pelmora\\bin", ERROR_SUCCESS}, Case{std::string(79, 'a'), ERROR_SUCCESS},
          Case{std::string(80, 'a'), ERROR_MORE_DATA}}) {
        setString(HKEY_LOCAL_MACHINE, pelmora, "Directory", c.directory);
        HKEY key = nullptr;
        // Names of keys and values match ignoring case.
        ASSERT_EQ(
            RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\halvorn\\PELMORA", 0, KEY_READ, &key),
            ERROR_SUCCESS);
        char buffer[80];
        // Filled with 'z' so a read that left out the terminating zero would not compare equal
        // below.
        std::memset(buffer, 'z', sizeof buffer);
        DWORD size = sizeof buffer, type = 0;
        EXPECT_EQ(RegQueryValueExA(key, "directory", nullptr, &type,
                                   reinterpret_cast<BYTE*>(buffer), &size),
                  c.answer);
        EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
        // Even on more data, size reports the bytes needed, for example 81 for the 80-character
        // case.
        EXPECT_EQ(size, c.directory.size() + 1);
        if (c.answer == ERROR_SUCCESS) {
            EXPECT_EQ(std::string(buffer), c.directory);
        }
        RegCloseKey(key);
    }
}

TEST_F(RegistryTest, ADwordReadIntoFourBytesAndALongerValueLeavesItUnchanged) {
    HKEY key = create(HKEY_CURRENT_USER, tarvospect);
    DWORD language = 1;
    ASSERT_EQ(RegSetValueExA(key, "Language", 0, REG_DWORD, reinterpret_cast<BYTE*>(&language), 4),
              ERROR_SUCCESS);
    const char* wide = "a string";
    // Stores 9 bytes: 8 characters and the zero.
    ASSERT_EQ(RegSetValueExA(key, "HILTLW", 0, REG_SZ, reinterpret_cast<const BYTE*>(wide), 9),
              ERROR_SUCCESS);
    RegCloseKey(key);

    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, tarvospect, 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD value = 77, size = 4, type = 0;
    EXPECT_EQ(
        RegQueryValueExA(key, "Language", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size),
        ERROR_SUCCESS);
    EXPECT_EQ(value, 1u);
    value = 77;
    size = 4;
    // A 9-byte string does not fit the 4-byte buffer, so the call answers more data, leaves the
    // buffer at 77 and sets size to 9.
    EXPECT_EQ(
        RegQueryValueExA(key, "HILTLW", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size),
        ERROR_MORE_DATA);
    EXPECT_EQ(value, 77u);
    EXPECT_EQ(size, 9u);
    size = 0;
    EXPECT_EQ(RegQueryValueExA(key, "HILTLW", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS)
        << "no buffer: the size alone";
    EXPECT_EQ(size, 9u);
    RegCloseKey(key);
}

TEST_F(RegistryTest, AKeyOpenedForReadingRefusesWritesAndTheReverse) {
    HKEY key = create(HKEY_CURRENT_USER, tarvospect);
    RegCloseKey(key);
    // A key opened for reading refuses a write, and the same key opened for writing below refuses
    // a query, both with access denied.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, tarvospect, 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD value = 1;
    EXPECT_EQ(RegSetValueExA(key, "Language", 0, REG_DWORD, reinterpret_cast<BYTE*>(&value), 4),
              ERROR_ACCESS_DENIED);
    RegCloseKey(key);
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, tarvospect, 0, KEY_WRITE, &key), ERROR_SUCCESS);
    DWORD size = 4;
    EXPECT_EQ(
        RegQueryValueExA(key, "Language", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size),
        ERROR_ACCESS_DENIED);
    RegCloseKey(key);
}

TEST_F(RegistryTest, CreateTellsWhetherTheKeyWasNewAndTheStoreSurvivesAReload) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, tarvospect, 0, nullptr, 0, KEY_WRITE, nullptr,
                              &key, &disposition),
              ERROR_SUCCESS);
    // The first create of the path reports a new key, and the second create of the same path below
    // reports an existing one.
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
    DWORD width = 3;
    RegSetValueExA(key, "HILTLW", 0, REG_DWORD, reinterpret_cast<BYTE*>(&width), 4);
    RegCloseKey(key);
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, tarvospect, 0, nullptr, 0, KEY_WRITE, nullptr,
                              &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
    RegCloseKey(key);

    // Another root and back: the store is read again from its file.
    std::filesystem::path file = root.folder() / "registry.dat";
    // A finished save leaves the file in place and no .new temporary beside it.
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
    {
        // A fresh root has its own empty store, so the key is missing there; setting the first
        // root again reads the store back from its file.
        Win32TempRoot other;
        EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, tarvospect, 0, KEY_READ, &key),
                  ERROR_FILE_NOT_FOUND);
    }
    Win32SetPathRoot(root.folder().c_str());
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, tarvospect, 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD value = 0, size = 4;
    // The value name in lower case still finds the value saved in upper case.
    EXPECT_EQ(
        RegQueryValueExA(key, "hiltlw", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size),
        ERROR_SUCCESS);
    EXPECT_EQ(value, 3u);
    RegCloseKey(key);
}

TEST_F(RegistryTest, ADamagedLineInTheFileLosesOnlyThatLine) {
    setString(HKEY_LOCAL_MACHINE, pelmora, "Directory", "D:\\Pelmora\\bin");
    std::filesystem::path file = root.folder() / "registry.dat";
    {
        std::ofstream append(file, std::ios::app);
        // Appends one line that starts like a value but cannot be parsed, and one line with no
        // known form; the reload must still find the value saved before them.
        append << "V zz garbage\nnonsense\n";
    }
    {
        Win32TempRoot other;
        HKEY elsewhere = nullptr;
        // An access under the other root, with its answer ignored, so that switching back reads
        // the damaged file again.
        RegOpenKeyExA(HKEY_LOCAL_MACHINE, pelmora, 0, KEY_READ, &elsewhere);
    }
    Win32SetPathRoot(root.folder().c_str());
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, pelmora, 0, KEY_READ, &key), ERROR_SUCCESS);
    char buffer[80];
    DWORD size = sizeof buffer;
    EXPECT_EQ(RegQueryValueExA(key, "Directory", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer),
                               &size),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

// Lines the reader does not understand are written back as they stood, under the key they
// followed, when another value is saved; the keys around them stay.
TEST_F(RegistryTest, LinesNotUnderstoodAreKeptByTheNextSave) {
    setString(HKEY_LOCAL_MACHINE, pelmora, "Directory", "D:\\Pelmora\\bin");
    std::filesystem::path file = root.folder() / "registry.dat";
    std::string written;
    {
        std::ifstream in(file);
        // Keeps the file text as first saved, so the test can check below that it reappears
        // unchanged after the next save.
        written.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A line before every key, and one from a later version after the last key's values.
    {
        std::ofstream out(file, std::ios::trunc);
        // Puts one unknown line before every key and appends two unknown lines after the last
        // key's values.
        out << "from the future\n" << written << "X 1 2 3\nV zz 1\n";
    }
    {
        Win32TempRoot other; // the store is read again from the file when the root comes back
        // This write goes to the other root's store and must not reach the first root's file.
        setString(HKEY_CURRENT_USER, tarvospect, "n", "elsewhere");
    }
    Win32SetPathRoot(root.folder().c_str());
    setString(HKEY_CURRENT_USER, tarvospect, "n", "v");
    std::ifstream in(file);
    const std::string after((std::istreambuf_iterator<char>(in)), {});
    // The leading line stays first, the saved text with its two trailing lines follows intact, and
    // the third check finds the line of the newly saved value.
    EXPECT_EQ(after.find("from the future\n"), 0u) << after;
    EXPECT_NE(after.find(written + "X 1 2 3\nV zz 1\n"), std::string::npos) << after;
    EXPECT_NE(after.find("V 6e 1 7600\n"), std::string::npos) << after;
}

// A registry file that is there but cannot be read is never saved over, and a save that fails
// leaves no temporary file behind.
TEST_F(RegistryTest, AFileThatCouldNotBeReadIsNotSavedOver) {
    std::filesystem::path file = root.folder() / "registry.dat";
    // A directory stands where the file should be, so the path exists but cannot be read as a
    // file.
    std::filesystem::create_directory(file);
    Win32SetPathRoot(root.folder().c_str());
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, tarvospect, 0, nullptr, 0, KEY_WRITE, nullptr,
                              &key, nullptr),
              ERROR_ACCESS_DENIED);
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
}

// The registry file reached through a symbolic link is written through it and keeps its
// permissions; the save writes only into a temporary of its own, never through a link lying
// where a temporary might be made.
TEST_F(RegistryTest, TheFileReachedThroughALinkIsWrittenThroughItAndKeepsItsPermissions) {
    namespace fs = std::filesystem;
    const fs::path real = root.folder() / "shared" / "registry-real.dat";
    // The target is an empty file with owner read and write only, and the store's file name is a
    // relative symbolic link to it.
    fs::create_directories(real.parent_path());
    std::ofstream(real) << "";
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path file = root.folder() / "registry.dat";
    fs::create_symlink("shared/registry-real.dat", file);
    const fs::path victim = root.folder() / "victim.txt";
    std::ofstream(victim) << "keep";
    // A link already sits at the temporary name and points at another file; that file must still
    // read "keep" after the save.
    fs::create_symlink(victim, file.string() + ".new");
    Win32SetPathRoot(root.folder().c_str());

    setString(HKEY_CURRENT_USER, tarvospect, "Folder", "C:\\Data");
    EXPECT_TRUE(fs::is_symlink(file));
    std::ifstream in(real);
    const std::string written(std::istreambuf_iterator<char>(in), {});
    // The saved value is found in the link's target, the target's mode is unchanged, and the link
    // itself is still a link.
    EXPECT_NE(written.find("V 466f6c646572 1 "), std::string::npos) << written;
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    std::ifstream victimIn(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victimIn), {}), "keep");
}

// A registry file marked read-only (its owner may not write it) is not saved over, whoever
// runs the write, root included: the change is refused and the file keeps its text and mode.
TEST_F(RegistryTest, AFileMarkedReadOnlyIsNotSavedOver) {
    namespace fs = std::filesystem;
    Win32SetPathRoot(root.folder().c_str());
    setString(HKEY_CURRENT_USER, tarvospect, "n", "v");
    const fs::path file = root.folder() / "registry.dat";
    std::ifstream in(file);
    const std::string before(std::istreambuf_iterator<char>(in), {});
    // Only read bits remain; from here both a value write and a new key are refused with access
    // denied.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    HKEY key = create(HKEY_CURRENT_USER, tarvospect);
    const std::string text = "w";
    EXPECT_EQ(RegSetValueExA(key, "n", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), 2),
              ERROR_ACCESS_DENIED);
    RegCloseKey(key);
    HKEY created = nullptr;
    EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Other", 0, nullptr, 0, KEY_WRITE,
                              nullptr, &created, nullptr),
              ERROR_ACCESS_DENIED);
    std::ifstream again(file);
    // The file keeps both the text it had before the refused changes and its read-only mode.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), before);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::group_read);
}

// A pipe in place of the registry file is neither waited on nor saved over.
TEST_F(RegistryTest, APipeInPlaceOfTheFileIsNeitherWaitedOnNorSavedOver) {
    const std::filesystem::path file = root.folder() / "registry.dat";
    // A named pipe with no writer stands in the file's place; under POSIX, opening such a pipe for
    // reading blocks until a writer appears.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // The bound is created before the call, and rang() is read after it to check that the call did
    // not wait on the pipe.
    const WaitBound bound(10);
    HKEY key = nullptr;
    const LONG created = RegCreateKeyExA(HKEY_CURRENT_USER, tarvospect, 0, nullptr, 0, KEY_WRITE,
                                         nullptr, &key, nullptr);
    EXPECT_FALSE(bound.rang()) << "the store waited on the pipe";
    EXPECT_EQ(created, ERROR_ACCESS_DENIED);
    EXPECT_TRUE(std::filesystem::is_fifo(file));
}

} // namespace
