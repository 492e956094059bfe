/*
 * Plain rectangle helpers for zones in page coordinates, plus the hit test for a zone's enable
 * marker. The marker test keeps a fixed on-screen size by dividing it by the view's zoom.
 */
#include "TrapGeometry.h"

int32_t PointInRect(int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t x, int32_t y) {
    return xMin <= x && x <= xMax && yMin <= y && y <= yMax ? 1 : 0;
}

int32_t RectsIntersect(const HostFixedRect& a, const HostFixedRect& b) {
    // The rectangles are apart only when one is wholly beyond the other on x or y. When a.left
    // equals b.right, say 10 and 10, they count as overlapping.
    const bool apart = a.left > b.right || a.bottom > b.top || a.right < b.left || a.top < b.bottom;
    return apart ? 0 : 1;
}

bool RectsEqual(const HostFixedRect& a, const HostFixedRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

HostFixedRect QuadToRect(const HostFixed* quad) {
    // The quad holds four x,y corners in the order RectToQuad writes them: lower-left, upper-left,
    // upper-right, lower-right. So index 0 is left, 5 is top, 4 is right and 1 is bottom.
    return HostFixedRect{quad[0], quad[5], quad[4], quad[1]};
}

void RectToQuad(HostFixed* quad, HostFixed left, HostFixed top, HostFixed right, HostFixed bottom) {
    const HostFixed points[TrapZoneQuadValues] = {left,  bottom, left,  top,
                                                  right, top,    right, bottom};
    for (int i = 0; i < TrapZoneQuadValues; ++i)
        quad[i] = points[i];
}

void OffsetZoneRect(HostFixedRect& rect, HostFixed dx, HostFixed dy) {
    rect.left += dx;
    rect.right += dx;
    rect.top += dy;
    rect.bottom += dy;
}

bool HitTestZoneMarker(float zoom, const TrapZone& zone, HostFixed x, HostFixed y) {
    // A view without a zoom shows no markers.
    if (!zone.quad || !(zoom > 0.0f))
        return false;
    const HostFixedRect rect = QuadToRect(zone.quad.get());
    // At zoom 2 the side is 11.25 and the inset 13.75. With right edge 200 and bottom 100, the
    // square spans x from 186.25 to 197.5 and y from 113.75 to 125.
    const float side = 22.5f / zoom;
    const float inset = 27.5f / zoom;
    const float left = HostAcroSupportFixedToFloat(rect.right) - inset;
    const float bottom = HostAcroSupportFixedToFloat(rect.bottom) + inset;
    return PointInRect(HostAcroSupportFloatToFixed(left), HostAcroSupportFloatToFixed(bottom),
                       HostAcroSupportFloatToFixed(left + side),
                       HostAcroSupportFloatToFixed(bottom + side), x, y) != 0;
}
