/*
 * Sets the view's cursor from a plug-in cursor resource, from a standard host cursor, or from the
 * number of the zone handle under the pointer.
 */
#include "TrapCursors.h"

#include "PluginStartup.h"

#include <windows.h>

void SetTrapCursor(uint16_t resourceId) {
    // Loading a cursor again answers the handle loaded the first time.
    HCURSOR cursor = LoadCursorA(gPluginInstance, MAKEINTRESOURCEA(resourceId));
    HostAcroViewSetCursor(reinterpret_cast<HostCursor>(cursor));
}

void SetStandardCursor(int32_t id) {
    HostAcroViewSetCursor(HostAcroViewGetStandardCursor(id));
}

void SetZoneHandleCursor(int16_t handle) {
    // Handles 1 and 3 share one resize cursor, and 2 and 4 share the other; any other value leaves
    // the cursor as it is.
    if (handle == 1 || handle == 3)
        SetStandardCursor(CursorResizeHandles13);
    else if (handle == 2 || handle == 4)
        SetStandardCursor(CursorResizeHandles24);
}
