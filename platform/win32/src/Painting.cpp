// Invalid windows and WM_PAINT: an invalid visible window gets WM_PAINT when its loop has
// nothing else to do, or at once through UpdateWindow.
#include "Painting.h"
#include "WindowTable.h"

#include "win32/WinGeometry.h"

using namespace win32;

namespace win32 {

bool takePaintMessage(HWND filter, MSG* msg) {
    // Handles grow with creation, so parents come before the children they made.
    for (HWND handle : WindowTable::instance().handles()) {
        Window* window = findWindow(handle);
        if (!window || !window->invalid || !IsWindowVisible(handle))
            continue;
        if (filter && handle != filter && !isDescendant(filter, handle))
            continue;
        *msg = {handle, WM_PAINT, 0, 0, 0, {0, 0}};
        return true;
    }
    return false;
}

bool validateForPaint(HWND handle) {
    Window* window = findWindow(handle);
    if (!window)
        return false;
    bool erase = window->erase;
    window->invalid = window->erase = false;
    return erase;
}

void validateAfterPaint(HWND handle) {
    // A procedure that ignores WM_PAINT must not make the loop paint it forever.
    if (Window* window = findWindow(handle))
        window->invalid = window->erase = false;
}

} // namespace win32

BOOL InvalidateRect(HWND handle, const RECT*, BOOL erase) {
    Window* window = findWindow(handle);
    if (!window)
        return FALSE;
    window->invalid = true;
    window->erase = window->erase || erase;
    return TRUE;
}

BOOL ValidateRect(HWND handle, const RECT*) {
    return validateForPaint(handle) || IsWindow(handle) ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND handle) {
    Window* window = findWindow(handle);
    if (!window)
        return FALSE;
    if (window->invalid && IsWindowVisible(handle)) {
        SendMessageA(handle, WM_PAINT, 0, 0);
        validateAfterPaint(handle);
    }
    return TRUE;
}

BOOL GetUpdateRect(HWND handle, LPRECT rect, BOOL) {
    Window* window = findWindow(handle);
    if (!window || !window->invalid) {
        if (rect)
            *rect = {0, 0, 0, 0};
        return FALSE;
    }
    if (rect)
        GetClientRect(handle, rect);
    return TRUE;
}
