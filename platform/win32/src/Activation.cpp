#include "Activation.h"

#include "Hooks.h"
#include "WindowTable.h"

using namespace win32;

namespace {

HWND activeWindow = nullptr;
HWND focusWindow = nullptr;

HWND activate(HWND handle) {
    HWND previous = activeWindow;
    if (handle == previous)
        return previous;
    if (handle) {
        // The CBT hooks see the activation first; a nonzero answer stops it.
        CBTACTIVATESTRUCT info{FALSE, previous};
        if (callHooks(WH_CBT, HCBT_ACTIVATE, reinterpret_cast<WPARAM>(handle),
                      reinterpret_cast<LPARAM>(&info)))
            return nullptr;
        if (!IsWindow(handle))
            return nullptr;
    }
    activeWindow = handle;
    if (previous && IsWindow(previous))
        SendMessageA(previous, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(handle));
    if (handle && activeWindow == handle)
        SendMessageA(handle, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(previous));
    return previous;
}

} // namespace

namespace win32 {

void forgetActivation(HWND destroyed, HWND owner) {
    if (focusWindow == destroyed || isDescendant(destroyed, focusWindow))
        focusWindow = nullptr;
    if (activeWindow == destroyed) {
        activeWindow = nullptr;
        if (owner && IsWindow(owner) && IsWindowEnabled(owner))
            activate(owner);
    }
}

void resetActivation() {
    activeWindow = nullptr;
    focusWindow = nullptr;
}

} // namespace win32

HWND SetActiveWindow(HWND handle) {
    if (handle && !findWindow(handle))
        return nullptr;
    return activate(handle ? topLevelOf(handle) : nullptr);
}

HWND GetActiveWindow(void) {
    return activeWindow;
}

HWND SetFocus(HWND handle) {
    if (handle && !findWindow(handle))
        return nullptr;
    if (handle && !IsWindowEnabled(handle))
        return nullptr;
    HWND previous = focusWindow;
    if (handle == previous)
        return previous;
    if (handle && topLevelOf(handle) != activeWindow)
        activate(topLevelOf(handle));
    focusWindow = handle;
    if (previous && IsWindow(previous))
        SendMessageA(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(handle), 0);
    // A kill-focus handler that moved the focus elsewhere wins (as on Windows).
    if (handle && focusWindow == handle && IsWindow(handle))
        SendMessageA(handle, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}

HWND GetFocus(void) {
    return focusWindow;
}
