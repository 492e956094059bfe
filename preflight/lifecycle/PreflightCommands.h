// Osmundel's commands and the states of their menu items and toolbar buttons.
#pragma once

#include "host/Host.h"

// Shows the results dialog of the front document.
void DoPositioningCommand(void* clientData);
// A front document exists and has a results dialog.
HostBool IsPositioningEnabled(void* clientData);
// The host's active tool is the positioning tool.
HostBool IsPositioningMarked(void* clientData);
void DoPreflightSettingsCommand(void* clientData);
void DoPreflightAboutCommand(void* clientData);
HostBool IsPreflightCommandAlwaysEnabled(void* clientData);
