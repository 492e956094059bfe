/*
 * Finds the module state in effect. That is the state swapped in by a guard when there is one,
 * else one static state per library, built on first use from the library's file name and handle.
 * AfxModuleStateGuard installs a state for a scope and puts the previous one back in its
 * destructor, so guards must nest.
 */
#include "mfc/AfxModuleState.h"

#include "win32/ModuleStateSlot.h"
#include "win32/Modules.h"

#include <dlfcn.h>

#include <string>

namespace {

// Its address lies inside this library, which lets dladdr and moduleOfAddress identify the module.
const int moduleAnchor = 0;

std::string moduleName() {
    Dl_info info{};
    std::string path = dladdr(&moduleAnchor, &info) && info.dli_fname ? info.dli_fname : "";
    // Drops the folder and everything from the first dot. For example "/lib/libfoo.so.1" gives
    // "libfoo"; with no slash the whole name is kept, and a failed lookup gives "".
    std::string file = path.substr(path.find_last_of('/') + 1);
    return file.substr(0, file.find('.'));
}

} // namespace

AFX_MODULE_STATE* AfxGetStaticModuleState() {
    // name is static so the c_str pointer stored in the state stays valid for the program's life.
    static std::string name = moduleName();
    static AFX_MODULE_STATE state = [] {
        AFX_MODULE_STATE made;
        made.m_hCurrentInstanceHandle = win32::moduleOfAddress(&moduleAnchor);
        made.m_hCurrentResourceHandle = made.m_hCurrentInstanceHandle;
        made.m_lpszModuleName = name.c_str();
        return made;
    }();
    return &state;
}

AFX_MODULE_STATE* AfxGetModuleState() {
    if (void* current = win32::currentModuleState())
        return static_cast<AFX_MODULE_STATE*>(current);
    return AfxGetStaticModuleState();
}

AfxModuleStateGuard::AfxModuleStateGuard(AFX_MODULE_STATE* state)
    : previous_(win32::exchangeModuleState(state)) {
    win32::noteModuleStateGuard(true);
}

AfxModuleStateGuard::~AfxModuleStateGuard() {
    win32::exchangeModuleState(previous_);
    win32::noteModuleStateGuard(false);
}
