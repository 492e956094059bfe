// Copying profile answers into callers' buffers: a value cut to size - 1, a list of strings
// each terminated and ended by a second zero, cut to size - 2.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace win32::profile {

DWORD copyValue(std::string_view value, LPSTR buffer, DWORD size);
DWORD copyList(const std::vector<std::string>& items, LPSTR buffer, DWORD size);

} // namespace win32::profile
