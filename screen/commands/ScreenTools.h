// The two picking tools, "HLVN:XPointerTool" and "HLVN:XRectZoneTool": their host records,
// registered at the host's notification 0, and their click and cursor procedures.
#pragma once

#include "host/Host.h"

extern HostToolRec g_ScreenPointerTool;
extern HostToolRec g_ScreenRectTool;

// Fills both records and registers them, the pointer tool first. Callbacks of an earlier
// registration that are still alive are used again.
void RegisterScreenTools(void* firstArgument, void* clientData);
// Destroys the click, cursor and right-click callbacks of both records; the tools stay
// registered with the host, which then skips those slots.
void DestroyScreenToolCallbacks();

// Over an annotation the click is left to the host. Shift or Control extends the selection.
HostBool ScreenPointerToolClick(HostToolRec* tool, HostPageView pageView, int32_t x, int32_t y,
                                uint16_t modifiers, int16_t clickCount);
// Picks inside the dragged rectangle; a click without a drag empties the selection unless
// extended.
HostBool ScreenRectToolClick(HostToolRec* tool, HostPageView pageView, int32_t x, int32_t y,
                             uint16_t modifiers, int16_t clickCount);
HostBool ScreenPointerToolCursor(HostToolRec* tool, HostPageView pageView, int32_t x, int32_t y);
HostBool ScreenRectToolCursor(HostToolRec* tool, HostPageView pageView, int32_t x, int32_t y);
