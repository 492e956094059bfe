// The page-view procedures: the zones are drawn after every pass of a view, their enable
// markers take the cursor and clicks before any tool, and the Delete key removes the selected
// zones that are shown.
#include "TrapPageViewProcs.h"

#include "TrapDocContext.h"
#include "TrapHighlights.h"
#include "TrapRefresh.h"
#include "TrapZoneEdits.h"
#include "ZoneDrawing.h"

namespace {

HostBool DispatchDevicePoint(HostPageView view, int32_t x, int32_t y, uint8_t mode) {
    HostFixedPoint point{};
    HostAcroViewPageViewDevicePointToPage(view, x, y, &point);
    return DispatchZonesInView(view, &point, mode) != 0 ? 1 : 0;
}

} // namespace

void TrapDrawPageView(HostPageView view, const HostDevRect* /*update*/, void* /*clientData*/) {
    // The forms made for drawing are Cos objects, which mark the document modified: the bit
    // is put back as it was so that looking at a document never changes it.
    const HostDocument document =
        HostAcroViewDocViewGetDocument(HostAcroViewPageViewGetDocView(view));
    const uint16_t modified = IsDocModified(document);
    DispatchZonesInView(view, nullptr, ZoneModeDraw);
    DrawTrapHighlights(view);
    RestoreDocModified(document, modified);
}

HostBool TrapAdjustCursor(HostPageView view, int32_t x, int32_t y, void* /*clientData*/) {
    return DispatchDevicePoint(view, x, y, ZoneModeCursor);
}

HostBool TrapPageViewClick(HostPageView view, int32_t x, int32_t y, uint16_t /*modifiers*/,
                           int16_t /*clickCount*/, void* /*clientData*/) {
    return DispatchDevicePoint(view, x, y, ZoneModeClick);
}

HostBool TrapPageViewKeyDown(HostPageView /*view*/, uint16_t key, uint16_t /*modifiers*/,
                             void* /*clientData*/) {
    if (key == TrapDeleteKey)
        DeleteSelectedZones(1);
    return 0;
}
