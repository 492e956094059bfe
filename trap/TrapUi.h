// Tarnwick's user interface in the host, installed at init and removed at unload.
#pragma once

#include "host/Host.h"

// Registers the handler of notification 0, which registers the two zone tools when the host
// sends it.
void TrapInstallUi();
void TrapUninstallUi();

// The handler of notification 0 (a plain procedure address, extension 0).
void TrapRegisterTools(void* firstArgument, void* clientData);
