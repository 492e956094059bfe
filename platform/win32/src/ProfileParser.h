// Reading an INI file: bytes into lines, each line classified as a section header, a key entry
// or something else (blank, comment, stray text), its raw text kept for writing back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace win32::profile {

// A line's parts are views into its text, which whoever parsed it keeps (ProfileDocument): a
// lookup in a file of long values copies none of them.
struct ProfileLine {
    enum class Kind { Other, Section, Entry };
    std::string_view raw; // as in the file, without its line end
    Kind kind = Kind::Other;
    std::string_view name;  // section or key name, blanks dropped
    std::string_view value; // entry value after "=", blanks dropped
    bool hasEquals = false;
};

// Blanks around names and values: space, tab, vertical tab, form feed and the DOS end-of-file
// byte.
bool isBlank(char c);
std::string_view trimBlanks(std::string_view text);

ProfileLine classifyLine(std::string_view raw, bool firstLine = false);
// Any line end is accepted: CRLF, LF or CR alone. The lines view bytes.
std::vector<ProfileLine> parseProfile(std::string_view bytes);

} // namespace win32::profile
