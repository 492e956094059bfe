#include "TrapGeometry.h"
#include "TrapZoneEdits.h"
#include "ZoneHitTests.h"

bool ResizeZoneByHandle(HostPageView view, int32_t x, int32_t y, int16_t handle, uint16_t page,
                        uint16_t zone, TrapZone& z) {
    if (!z.quad)
        return false;
    const HostFixedRect oldRect = QuadToRect(z.quad.get());
    const HostDevRect start = ZoneDeviceRect(view, page, oldRect);
    HostDevRect result{};
    HostAcroViewPageViewDragRect(view, x, y, &start, &result, handle, nullptr);
    const HostFixedRect newRect = DeviceRectOnPage(view, page, result);
    if (RectsEqual(newRect, oldRect))
        return false;
    // A resize the undo list does not know of would be a change nobody can take back and that
    // leaves the document unmarked: without its record the zone keeps its size.
    if (!ResizeZoneWithUndo(view, page, zone, oldRect))
        return false;
    RectToQuad(z.quad.get(), newRect.left, newRect.top, newRect.right, newRect.bottom);
    return true;
}
