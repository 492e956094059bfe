// Rectangle and point tests of the zone code. Page rectangles are HostFixedRect (left, top,
// right, bottom with top >= bottom); edges count as inside.
#pragma once

#include "TrapZone.h"

// 1 when xMin <= x <= xMax and yMin <= y <= yMax. A page rectangle is passed as (left, bottom,
// right, top), a device rectangle as (left, top, right, bottom).
int32_t PointInRect(int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t x, int32_t y);
// 1 unless the page rectangles lie apart; touching edges overlap.
int32_t RectsIntersect(const HostFixedRect& a, const HostFixedRect& b);
bool RectsEqual(const HostFixedRect& a, const HostFixedRect& b);

// The zone's rectangle from its quad, and the quad from a rectangle.
HostFixedRect QuadToRect(const HostFixed* quad);
void RectToQuad(HostFixed* quad, HostFixed left, HostFixed top, HostFixed right, HostFixed bottom);
void OffsetZoneRect(HostFixedRect& rect, HostFixed dx, HostFixed dy);

// Whether the page point lies in the zone's enable marker: a square of side 22.5 / zoom whose
// lower-left corner is 27.5 / zoom left of the zone's right edge and as far above its bottom.
bool HitTestZoneMarker(float zoom, const TrapZone& zone, HostFixed x, HostFixed y);
