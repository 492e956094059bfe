/*
 * Hands the host this plug-in's four start-up functions as one table.
 */
#include "TrapPlugin.h"

#include "PluginStartup.h"

const PluginEntryPoints gPluginEntryPoints = {TrapInternNames, TrapPluginRegister, TrapPluginInit,
                                              TrapPluginUnload};
