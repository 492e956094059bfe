// The page-view procedures Tarnwick registers for every page view: drawing, cursor, click and
// key. They see the mouse and keyboard whichever tool is active.
#pragma once

#include "host/Host.h"

constexpr uint16_t TrapDeleteKey = 127;

void TrapDrawPageView(HostPageView view, const HostDevRect* update, void* clientData);
HostBool TrapAdjustCursor(HostPageView view, int32_t x, int32_t y, void* clientData);
HostBool TrapPageViewClick(HostPageView view, int32_t x, int32_t y, uint16_t modifiers,
                           int16_t clickCount, void* clientData);
// Always answers false, so the host handles the key as well.
HostBool TrapPageViewKeyDown(HostPageView view, uint16_t key, uint16_t modifiers, void* clientData);
