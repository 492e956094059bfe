// The cursors of the zone tools: two of the plug-in's own and the host's standard ones.
#pragma once

#include "host/Host.h"

constexpr uint16_t IDC_POINTER_EMPTY = 125; // the Pointer over empty page area
constexpr uint16_t IDC_POINTER_ZONE = 138;  // the Pointer over a zone

constexpr int32_t CursorRectZoneTool = 1000;
constexpr int32_t CursorZoneMarker = 1100;
constexpr int32_t CursorResizeHandles13 = 1204;
constexpr int32_t CursorResizeHandles24 = 1205;
constexpr int32_t CursorMoveZones = 1206;

// Loads the two cursors of the plug-in module and takes the host's cursor of the Rectangular
// Zone tool, once, before any tool can ask for them.
void LoadTrapCursors();

// Shows one of the plug-in module's two cursors (as loaded; nothing when it is missing).
void SetTrapCursor(uint16_t resourceId);
void SetRectZoneToolCursor();
void SetStandardCursor(int32_t id);
// Handles 1 and 3 (one diagonal) and 2 and 4 (the other) get their resize cursors; other
// handle numbers leave the cursor as it is.
void SetZoneHandleCursor(int16_t handle);
