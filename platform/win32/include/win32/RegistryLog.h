// What tests read about the registry: every open, create, query and set with its answer.
#pragma once

#include "win32/CxxApi.h"
#include "win32/WinReg.h"

#include <string>
#include <vector>

namespace win32 {

struct RegistryAccess {
    std::string operation; // "open", "create", "query", "set", "delete value", "delete key"
    std::string key;       // full path, e.g. "HKEY_CURRENT_USER\SOFTWARE\Halvorn\Tarvospect"
    std::string value;     // value name, empty for key operations
    LONG result;
};

WIN32_CXX_API const std::vector<RegistryAccess>& registryLog();
WIN32_CXX_API void clearRegistryLog();

} // namespace win32
