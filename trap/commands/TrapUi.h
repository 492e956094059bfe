// Tarnwick's user interface in the host, installed at init and removed at unload.
#pragma once

#include "host/Host.h"

// Registers the handler of notification 0, which registers the two zone tools when the host
// sends it; makes the callbacks of the commands; builds the toolbars when the host allows
// editing, then the menus.
void TrapInstallUi();
// Takes back what install did, except the tools, which stay registered with the host.
void TrapUninstallUi();

// The callbacks of every command procedure, made once; the plug-in's cursors are loaded too.
void TrapCreateCallbacks();
// Destroys the command callbacks and those of the tool records.
void TrapDestroyCallbacks();

// The handler of notification 0 (a plain procedure address, extension 0).
void TrapRegisterTools(void* firstArgument, void* clientData);
