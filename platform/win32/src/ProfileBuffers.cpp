#include "ProfileBuffers.h"

#include <cstring>

namespace win32::profile {

DWORD copyValue(std::string_view value, LPSTR buffer, DWORD size) {
    if (!buffer || size == 0) {
        return 0;
    }
    const size_t n = std::min<size_t>(value.size(), size - 1);
    if (n > 0) { // an empty view may have no bytes behind it at all
        std::memcpy(buffer, value.data(), n);
    }
    buffer[n] = '\0';
    return static_cast<DWORD>(n);
}

DWORD copyList(const std::vector<std::string>& items, LPSTR buffer, DWORD size) {
    if (!buffer || size == 0) {
        return 0;
    }
    std::string joined;
    for (const std::string& item : items) {
        joined.append(item.data(), item.size());
        joined += '\0';
    }
    if (joined.size() + 1 <= size) {
        std::memcpy(buffer, joined.data(), joined.size());
        buffer[joined.size()] = '\0';
        if (joined.empty() && size >= 2) {
            buffer[1] = '\0'; // an empty list is double-terminated too
        }
        return static_cast<DWORD>(joined.size());
    }
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    // Cut: the last string that fits in part is kept cut, and the list ends with two zeros.
    std::memcpy(buffer, joined.data(), size - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
}

} // namespace win32::profile
