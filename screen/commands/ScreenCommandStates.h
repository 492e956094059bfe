// When Brevolt's commands are enabled and which ones show a mark. The client data of the
// compute procedures is read only by ScreenDocEditable.
#pragma once

#include "host/Host.h"

constexpr const char* kScreenToolbarName = "Halvorn Dovrane";

// The active view's current page passes the host's page check (or the document has no page),
// and the permission mask in the client data is 0 or shares a bit with the document's.
HostBool ScreenDocEditable(void* clientData);
HostBool ScreenPageCommandEnabled(void* clientData);
// As ScreenPageCommandEnabled, but true without an active view.
HostBool ScreenAboutEnabled(void* clientData);
// Something is picked in the active view, and the page test passes.
HostBool SelectionCommandEnabled(void* clientData);
// As SelectionCommandEnabled, and the document has at least one group.
HostBool AddToGroupEnabled(void* clientData);

// The toolbar "Halvorn Dovrane" shows buttons (or shows none; a missing toolbar shows none).
HostBool ScreenToolbarShown(void* clientData);
HostBool ScreenToolbarHidden(void* clientData);

// The active tool is the pointer tool, or the rectangle tool.
HostBool ScreenPointerToolActive(void* clientData);
HostBool ScreenRectToolActive(void* clientData);
