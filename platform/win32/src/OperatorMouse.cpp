/*
 * Posts synthetic mouse input by moving the cursor to the point and sending button messages to the
 * window under it. That window is used only when it is the target, lies inside the target, or
 * contains it; otherwise the target gets the messages.
 */
#include "TargetedAction.h"

#include "win32/WinControls.h"
#include "win32/WinGeometry.h"
#include "win32/WinKeyboard.h"

namespace win32 {

void post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PostMessageA(window, message, wParam, lParam);
}

void postMouseAt(HWND target, POINT client, UINT down, UINT up, WPARAM keys, bool twice) {
    POINT screen = client;
    ClientToScreen(target, &screen);
    SetCursorPos(screen.x, screen.y);
    HWND hit = WindowFromPoint(screen);
    if (!hit || (hit != target && !isDescendant(target, hit) && !isDescendant(hit, target)))
        hit = target;
    POINT at = screen;
    ScreenToClient(hit, &at);
    LPARAM where = MAKELPARAM(at.x, at.y);
    WPARAM held = keys | (down == WM_RBUTTONDOWN ? 0x0002 : MK_LBUTTON);
    post(hit, down, held, where);
    post(hit, up, keys, where);
    if (twice) {
        // A second pair makes a double click. The left button uses WM_LBUTTONDBLCLK, while the
        // right button repeats WM_RBUTTONDOWN.
        post(hit, down == WM_RBUTTONDOWN ? down : WM_LBUTTONDBLCLK, held, where);
        post(hit, up, keys, where);
    }
}

} // namespace win32
