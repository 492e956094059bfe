// Osmundel's side of the start-up protocol.
#pragma once

#include "host/Host.h"

HostAtom PreflightExtensionName(void);
HostBool PreflightPluginRegister(void);
HostBool PreflightPluginInit(void);
HostBool PreflightPluginUnload(void);
