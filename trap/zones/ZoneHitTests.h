// Finding zones under the mouse, selecting them by marquee and making a zone from a dragged
// rectangle. Pages are numbered from 1, zones as in the zone store.
#pragma once

#include "TrapZone.h"

#include <memory>

class TrapZoneStore;

// The grab handle (1-4, 0 inside, -1 none) of the first selected rectangular zone, in ascending
// key order, that lies on a visible page and whose device rectangle has a handle at (x, y).
// Only while zones are shown. The zone and its page rectangle are handed out with the handle.
int16_t HitTestZoneHandles(HostPageView view, int32_t x, int32_t y, uint16_t& page, uint16_t& zone,
                           TrapZone*& hit, HostFixedRect& rect);

// Only the handle number of HitTestZoneHandles.
int16_t HandleAtPoint(HostPageView view, int32_t x, int32_t y);

// The front rectangular zone of the current page that holds the page point, else the page's
// global zone when it holds it; null with page and zone 0 when none is shown there.
TrapZone* FindZoneAtPoint(HostPageView view, HostFixed x, HostFixed y, uint16_t& page,
                          uint16_t& zone);

// Selects the rectangular zones of the current page that meet the device rectangle; with add,
// zones already selected there are unselected. Without add the selection is cleared first.
void SelectZonesInRect(HostPageView view, const HostDevRect& rect, uint16_t add);

// The zone the device rectangle makes on the view's current page, with the number the page
// hands out next (page and zone); null once the page has handed out its last number. The zone
// is not stored.
std::unique_ptr<TrapZone> ZoneFromRect(HostPageView view, const HostDevRect& rect,
                                       const TrapZoneStore& zones, uint16_t& page, uint16_t& zone);

// The zone's rectangle in device space, converted on the zone's own page.
HostDevRect ZoneDeviceRect(HostPageView view, uint16_t page, const HostFixedRect& rect);
// A device rectangle in the page space of the given page.
HostFixedRect DeviceRectOnPage(HostPageView view, uint16_t page, const HostDevRect& rect);

// Whether a device rectangle has both width and height.
inline bool HasArea(const HostDevRect& r) {
    return r.right != r.left && r.bottom != r.top;
}
