// Module handles: a module's handle is its load address, as the host's loader passes it to a
// plug-in. Resource tables and GDI counts are kept per module.
#pragma once

#include "win32/CxxApi.h"
#include "win32/WinTypes.h"

namespace win32 {

// The module (executable or shared library) that holds an address, or null.
WIN32_CXX_API HINSTANCE moduleOfAddress(const void* address);

} // namespace win32
