#include "ProfileParser.h"

#include <algorithm>

namespace win32::profile {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

ProfileLine classifyLine(std::string_view raw, bool firstLine) {
    ProfileLine line;
    line.raw = raw;
    std::string_view text = raw;
    // Text ends at a zero byte, as it does for the C strings Windows hands around.
    text = text.substr(0, text.find('\0'));
    if (firstLine && text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3); // byte-order mark of a file saved as UTF-8
    }
    text = trimBlanks(text);
    if (text.empty() || text.front() == ';') {
        return line;
    }
    if (text.front() == '[') {
        if (const size_t close = text.rfind(']'); close != std::string_view::npos) {
            line.kind = ProfileLine::Kind::Section;
            line.name = trimBlanks(text.substr(1, close - 1));
            return line;
        }
    }
    line.kind = ProfileLine::Kind::Entry;
    const size_t equals = text.find('=');
    line.hasEquals = equals != std::string_view::npos;
    line.name = trimBlanks(text.substr(0, equals));
    if (line.hasEquals) {
        line.value = trimBlanks(text.substr(equals + 1));
    }
    return line;
}

std::vector<ProfileLine> parseProfile(std::string_view bytes) {
    std::vector<ProfileLine> lines;
    // The next CR and LF from start, each found again only once passed: finding both with one
    // search would test every byte against both, and finding one then the other from each line
    // start would go over a file of CR-only lines again for every line.
    size_t nextCr = bytes.find('\r');
    size_t nextLf = bytes.find('\n');
    size_t start = 0;
    while (start < bytes.size()) {
        if (nextCr < start) {
            nextCr = bytes.find('\r', start);
        }
        if (nextLf < start) {
            nextLf = bytes.find('\n', start);
        }
        size_t end = std::min(nextCr, nextLf);
        const size_t next =
            end == std::string_view::npos ? bytes.size()
            : (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? end + 2
                                                                                       : end + 1;
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        lines.push_back(classifyLine(bytes.substr(start, end - start), lines.empty()));
        start = next;
    }
    return lines;
}

} // namespace win32::profile
