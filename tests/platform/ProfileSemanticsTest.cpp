// The private-profile functions on hand-written files: each row is a file, one call, and the
// answer, buffer and file that Windows leaves.
#include "Win32TempRoot.h"

#include <optional>
#include <vector>

using namespace std::string_literals;

namespace {

// The one path every row reads or writes; each row makes its own Win32TempRoot, so no row sees
// another's file.
constexpr const char* iniPath = "C:\\Data\\test.ini";

// Reads are judged by the exact answer and buffer, writes by success and the file left on disk.
enum class Call { GetString, GetSection, GetSectionNames, WriteString, WriteSection };

struct ProfileCase {
    // Shown by SCOPED_TRACE, so a failed check names its row.
    const char* name;
    std::optional<std::string> file; // nothing: no file
    Call call;
    const char* section;
    const char* key;
    std::optional<std::string> text; // default, value or section lines; nothing: null
    // Buffer size passed to the reads; writes take no buffer, so their rows give 0.
    DWORD size;
    // Compared exactly for reads; for writes only zero against nonzero is compared, so 1 stands
    // for success.
    DWORD answer;
    std::string out; // the buffer for reads (terminators included), the file for writes
};

// The s literal keeps the embedded zero bytes, which a plain char pointer would end at; the rows
// expect reading of S's value to stop at the zero after "ab" and section T to be found after the
// junk lines.
const std::string garbage = "[S]\r\nk=ab\0cd\r\n\xff\xfe\0\x01junk\r\n[T]\r\nx=1"s;
// Far longer than any buffer used, so the cut at size - 1 shows up, as does reading on past the
// long line to section T.
const std::string longValue(100000, 'v');

// Worked cuts: "value cut to size - 1" has size 4 and value abcdef, giving "abc" plus a terminator
// and the answer 3. For a list that is cut, the last name is cut and two zeros end the list, so
// "k1\0k2" with size 5 gives "k1\0" then "\0\0" and the answer 3, which is size - 2. A list that
// fits exactly, "k1\0k2\0" with size 7, gives 6, which is size - 1. Expected files for writes show
// lines rewritten with CRLF ends.
const ProfileCase cases[] = {
    // Values, defaults and names.
    {"missing file gives the default", std::nullopt, Call::GetString, "S", "k", "dflt", 64, 4,
     "dflt\0"s},
    {"missing section gives the default", "[T]\r\nk=v\r\n", Call::GetString, "S", "k", "dflt", 64,
     4, "dflt\0"s},
    {"missing key gives the default", "[S]\r\nj=v\r\n", Call::GetString, "S", "k", "dflt", 64, 4,
     "dflt\0"s},
    {"null default reads as empty", "[S]\r\n", Call::GetString, "S", "k", std::nullopt, 64, 0,
     "\0"s},
    {"default loses trailing blanks", std::nullopt, Call::GetString, "S", "k", " d f  \t", 64, 4,
     " d f\0"s},
    {"names ignore ASCII case", "[Sec]\r\nKey=v\r\n", Call::GetString, "sEC", "kEY", "", 64, 1,
     "v\0"s},
    {"blanks around names and values dropped", "  [ Sec ]  \r\n\t Key \t=  v a l \t\r\n",
     Call::GetString, " Sec ", " Key", "", 64, 5, "v a l\0"s},
    {"double quotes dropped", "[S]\r\nk=\"  q  \"\r\n", Call::GetString, "S", "k", "", 64, 5,
     "  q  \0"s},
    {"single quotes dropped", "[S]\r\nk='x'\r\n", Call::GetString, "S", "k", "", 64, 1, "x\0"s},
    {"unmatched quotes kept", "[S]\r\nk=\"abc'\r\n", Call::GetString, "S", "k", "", 64, 5,
     "\"abc'\0"s},
    {"a lone quote kept", "[S]\r\nk=\"\r\n", Call::GetString, "S", "k", "", 64, 1, "\"\0"s},
    {"equals signs after the first belong to the value", "[S]\r\nk=a=b\r\n", Call::GetString, "S",
     "k", "", 64, 3, "a=b\0"s},
    {"value cut to size - 1", "[S]\r\nk=abcdef\r\n", Call::GetString, "S", "k", "", 4, 3, "abc\0"s},
    {"size 1 leaves only the terminator", "[S]\r\nk=abcdef\r\n", Call::GetString, "S", "k", "", 1,
     0, "\0"s},
    {"default cut to size - 1", std::nullopt, Call::GetString, "S", "k", "default", 4, 3, "def\0"s},
    {"LF line ends", "[S]\nk=1\nj=2\n", Call::GetString, "S", "j", "", 64, 1, "2\0"s},
    {"CR line ends", "[S]\rk=1\rj=2\r", Call::GetString, "S", "j", "", 64, 1, "2\0"s},
    {"mixed line ends", "[A]\r\nx=0\n[S]\rk=1\r\nj=2", Call::GetString, "S", "j", "", 64, 1,
     "2\0"s},
    {"no line end at all", "[S]k=1", Call::GetString, "S", "k", "dflt", 64, 4, "dflt\0"s},
    {"byte-order mark before the first section", "\xEF\xBB\xBF[S]\r\nk=v\r\n", Call::GetString, "S",
     "k", "", 64, 1, "v\0"s},
    {"first of duplicate sections is read", "[S]\nk=1\n[s]\nk=2\nj=3\n", Call::GetString, "S", "k",
     "", 64, 1, "1\0"s},
    {"later duplicate section is not searched", "[S]\nk=1\n[s]\nk=2\nj=3\n", Call::GetString, "S",
     "j", "dflt", 64, 4, "dflt\0"s},
    {"first of duplicate keys is read", "[S]\nk=1\nK=2\n", Call::GetString, "S", "k", "", 64, 1,
     "1\0"s},
    {"a comment is not a key", "[S]\n;k=1\n", Call::GetString, "S", ";k", "dflt", 64, 4, "dflt\0"s},
    {"a line without equals is a key without value", "[S]\nflag\n", Call::GetString, "S", "flag",
     "dflt", 64, 0, "\0"s},
    {"keys before the first section are not in any section", "k=1\n[S]\n", Call::GetString, "S",
     "k", "dflt", 64, 4, "dflt\0"s},
    {"header without closing bracket is no section", "[S\nk=1\n", Call::GetString, "S", "k", "dflt",
     64, 4, "dflt\0"s},
    {"text after the closing bracket ignored", "[S] ; note\nk=1\n", Call::GetString, "S", "k", "",
     64, 1, "1\0"s},
    {"double-byte characters match whole",
     "[\xD6\xD0"
     "Ab]\r\nk=v\r\n",
     Call::GetString,
     "\xD6\xD0"
     "aB",
     "k", "", 64, 1, "v\0"s},
    {"trail bytes are not case-folded", "[\x81\x41]\r\nk=v\r\n", Call::GetString, "\x81\x61", "k",
     "dflt", 64, 4, "dflt\0"s},
    {"bytes above 0x7F are not case-folded", "[\xC0]\r\nk=v\r\n", Call::GetString, "\xE0", "k",
     "dflt", 64, 4, "dflt\0"s},
    {"binary garbage: value ends at a zero byte", garbage, Call::GetString, "S", "k", "", 64, 2,
     "ab\0"s},
    {"binary garbage: next section still read", garbage, Call::GetString, "T", "x", "", 64, 1,
     "1\0"s},
    {"very long value cut", "[S]\r\nk=" + longValue + "\r\n[T]\r\nx=1", Call::GetString, "S", "k",
     "", 64, 63, std::string(63, 'v') + '\0'},
    {"after a very long line", "[S]\r\nk=" + longValue + "\r\n[T]\r\nx=1", Call::GetString, "T",
     "x", "", 64, 1, "1\0"s},

    // Lists.
    {"key names: null key", "[S]\nk1=1\n;c\n\nflag\nk2=2\n", Call::GetString, "S", nullptr, "", 64,
     11, "k1\0flag\0k2\0\0"s},
    {"key names cut: last name cut, size - 2", "[S]\nk1=1\nk2=2\n", Call::GetString, "S", nullptr,
     "", 5, 3, "k1\0\0\0"s},
    // A list that fills the buffer exactly was not cut: its length, size - 1, as documented.
    {"key names fitting exactly: size - 1", "[S]\nk1=1\nk2=2\n", Call::GetString, "S", nullptr, "",
     7, 6, "k1\0k2\0\0"s},
    {"key names of a missing section", "[T]\nk=1\n", Call::GetString, "S", nullptr, "dflt", 64, 0,
     "\0\0"s},
    {"section names: null section", "[A]\nk=1\n[b]\n", Call::GetString, nullptr, "k", "", 64, 4,
     "A\0b\0\0"s},
    {"section names of a missing file", std::nullopt, Call::GetSectionNames, nullptr, nullptr,
     std::nullopt, 64, 0, "\0\0"s},
    {"section names with duplicates in file order", "[A]\n[b]\n[A]\n", Call::GetSectionNames,
     nullptr, nullptr, std::nullopt, 64, 6, "A\0b\0A\0\0"s},
    {"an empty section name is not listed", "[A]\n[]\n[ ]\n[B]\n", Call::GetSectionNames, nullptr,
     nullptr, std::nullopt, 64, 4, "A\0B\0\0"s},
    {"section names cut", "[Alpha]\n[Beta]\n", Call::GetSectionNames, nullptr, nullptr,
     std::nullopt, 9, 7, "Alpha\0B\0\0"s},
    {"section names fitting exactly: size - 1", "[Alpha]\n[Beta]\n", Call::GetSectionNames, nullptr,
     nullptr, std::nullopt, 12, 11, "Alpha\0Beta\0\0"s},
    {"section lines trimmed, quotes kept, comments and blanks skipped",
     "[S]\n  k1 =  v1  \n;c\n\nk2=\"q\"\nflag\n", Call::GetSection, "s", nullptr, std::nullopt, 64,
     18, "k1=v1\0k2=\"q\"\0flag\0\0"s},
    {"section lines cut", "[S]\nk1=v1\nk2=v2\n", Call::GetSection, "S", nullptr, std::nullopt, 8, 6,
     "k1=v1\0\0\0"s},
    {"section lines of a missing section", "[T]\nk=1\n", Call::GetSection, "S", nullptr,
     std::nullopt, 64, 0, "\0\0"s},

    // Writes.
    {"write creates file and section", std::nullopt, Call::WriteString, "S", "k", "v", 0, 1,
     "[S]\r\nk=v\r\n"},
    {"write replaces a value and keeps the rest",
     "; top\n[Sec]\n  Key = old ; not a comment\nother=1\n\n[T]\nx=1\n", Call::WriteString, "SEC",
     "key", "new", 0, 1, "; top\r\n[Sec]\r\nKey=new\r\nother=1\r\n\r\n[T]\r\nx=1\r\n"},
    {"new key after the section's last entry", "[S]\na=1\n; end of S\n\n[T]\nb=2",
     Call::WriteString, "S", "c", "3", 0, 1,
     "[S]\r\na=1\r\nc=3\r\n; end of S\r\n\r\n[T]\r\nb=2\r\n"},
    {"new key in a section without entries", "[S]\n[T]\nb=2\n", Call::WriteString, "S", "c", "3", 0,
     1, "[S]\r\nc=3\r\n[T]\r\nb=2\r\n"},
    {"new section at the end of a file without line end", "[S]\ra=1", Call::WriteString, "T", "b",
     "2", 0, 1, "[S]\r\na=1\r\n[T]\r\nb=2\r\n"},
    {"write goes to the first duplicate section", "[S]\na=1\n[S]\na=2\n", Call::WriteString, "s",
     "A", "9", 0, 1, "[S]\r\na=9\r\n[S]\r\na=2\r\n"},
    {"value written as given", "[S]\n", Call::WriteString, "S", "k", "  v  ", 0, 1,
     "[S]\r\nk=  v  \r\n"},
    {"null value removes every copy of the key", "[S]\na=1\nb=2\nA=3\n[T]\na=4\n",
     Call::WriteString, "S", "a", std::nullopt, 0, 1, "[S]\r\nb=2\r\n[T]\r\na=4\r\n"},
    {"null key removes every copy of the section", "[S]\na=1\n[T]\nb=2\n[s]\nc=3\n",
     Call::WriteString, "S", nullptr, "", 0, 1, "[T]\r\nb=2\r\n"},
    {"removing a missing key leaves the file untouched", "[S]\na=1\n", Call::WriteString, "S", "b",
     std::nullopt, 0, 1, "[S]\na=1\n"},
    {"removing from a missing file creates nothing", std::nullopt, Call::WriteString, "S", nullptr,
     "", 0, 1, ""},
    {"garbage lines kept on write", garbage, Call::WriteString, "T", "y", "2", 0, 1,
     "[S]\r\nk=ab\0cd\r\n\xff\xfe\0\x01junk\r\n[T]\r\nx=1\r\ny=2\r\n"s},
    {"a line break in a value is refused", "[S]\n", Call::WriteString, "S", "k", "a\r\n[Evil]", 0,
     0, "[S]\n"},
    {"an equals sign in a key is refused", "[S]\n", Call::WriteString, "S", "a=b", "c", 0, 0,
     "[S]\n"},
    {"a key that reads as a header is refused", "[S]\n", Call::WriteString, "S", "[T]", "c", 0, 0,
     "[S]\n"},
    {"a key that reads as a comment is refused", "[S]\n", Call::WriteString, "S", ";k", "c", 0, 0,
     "[S]\n"},
    {"a line break in a section is refused", "[S]\n", Call::WriteString, "S]\n[T", "k", "c", 0, 0,
     "[S]\n"},
    {"section lines replace entries and comments, keep the separator",
     "[S]\na=1\n;c\nb=2\n\n[T]\nx=1\n", Call::WriteSection, "s", nullptr, "n=1\0m=2\0"s, 0, 1,
     "[S]\r\nn=1\r\nm=2\r\n\r\n[T]\r\nx=1\r\n"},
    {"section lines create file and section", std::nullopt, Call::WriteSection, "S", nullptr,
     "n=1\0"s, 0, 1, "[S]\r\nn=1\r\n"},
    {"empty section lines leave an empty section", "[S]\na=1\n", Call::WriteSection, "S", nullptr,
     ""s, 0, 1, "[S]\r\n"},
    {"null section lines remove the section", "[S]\na=1\n[T]\n", Call::WriteSection, "S", nullptr,
     std::nullopt, 0, 1, "[T]\r\n"},
    {"a section line that reads as a header is refused", "[S]\n", Call::WriteSection, "S", nullptr,
     "a=1\0[T]\0"s, 0, 0, "[S]\n"},
};

} // namespace

TEST(ProfileSemantics, AnswersAsWindowsDoes) {
    for (const ProfileCase& row : cases) {
        SCOPED_TRACE(row.name);
        Win32TempRoot root;
        // The folder exists even in rows without a file, so write rows that create the file do not
        // hit the missing-folder failure tested in ProfileFilesTest.
        std::filesystem::create_directories(root.host("C:\\Data"));
        if (row.file) {
            root.writeFile(iniPath, *row.file);
        }
        // nullopt becomes a null pointer: a null default for reads, and a removal for WriteString
        // and WriteSection.
        const char* text = row.text ? row.text->c_str() : nullptr;
        // Guard bytes past row.size, filled with 0x7f, which no expected buffer contains, so any
        // byte written beyond the given size shows up at the last check.
        constexpr size_t guard = 8;
        std::string buffer(row.size + guard, '\x7f');
        // Starts at zero, so a call kind the switch does not handle reads as a failure.
        DWORD answer = 0;
        switch (row.call) {
        case Call::GetString:
            // section and key may be null here: a null key asks for the key names of a section,
            // and a null section asks for the section names.
            answer = GetPrivateProfileStringA(row.section, row.key, text, buffer.data(), row.size,
                                              iniPath);
            break;
        case Call::GetSection:
            answer = GetPrivateProfileSectionA(row.section, buffer.data(), row.size, iniPath);
            break;
        case Call::GetSectionNames:
            answer = GetPrivateProfileSectionNamesA(buffer.data(), row.size, iniPath);
            break;
        case Call::WriteString:
            answer = WritePrivateProfileStringA(row.section, row.key, text, iniPath);
            break;
        case Call::WriteSection:
            answer = WritePrivateProfileSectionA(row.section, text, iniPath);
            break;
        }
        if (row.call == Call::WriteString || row.call == Call::WriteSection) {
            // BOOL success may be any nonzero value, so only its truth is compared.
            EXPECT_EQ(answer != 0, row.answer != 0);
            // A missing file reads as an empty string, since readFile gets nothing from a stream
            // that failed to open.
            EXPECT_EQ(root.readFile(iniPath), row.out);
            // Together with the empty expected text, this tells "no file" apart from "empty file":
            // a row that started without a file and expects "" must not create one.
            EXPECT_EQ(root.exists(iniPath), row.file.has_value() || !row.out.empty());
        } else {
            EXPECT_EQ(answer, row.answer);
            // Only the first out.size() bytes are compared, because the expected buffers give
            // their terminators explicitly; bytes between there and row.size are left unchecked.
            EXPECT_EQ(buffer.substr(0, row.out.size()), row.out);
            // substr(row.size) is exactly the guard, because the buffer is row.size + guard long.
            EXPECT_EQ(buffer.substr(row.size), std::string(guard, '\x7f')) << "wrote past size";
        }
    }
}
