/*
 * Loads the tool cursors once: two from the plug-in module's resources and the host's standard
 * cursor for the rectangle tool. They are later shown by resource id, and the resize cursors are
 * picked by handle number.
 */
#include "TrapCursors.h"

#include "PluginStartup.h"

#include <windows.h>

namespace {
HCURSOR g_hPointerEmptyCursor = nullptr;
HCURSOR g_hPointerZoneCursor = nullptr;
HostCursor g_RectZoneToolCursor = nullptr;
} // namespace

void LoadTrapCursors() {
    // LoadCursorA answers null on failure, and SetTrapCursor then leaves the cursor unchanged.
    g_hPointerEmptyCursor = LoadCursorA(gPluginInstance, MAKEINTRESOURCEA(IDC_POINTER_EMPTY));
    g_hPointerZoneCursor = LoadCursorA(gPluginInstance, MAKEINTRESOURCEA(IDC_POINTER_ZONE));
    g_RectZoneToolCursor = HostAcroViewGetStandardCursor(CursorRectZoneTool);
}

void SetTrapCursor(uint16_t resourceId) {
    HCURSOR cursor = nullptr;
    // Any resource id other than the two known ones also leaves the cursor as it is.
    if (resourceId == IDC_POINTER_EMPTY)
        cursor = g_hPointerEmptyCursor;
    else if (resourceId == IDC_POINTER_ZONE)
        cursor = g_hPointerZoneCursor;
    if (cursor != nullptr)
        HostAcroViewSetCursor(reinterpret_cast<HostCursor>(cursor));
}

void SetRectZoneToolCursor() {
    HostAcroViewSetCursor(g_RectZoneToolCursor);
}

void SetStandardCursor(int32_t id) {
    HostAcroViewSetCursor(HostAcroViewGetStandardCursor(id));
}

void SetZoneHandleCursor(int16_t handle) {
    if (handle == 1 || handle == 3)
        SetStandardCursor(CursorResizeHandles13);
    else if (handle == 2 || handle == 4)
        SetStandardCursor(CursorResizeHandles24);
}
