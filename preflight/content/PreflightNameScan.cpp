#include "PreflightNameScan.h"

#include <cstring>

namespace {

// White space, the delimiters and the NUL byte end a name.
bool EndsName(char c) {
    static constexpr char kEnds[] = " \t\n\f\r()<>[]{}/%";
    return std::memchr(kEnds, c, sizeof kEnds) != nullptr; // the size counts the final NUL
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A name as written, with "#xx" read as the byte xx; a '#' without two hex digits stays.
std::string Unescaped(const std::string& written) {
    std::string name;
    for (size_t i = 0; i < written.size(); ++i) {
        if (written[i] == '#' && i + 2 < written.size() && HexValue(written[i + 1]) >= 0 &&
            HexValue(written[i + 2]) >= 0) {
            name.push_back(
                static_cast<char>(HexValue(written[i + 1]) * 16 + HexValue(written[i + 2])));
            i += 2;
        } else {
            name.push_back(written[i]);
        }
    }
    return name;
}

} // namespace

void PreflightNameScan::Feed(const char* bytes, size_t count) {
    size_t i = 0;
    while (i < count && !found_) {
        if (!inName_) {
            // Outside a name only the next '/' matters: a page's text is skipped at memchr's pace.
            const void* slash = std::memchr(bytes + i, '/', count - i);
            if (slash == nullptr)
                return;
            i = static_cast<size_t>(static_cast<const char*>(slash) - bytes) + 1;
            inName_ = true;
            current_.clear();
            continue;
        }
        const char c = bytes[i];
        if (EndsName(c)) {
            EndName(); // the delimiter is looked at again: a '/' starts the next name
            continue;
        }
        // Far longer than the name even when every byte is escaped: it cannot be the name.
        if (current_.size() <= 3 * name_.size())
            current_.push_back(c);
        ++i;
    }
}

void PreflightNameScan::EndName() {
    if (inName_ && current_.size() <= 3 * name_.size() && Unescaped(current_) == name_)
        found_ = true;
    inName_ = false;
}
