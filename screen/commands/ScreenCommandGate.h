// The gate of the commands that need the screening server and the document's stored screens
// (the two tools, Manager and Preference): the splash once per run of the host, the server
// connection until it succeeds, the scan of each document once.
#pragma once

#include "host/Host.h"

// Runs the gate for the view (which may be null). Answers false when the server cannot be
// reached: the operator was told and the command must end.
bool PassScreenCommandGate(HostDocView view);

// The gated commands (execute procedures; the client data is not read).
void ScreenPointerToolExecute(void* clientData);
void ScreenRectToolExecute(void* clientData);
void ScreenManagerExecute(void* clientData);
void ScreenPreferenceExecute(void* clientData);
