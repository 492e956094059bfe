// Brevolt's side of the start-up protocol.
#pragma once

#include "host/Host.h"

HostAtom ScreenInternNames(void);
HostBool ScreenPluginRegister(void);
HostBool ScreenPluginInit(void);
HostBool ScreenPluginUnload(void);
