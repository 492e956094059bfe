// The two zone tools, Rectangular Zone and Pointer: their host records, the per-document flags
// that say which one is on, and their click and cursor procedures.
#pragma once

#include "host/Host.h"

extern HostToolRec g_RectZoneTool;
extern HostToolRec g_PointerTool;

// Fills both records with fresh callbacks and registers them, Rectangular Zone first. Runs at
// every notification 0; the callbacks of an earlier registration are destroyed first.
void RegisterTrapTools();
// Destroys the callbacks in both records; the tools stay registered with the host.
void DestroyTrapToolCallbacks();
// When a zone tool is the host's active tool, makes the host's fallback tool active, so that
// the host holds no active tool whose callbacks are about to be destroyed.
void HandBackActiveTrapTool();

// True when a document view is active and the permission mask (the client data) is 0 or
// shares a bit with the document's permissions.
HostBool IsDocCommandEnabled(void* clientData);

// Whether a zone tool is on: set by the tool's activation (1 when taken for good, 0 for one
// use), cleared by its deactivation. The host's active tool is one for every document, so the
// flags are too; they read 0 while no document with zone data is active.
void SetRectZoneToolOn(uint16_t on);
void SetPointerToolOn(uint16_t on);
HostBool IsRectZoneToolOn(void* clientData = nullptr);
HostBool IsPointerToolOn(void* clientData = nullptr);

HostBool RectZoneToolClick(HostToolRec* tool, HostPageView view, int32_t x, int32_t y,
                           uint16_t modifiers, int16_t clickCount);
HostBool RectZoneToolCursor(HostToolRec* tool, HostPageView view, int32_t x, int32_t y);
HostBool PointerToolClick(HostToolRec* tool, HostPageView view, int32_t x, int32_t y,
                          uint16_t modifiers, int16_t clickCount);
HostBool PointerToolCursor(HostToolRec* tool, HostPageView view, int32_t x, int32_t y);
