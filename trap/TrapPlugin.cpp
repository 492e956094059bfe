/*
 * Supplies the host's start-up entry points; registration, init and unload each report success and
 * do nothing else.
 */
#include "TrapPlugin.h"

#include "PluginStartup.h"

const PluginEntryPoints gPluginEntryPoints = {TrapInternNames, TrapPluginRegister, TrapPluginInit,
                                              TrapPluginUnload};

HostAtom TrapInternNames(void) {
    return HostCoreAtomFromString("HLVN:HalvornTrapPI");
}

HostBool TrapPluginRegister(void) {
    return 1;
}

HostBool TrapPluginInit(void) {
    return 1;
}

HostBool TrapPluginUnload(void) {
    return 1;
}
