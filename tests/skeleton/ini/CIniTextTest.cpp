// Text values and lists of CIni.
#include "IniFixture.h"

#include "IniHelpers.h"

#include <memory>

using namespace std::string_literals;

// The lengths lie on both sides of 512 and 1024. The allocating and string-returning readers give
// back the whole value. A null buffer measures the full length, while a 10-byte buffer holds 9
// characters and its zero, so a length of 5000 answers 9.
TEST_F(IniTest, LongValuesReadWholeInEveryForm) {
    for (const size_t length : {0, 1, 510, 511, 512, 1023, 1024, 5000}) {
        SCOPED_TRACE(length);
        const std::string value(length, 'x');
        givenValue(value);
        const std::unique_ptr<char[]> alloc(ini.ReadTextAlloc("S", "k", "d"));
        EXPECT_EQ(alloc.get(), value.empty() ? "" : value);
        EXPECT_EQ(ini.ReadTextStd("S", "k"), value);
        EXPECT_EQ(ini.ReadText("S", "k").str(), value);
        EXPECT_EQ(ini.ReadText("S", "k", nullptr, 0), length);
        char cut[10];
        EXPECT_EQ(ini.ReadText("S", "k", cut, sizeof cut), std::min<size_t>(length, 9));
        EXPECT_EQ(std::string(cut), value.substr(0, 9));
    }
}

// Values far longer than the first read's 512 bytes read back whole: alone in their file or
// among others, written with quotes to keep their blanks, in a file named without a folder (the
// Windows directory's), and a default longer than the file it stands in for.
TEST_F(IniTest, LongValuesReadBackWhole) {
    const std::string megabyte(1 << 20, 'v');
    const std::string blanks = " " + std::string(100000, 'b') + " ";
    const std::string others = "[A]\r\na=" + std::string(3000, 'a') + "\r\n";
    struct Case {
        const char* name;
        const char* file;  // the CIni's path
        std::string text;  // the file's text, written as it stands ("": by WriteText)
        std::string value; // what S/k reads
        std::string fallback;
    };
    // A text of "-" leaves the file absent, so the megabyte default is all that can come back.
    const Case cases[] = {
        {"a value of a megabyte", path, "[S]\r\nk=" + megabyte + "\r\n", megabyte, "d"},
        {"after and before other values", path,
         others + "[S]\r\nj=1\r\nk=" + megabyte + "\r\nl=2\r\n" + others, megabyte, "d"},
        {"in quotes, keeping its blanks", path, "", blanks, "d"},
        {"a file of the Windows directory", "long.ini", "[S]\r\nk=" + megabyte + "\r\n", megabyte,
         "d"},
        {"a default longer than the file", path, "[S]\r\nj=1\r\n", megabyte, megabyte},
        {"a default with no file", "C:\\Data\\none.ini", "-", megabyte, megabyte},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CIni file(c.file);
        // A name with no backslash is looked up in C:\Windows, so that is where the file is
        // written.
        const std::string hostFile = std::string(c.file).find('\\') == std::string::npos
                                         ? "C:\\Windows\\" + std::string(c.file)
                                         : c.file;
        std::error_code ec;
        // The fixture's file is removed before each row, so no row reads an earlier row's text.
        std::filesystem::remove(root.host(path), ec);
        if (c.text.empty())
            ASSERT_TRUE(file.WriteText("S", "k", c.value.c_str()));
        else if (c.text != "-")
            root.writeFile(hostFile.c_str(), c.text);
        // The measuring call answers the full length, a megabyte even when only the default
        // supplies it.
        EXPECT_EQ(file.ReadTextStd("S", "k", c.fallback.c_str()), c.value);
        EXPECT_EQ(file.ReadText("S", "k", nullptr, 0, c.fallback.c_str()), c.value.size());
        const std::unique_ptr<char[]> alloc(file.ReadTextAlloc("S", "k", c.fallback.c_str()));
        EXPECT_EQ(alloc.get(), c.value);
    }
}

// Runs on both the fixture's CIni and one with no path. A null section or key gives the default, a
// null default gives an empty string, and writes with a null name fail.
TEST_F(IniTest, NullNamesAndMissingPathGiveDefaultsAndWriteNothing) {
    CIni noPath;
    const CIni* const inis[] = {&ini, &noPath};
    for (const CIni* each : inis) {
        const std::unique_ptr<char[]> alloc(each->ReadTextAlloc(nullptr, "k", "dflt"));
        EXPECT_STREQ(alloc.get(), "dflt");
        const std::unique_ptr<char[]> empty(each->ReadTextAlloc("S", nullptr, nullptr));
        EXPECT_STREQ(empty.get(), "");
        EXPECT_EQ(each->ReadTextStd("S", nullptr, "d"), "d");
        EXPECT_EQ(each->ReadUInt(nullptr, "k", 42), 42u);
        EXPECT_FALSE(each->WriteText(nullptr, "k", "v"));
        EXPECT_FALSE(each->WriteText("S", nullptr, "v"));
        EXPECT_FALSE(each->HasKey("S", nullptr));
        EXPECT_FALSE(each->HasSection(nullptr));
    }
    // A CIni without a path neither writes nor falls back to another file: neither the fixture's
    // file nor win.ini exists afterwards.
    EXPECT_FALSE(noPath.WriteText("S", "k", "v"));
    EXPECT_EQ(noPath.ReadTextStd("S", "k", "d"), "d");
    EXPECT_FALSE(root.exists(path));
    EXPECT_FALSE(root.exists("C:\\Windows\\win.ini")) << "no path must not mean win.ini";
}

// Blanks, both kinds of quotes, an empty value and double-byte text all come back unchanged.
// Writing null leaves the key with an empty value, AppendText adds to it, and a null append fails.
TEST_F(IniTest, TextWritesReadBackAsWritten) {
    const char* const values[] = {"plain", " blanks around ", "\"quoted\"", "'single'", "",
                                  "a\"b",  "\xD6\xD0\xCE\xC4"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(ini.WriteText("S", "k", value));
        EXPECT_EQ(ini.ReadTextStd("S", "k", "missing"), value);
    }
    ASSERT_TRUE(ini.WriteText("S", "k", nullptr));
    EXPECT_TRUE(ini.HasKey("S", "k"));
    EXPECT_EQ(ini.ReadTextStd("S", "k", "missing"), "");
    EXPECT_TRUE(ini.AppendText("S", "k", "ab"));
    EXPECT_TRUE(ini.AppendText("S", "k", "cd"));
    EXPECT_FALSE(ini.AppendText("S", "k", nullptr));
    EXPECT_EQ(ini.ReadTextStd("S", "k"), "abcd");
}

// An 8-byte buffer takes the first 7 characters and a zero, and 7 is answered. After
// SetFilePath(nullptr), the copy is empty and writes fail.
TEST_F(IniTest, PathCopies) {
    char buffer[8];
    EXPECT_EQ(ini.GetFilePath(buffer, sizeof buffer), 7u);
    EXPECT_STREQ(buffer, "C:\\Data");
    EXPECT_STREQ(ini.GetFilePath(), path);
    ini.SetFilePath(nullptr);
    EXPECT_EQ(ini.GetFilePath(buffer, sizeof buffer), 0u);
    EXPECT_FALSE(ini.WriteText("S", "k", "v"));
}

// The measuring call answers the value's length plus 2, for example 5 for "a,b". Each item ends
// with a zero and the list with one more. At size 6, "abc\0" takes 4 bytes and "def" cannot fit in
// the 2 left, so it is dropped and 4 is answered. At size 7, 3 bytes remain and "d\0" fits before
// the final zero, answering 6. A cut keeps double-byte characters whole.
TEST_F(IniTest, ReadList) {
    struct Case {
        const char* name;
        const char* value;
        const char* delimiter;
        BOOL trim;
        DWORD size;
        DWORD answer;
        std::string list;
    };
    const Case cases[] = {
        {"trimmed, empty items dropped", " a , ,b,, c ", ",", TRUE, 64, 6, "a\0b\0c\0\0"s},
        {"untrimmed", " a , ,b", ",", FALSE, 64, 8, " a \0 \0b\0\0"s},
        {"null delimiter is a comma", "a,b", nullptr, TRUE, 64, 4, "a\0b\0\0"s},
        {"several-byte delimiter", "a::b:c", "::", TRUE, 64, 6, "a\0b:c\0\0"s},
        {"delimiter inside a double-byte character is no delimiter", "x\x81\x41yAz", "A", TRUE, 64,
         7, "x\x81\x41y\0z\0\0"s},
        {"empty delimiter copies the text", "a,b", "", TRUE, 64, 3, "a,b\0"s},
        {"item that does not fit is dropped", "abc,def", ",", TRUE, 6, 4, "abc\0\0"s},
        {"item that fits in part is cut", "abc,def", ",", TRUE, 7, 6, "abc\0d\0\0"s},
        {"cut never splits a double-byte character", "ab,\xD6\xD0\xCE\xC4", ",", TRUE, 8, 6,
         "ab\0\xD6\xD0\0\0"s},
        {"empty value", "", ",", TRUE, 64, 0, "\0"s},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        givenValue("\"" + std::string(row.value) + "\""); // quoted: blanks stay in the value
        EXPECT_EQ(ini.ReadList("S", "k", nullptr, 0, row.delimiter, row.trim),
                  std::string(row.value).size() + 2);
        // Filled with 0x7f so that bytes the reader leaves alone differ from the zeros it writes.
        std::string buffer(row.size, '\x7f');
        EXPECT_EQ(ini.ReadList("S", "k", buffer.data(), row.size, row.delimiter, row.trim),
                  row.answer);
        EXPECT_EQ(buffer.substr(0, row.list.size()), row.list);
    }
}

// A count of -1, or one beyond the array's size, writes all three items, while 2 writes the first
// two; a null or empty delimiter stores commas. Reading back replaces the stale item and trims " b
// " to "b".
TEST_F(IniTest, ListsToAndFromArrays) {
    CStringArray items;
    items.Add("a");
    items.Add(" b ");
    items.Add("c");
    struct Case {
        int count;
        const char* delimiter;
        const char* stored;
    };
    const Case cases[] = {
        {2, nullptr, "a, b "}, {-1, "", "a, b ,c"}, {3, ";", "a; b ;c"}, {9, ",", "a, b ,c"}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.stored);
        ASSERT_TRUE(ini.WriteList("S", "k", &items, row.count, row.delimiter));
        EXPECT_EQ(ini.ReadTextStd("S", "k"), row.stored);
    }
    EXPECT_FALSE(ini.WriteList("S", "k", nullptr));
    CStringArray back;
    back.Add("stale");
    EXPECT_EQ(ini.ReadList("S", "k", back), 3);
    ASSERT_EQ(back.GetSize(), 3);
    EXPECT_STREQ(back[1], "b");
}

// IniTrimBlanks answers nonzero only when it removed something, and leaves vertical tabs in place.
// IniParseBool gives the default for null, reads words in any case, and reads "-2" as true. Radix
// 0 becomes 10, and 0xFFFFFFFF in base 2 is 32 ones.
TEST(IniHelpers, TrimBlanksAndParseBool) {
    struct TrimCase {
        const char* text;
        const char* trimmed;
    };
    for (const TrimCase& row :
         {TrimCase{" \t a b \r\n", "a b"}, TrimCase{"ab", "ab"}, TrimCase{" \n", ""},
          TrimCase{"", ""}, TrimCase{"\va\v", "\va\v"}}) {
        std::string text = row.text;
        EXPECT_EQ(IniTrimBlanks(text.data()) != 0, std::string(row.text) != row.trimmed);
        EXPECT_STREQ(text.c_str(), row.trimmed);
    }
    EXPECT_EQ(IniParseBool(nullptr, TRUE), TRUE);
    EXPECT_EQ(IniParseBool("yEs", FALSE), TRUE);
    EXPECT_EQ(IniParseBool("-2", FALSE), TRUE);
    EXPECT_EQ(IniParseBool("off", TRUE), FALSE);
    EXPECT_EQ(IniNormalizeRadix(16), 16);
    EXPECT_EQ(IniNormalizeRadix(0), 10);
    EXPECT_EQ(IniFormatUnsigned(0xFFFFFFFFu, 2), std::string(32, '1'));
}
