/*
 * Loads bitmaps and the two tool cursors by resource id, trying the plug-in's own module first and
 * the MFC resource module second. Cursors are cached in two file-scope handles, filled either
 * eagerly by LoadScreenToolCursors or on demand by ScreenToolCursor.
 */
#include "ScreenResources.h"

#include "PluginStartup.h"

namespace {

HCURSOR g_hPointerCursor = nullptr;
HCURSOR g_hRectCursor = nullptr;

template <class Load> auto FromPluginModules(Load load) {
    auto found = load(gPluginInstance);
    return found != nullptr ? found : load(AfxGetResourceHandle());
}

HCURSOR LoadScreenCursor(UINT id) {
    return FromPluginModules(
        [id](HINSTANCE module) { return LoadCursorA(module, MAKEINTRESOURCEA(id)); });
}

} // namespace

HBITMAP LoadScreenBitmap(UINT id) {
    return FromPluginModules(
        [id](HINSTANCE module) { return LoadBitmapA(module, MAKEINTRESOURCEA(id)); });
}

void LoadScreenToolCursors() {
    g_hPointerCursor = LoadScreenCursor(IDC_SCREEN_POINTER);
    g_hRectCursor = LoadScreenCursor(IDC_SCREEN_RECT);
}

HCURSOR ScreenToolCursor(UINT id) {
    // Any id other than the pointer's selects the rectangle slot, so an unknown id loads into, and
    // is returned from, that slot.
    HCURSOR& cursor = id == IDC_SCREEN_POINTER ? g_hPointerCursor : g_hRectCursor;
    if (cursor == nullptr)
        cursor = LoadScreenCursor(id);
    return cursor;
}
