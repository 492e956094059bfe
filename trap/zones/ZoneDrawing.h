// The zones over the page views: drawn after the host drew a view, and asked in turn, front
// zone first, whether the cursor or a click is over one's enable marker.
#pragma once

#include "TrapZoneStore.h"

enum ZoneDispatchMode : uint8_t {
    ZoneModeCursor = 0,
    ZoneModeClick = 1,
    ZoneModeDraw = 3,
};

// Walks the visible pages (drawing) or the current page (cursor, click); answers 1 as soon as
// a zone handled the event. The point is in page space and not read when drawing.
int32_t DispatchZonesInView(HostPageView view, const HostFixedPoint* point, uint8_t mode);
HostBool DispatchZone(HostPageView view, const HostFixedPoint* point, uint8_t mode, float zoom,
                      uint16_t page, uint16_t zone, TrapZoneStore* zones);
void DrawZone(const TrapZone* zone, uint16_t page, uint16_t number, HostPageView view);
