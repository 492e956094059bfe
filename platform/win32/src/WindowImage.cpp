/*
 * Renders a window and its visible descendants into one Raster. paintAll first drives UpdateWindow
 * through the window and every child, recursively, so that pending paints reach the stored
 * rasters. compose then copies each window's raster at its offset, with children drawn over their
 * parent in creation order. windowImage sizes the image to the client rectangle. saveWindowPng
 * writes that image as PNG and returns false for an invalid handle.
 */
#include "win32/WindowImage.h"

#include "WindowTable.h"

#include "win32/GdiLog.h"
#include "win32/WinGeometry.h"

namespace win32 {
namespace {

void paintAll(HWND window) {
    UpdateWindow(window);
    Window* record = findWindow(window);
    if (!record)
        return;
    // The loop runs over a copy because a paint handler may create or destroy children and so
    // change the record's list.
    std::vector<HWND> children = record->children;
    for (HWND child : children)
        paintAll(child);
}

// Copies the window's raster at origin, then its visible children, in creation order.
void compose(Raster& image, HWND window, POINT origin) {
    // A window with no stored raster leaves its area as it was, but its children are still
    // composed.
    if (const Raster* own = windowRaster(window))
        for (int y = 0; y < own->height(); ++y)
            for (int x = 0; x < own->width(); ++x)
                image.setPixel(origin.x + x, origin.y + y, own->pixel(x, y));
    Window* record = findWindow(window);
    if (!record)
        return;
    for (HWND child : record->children) {
        Window* childRecord = findWindow(child);
        if (childRecord && (childRecord->style & WS_VISIBLE))
            compose(image, child,
                    {origin.x + childRecord->rect.left, origin.y + childRecord->rect.top});
    }
}

} // namespace

Raster windowImage(HWND window) {
    if (!IsWindow(window))
        return Raster();
    paintAll(window);
    RECT client{};
    GetClientRect(window, &client);
    // The light grey fill shows wherever no raster covers the client area.
    Raster image(client.right, client.bottom, RGB(240, 240, 240));
    compose(image, window, {0, 0});
    return image;
}

bool saveWindowPng(HWND window, const std::string& path) {
    if (!IsWindow(window))
        return false;
    return windowImage(window).savePng(path);
}

} // namespace win32
