/*
 * Fills the host's start-up table with four entry points. The name step answers the extension's
 * atom; register, init and unload each report success and do nothing else.
 */
#include "ScreenPlugin.h"

#include "PluginStartup.h"

const PluginEntryPoints gPluginEntryPoints = {ScreenInternNames, ScreenPluginRegister,
                                              ScreenPluginInit, ScreenPluginUnload};

HostAtom ScreenInternNames(void) {
    return HostCoreAtomFromString("HLVN:HalvornKelvostPI");
}

HostBool ScreenPluginRegister(void) {
    return 1;
}

HostBool ScreenPluginInit(void) {
    return 1;
}

HostBool ScreenPluginUnload(void) {
    return 1;
}
