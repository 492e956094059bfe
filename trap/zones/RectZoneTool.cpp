// The Rectangular Zone tool: a drag on empty ground makes a zone; a drag of a selected zone's
// grab handle resizes it.
#include "TrapCursors.h"
#include "TrapRefresh.h"
#include "TrapTools.h"
#include "TrapZoneEdits.h"
#include "ZoneHitTests.h"

HostBool RectZoneToolClick(HostToolRec* /*tool*/, HostPageView view, int32_t x, int32_t y,
                           uint16_t /*modifiers*/, int16_t /*clickCount*/) {
    uint16_t page = 0;
    uint16_t zone = 0;
    TrapZone* hit = nullptr;
    HostFixedRect rect{};
    const int16_t handle = HitTestZoneHandles(view, x, y, page, zone, hit, rect);
    if (handle < 0) {
        HostDevRect dragged{};
        HostAcroViewPageViewDragOutNewRect(view, x, y, &dragged);
        if (HasArea(dragged))
            AddZoneWithUndo(view, dragged);
    } else if (handle > 0 && HostAcroViewIsMouseButtonDown()) {
        if (ResizeZoneByHandle(view, x, y, handle, page, zone, *hit))
            InvalidatePageView(view);
    }
    // A tool taken for one use hands back to the host's own tool.
    if (!IsRectZoneToolOn())
        HostAcroViewSetActiveTool(HostAcroViewGetFallbackTool(), 1);
    return 1;
}

HostBool RectZoneToolCursor(HostToolRec* /*tool*/, HostPageView view, int32_t x, int32_t y) {
    const int16_t handle = HandleAtPoint(view, x, y);
    if (handle > 0)
        SetZoneHandleCursor(handle);
    else
        SetRectZoneToolCursor();
    return 1;
}
