// The zones are drawn, hit and deleted here once the zone drawing and the zone tools stand;
// until then the procedures leave every event to the host.
#include "TrapPageViewProcs.h"

#include "TrapHighlights.h"

void TrapDrawPageView(HostPageView view, const HostDevRect* /*update*/, void* /*clientData*/) {
    DrawTrapHighlights(view);
}

HostBool TrapAdjustCursor(HostPageView /*view*/, int32_t /*x*/, int32_t /*y*/,
                          void* /*clientData*/) {
    return 0;
}

HostBool TrapPageViewClick(HostPageView /*view*/, int32_t /*x*/, int32_t /*y*/,
                           uint16_t /*modifiers*/, int16_t /*clickCount*/, void* /*clientData*/) {
    return 0;
}

HostBool TrapPageViewKeyDown(HostPageView /*view*/, uint16_t /*key*/, uint16_t /*modifiers*/,
                             void* /*clientData*/) {
    return 0;
}
