// File-name patterns of FindFirstFileA: "*" any run, "?" one character, ignoring ASCII case.
#pragma once

#include <string_view>

namespace win32 {

// "*.*" matches every name, with or without an extension, as on Windows.
bool matchesWildcard(std::string_view name, std::string_view pattern);

} // namespace win32
