#include "PreflightNameScan.h"

#include <cstring>

namespace {

bool EndsName(char c) {
    return c == '\0' || std::strchr(" \t\n\f\r()<>[]{}/%", c) != nullptr;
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
    for (size_t i = 0; i < count && !found_; ++i) {
        const char c = bytes[i];
        if (inName_ && !EndsName(c)) {
            // Far longer than the name even when every byte is escaped: it cannot be the name.
            if (current_.size() <= 3 * name_.size())
                current_.push_back(c);
            continue;
        }
        EndName();
        if (c == '/') {
            inName_ = true;
            current_.clear();
        }
    }
}

void PreflightNameScan::EndName() {
    if (inName_ && current_.size() <= 3 * name_.size() && Unescaped(current_) == name_)
        found_ = true;
    inName_ = false;
}
