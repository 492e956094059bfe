// Moving and resizing windows, coordinate conversions, hit testing and the cursor position.
#include "WindowTable.h"

#include "win32/WinControls.h"
#include "win32/WinGeometry.h"

#include <algorithm>

using namespace win32;

namespace {

// Changed only by SetCursorPos; nothing here tracks real mouse movement.
POINT cursorPosition{0, 0};
// Can hold a handle whose window is gone, until GetCapture clears it.
HWND captureWindow = nullptr;

// Half-open: the right and bottom edges lie outside.
bool contains(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
           point.y < rect.bottom;
}

// The deepest visible child under a screen point; children that let the mouse through (a
// static without SS_NOTIFY, a group box) are skipped.
HWND deepestChildAt(HWND parent, POINT screen) {
    Window* window = findWindow(parent);
    if (!window)
        return nullptr;
    // Children are walked from last to first, so where siblings overlap the one added last is hit.
    for (auto it = window->children.rbegin(); it != window->children.rend(); ++it) {
        Window* child = findWindow(*it);
        if (!child || !(child->style & WS_VISIBLE) || !contains(screenRectOf(*child), screen))
            continue;
        // The child itself answers WM_NCHITTEST. HTTRANSPARENT passes the point on to siblings
        // behind it.
        if (SendMessageA(*it, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) == HTTRANSPARENT)
            continue;
        HWND deeper = deepestChildAt(*it, screen);
        // A child that is hit but has no hit child of its own is the answer itself.
        return deeper ? deeper : *it;
    }
    return nullptr;
}

} // namespace

// The insert-after argument is ignored, so Z-order never changes.
BOOL SetWindowPos(HWND handle, HWND, int x, int y, int width, int height, UINT flags) {
    Window* window = findWindow(handle);
    if (!window)
        return FALSE;
    RECT old = window->rect;
    RECT wanted = old;
    if (!(flags & SWP_NOMOVE))
        wanted = {x, y, x + (old.right - old.left), y + (old.bottom - old.top)};
    if (!(flags & SWP_NOSIZE)) {
        // Negative sizes are clamped to zero.
        wanted.right = wanted.left + std::max(0, width);
        wanted.bottom = wanted.top + std::max(0, height);
    }
    WINDOWPOS pos{handle,
                  nullptr,
                  wanted.left,
                  wanted.top,
                  wanted.right - wanted.left,
                  wanted.bottom - wanted.top,
                  flags};
    // The handler may rewrite pos; the new rectangle is taken from pos afterwards.
    SendMessageA(handle, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    // A handler may destroy the window, so the pointer is looked up again before use.
    if (!(window = findWindow(handle)))
        return FALSE;
    window->rect = {pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy};
    bool moved = window->rect.left != old.left || window->rect.top != old.top;
    bool resized = (window->rect.right - window->rect.left) != (old.right - old.left) ||
                   (window->rect.bottom - window->rect.top) != (old.bottom - old.top);
    if (resized || moved)
        window->invalid = window->erase = true;
    SendMessageA(handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    // Each later message checks the window again, in case an earlier handler destroyed it.
    if (moved && findWindow(handle))
        SendMessageA(handle, WM_MOVE, 0, MAKELPARAM(pos.x, pos.y));
    if (resized && findWindow(handle)) {
        RECT client;
        GetClientRect(handle, &client);
        // WM_SIZE carries the client size from GetClientRect, not the window's outer size.
        SendMessageA(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    }
    // If both show and hide flags are set, show wins.
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(handle, SW_SHOW);
    else if (flags & SWP_HIDEWINDOW)
        ShowWindow(handle, SW_HIDE);
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL) {
    // The repaint argument is ignored; the window is always invalidated on a change.
    return SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER);
}

BOOL ClientToScreen(HWND handle, LPPOINT point) {
    Window* window = findWindow(handle);
    if (!window || !point)
        return FALSE;
    // The client origin in screen coordinates is added; ScreenToClient below subtracts it, so the
    // two undo each other.
    POINT origin = clientOriginOf(*window);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND handle, LPPOINT point) {
    Window* window = findWindow(handle);
    if (!window || !point)
        return FALSE;
    POINT origin = clientOriginOf(*window);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

HWND WindowFromPoint(POINT point) {
    // Top-level windows made last are in front.
    std::vector<HWND> handles = WindowTable::instance().handles();
    for (auto it = handles.rbegin(); it != handles.rend(); ++it) {
        Window* window = findWindow(*it);
        // Child, hidden and desktop windows are skipped; a point over no window gives the desktop.
        if (!window || (window->style & WS_CHILD) || !(window->style & WS_VISIBLE) ||
            *it == GetDesktopWindow() || !contains(screenRectOf(*window), point))
            continue;
        HWND child = deepestChildAt(*it, point);
        return child ? child : *it;
    }
    return GetDesktopWindow();
}

HWND ChildWindowFromPoint(HWND parent, POINT point) {
    // An unknown parent gives null. The point is moved to screen coordinates because
    // deepestChildAt tests screen rectangles.
    if (!ClientToScreen(parent, &point))
        return nullptr;
    HWND child = deepestChildAt(parent, point);
    // With no child under the point, the parent itself is returned.
    return child ? child : parent;
}

BOOL GetCursorPos(LPPOINT point) {
    if (!point)
        return FALSE;
    *point = cursorPosition;
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    cursorPosition = {x, y};
    return TRUE;
}

HWND SetCapture(HWND window) {
    HWND previous = captureWindow;
    // Any handle is stored without checking it names a window.
    captureWindow = window;
    return previous;
}

BOOL ReleaseCapture(void) {
    captureWindow = nullptr;
    return TRUE;
}

HWND GetCapture(void) {
    // Capture held by a destroyed window is dropped here, so callers never see a dead handle.
    if (captureWindow && !IsWindow(captureWindow))
        captureWindow = nullptr;
    return captureWindow;
}

BOOL PtInRect(const RECT* rect, POINT point) {
    // A null rectangle gives FALSE; points on the right or bottom edge are outside.
    return rect && contains(*rect, point) ? TRUE : FALSE;
}

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom) {
    if (!rect)
        return FALSE;
    *rect = {left, top, right, bottom};
    return TRUE;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy) {
    if (!rect)
        return FALSE;
    *rect = {rect->left + dx, rect->top + dy, rect->right + dx, rect->bottom + dy};
    return TRUE;
}

BOOL InflateRect(LPRECT rect, int dx, int dy) {
    if (!rect)
        return FALSE;
    *rect = {rect->left - dx, rect->top - dy, rect->right + dx, rect->bottom + dy};
    return TRUE;
}
