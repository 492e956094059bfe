// Tarnwick's side of the start-up protocol.
#pragma once

#include "host/Host.h"

HostAtom TrapInternNames(void);
HostBool TrapPluginRegister(void);
HostBool TrapPluginInit(void);
HostBool TrapPluginUnload(void);
