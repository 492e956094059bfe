/*
 * Maps an address to the base of the loaded module that holds it, using dladdr, or returns null.
 */
#include "win32/Modules.h"

#include <dlfcn.h>

namespace win32 {

HINSTANCE moduleOfAddress(const void* address) {
    Dl_info info{};
    if (!address || !dladdr(address, &info))
        return nullptr;
    return static_cast<HINSTANCE>(info.dli_fbase);
}

} // namespace win32
