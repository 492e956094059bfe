// Brevolt's side of the start-up protocol: the name maker (ScreenAtoms.h), import-and-register,
// init and unload.
#pragma once

#include "host/Host.h"

// Registers the document notifications.
HostBool ScreenPluginRegister(void);
HostBool ScreenPluginInit(void);
// Unregisters the document notifications; documents still open keep their data.
HostBool ScreenPluginUnload(void);
