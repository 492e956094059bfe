// Comparison of 8-bit names ignoring ASCII case, as Windows matches class, key and value names.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

bool equalIgnoringCase(std::string_view a, std::string_view b);
std::string lowerAscii(std::string_view text);

struct LessIgnoringCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

} // namespace win32
