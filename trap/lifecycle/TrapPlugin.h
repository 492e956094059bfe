// Tarnwick's side of the start-up protocol: the name maker (TrapAtoms.h), import-and-register,
// init and unload.
#pragma once

#include "host/Host.h"

HostAtom TrapInternNames(void);
// Registers the document notifications and replaces the host's view-closing entry.
HostBool TrapPluginRegister(void);
// Registers the page-view procedures, reads the settings, writes the default ink-set file when
// it is missing and installs the user interface.
HostBool TrapPluginInit(void);
// Undoes init and register and writes the settings.
HostBool TrapPluginUnload(void);
