// Creating and destroying windows, and the default window procedure.
#include "Activation.h"
#include "ControlDrawing.h"
#include "GdiObjects.h"
#include "Timers.h"
#include "UnhandledMessages.h"
#include "WindowClasses.h"
#include "WindowCreation.h"
#include "WindowTable.h"

#include "win32/WindowCreationHook.h"

#include "win32/WinDialogs.h"
#include "win32/WinGdi.h"
#include "win32/WinGeometry.h"

#include <algorithm>
#include <cstring>

using namespace win32;

namespace {

// This is the int form of the use-default sentinel. orZero maps it to 0, so a window asked to use
// defaults gets position 0 and size 0.
constexpr int useDefault = static_cast<int>(0x80000000);

int orZero(int value) {
    return value == useDefault ? 0 : value;
}

// Removes every entry of the handle from the parent's list. It does nothing when the parent record
// is gone.
void unlinkFromParent(Window& window) {
    if (Window* parent = findWindow(window.parent)) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), window.handle),
                       siblings.end());
    }
}

// WM_DESTROY goes top-down: the parent first, then each child. The record is looked up again after
// the send because the handler may already have removed it, and the children are copied because
// handlers may change the list.
void sendDestroy(HWND handle) {
    Window* window = findWindow(handle);
    if (!window)
        return;
    // From its WM_DESTROY on, a window is on its way out: it takes no new pixels.
    window->destroying = true;
    SendMessageA(handle, WM_DESTROY, 0, 0);
    window = findWindow(handle);
    if (!window)
        return;
    std::vector<HWND> children = window->children;
    for (HWND child : children)
        sendDestroy(child);
}

// WM_NCDESTROY goes bottom-up: children first, then the window's own timers are dropped before its
// message. The record is unlinked and removed only if the handler left it in place, but the raster
// and colours are forgotten either way.
void sendNcDestroy(HWND handle) {
    Window* window = findWindow(handle);
    if (!window)
        return;
    std::vector<HWND> children = window->children;
    for (HWND child : children)
        sendNcDestroy(child);
    removeTimersOf(handle);
    SendMessageA(handle, WM_NCDESTROY, 0, 0);
    if ((window = findWindow(handle))) {
        unlinkFromParent(*window);
        WindowTable::instance().remove(handle);
    }
    // What was kept for the window's looks goes with it.
    forgetWindowRaster(handle);
    forgetControlColours(handle);
}

} // namespace

namespace win32 {

// Checks run in order: class, then parent, then WS_CHILD. An unknown class sets
// ERROR_CANNOT_FIND_WND_CLASS. An unknown parent returns null with the error left by findWindow. A
// child without a parent sets ERROR_INVALID_PARAMETER.
HWND createWindow(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                  int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param,
                  const std::function<void(Window&)>& prepare) {
    const WindowClass* windowClass = findWindowClass(className);
    if (!windowClass) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    if (parent && !findWindow(parent))
        return nullptr;
    if ((style & WS_CHILD) && !parent) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Window& window = WindowTable::instance().create();
    HWND handle = window.handle;
    window.className = windowClass->name;
    window.proc = windowClass->proc;
    window.instance = instance;
    window.style = style;
    window.exStyle = exStyle;
    // A negative class extra-byte count gives an empty buffer.
    window.extraBytes.assign(static_cast<size_t>(std::max(windowClass->windowExtraBytes, 0)), 0);
    // For x=10, y=20, width=100, height=50 the rect is {10,20,110,70}. A use-default width makes
    // right equal left.
    window.rect = {orZero(x), orZero(y), orZero(x) + orZero(width), orZero(y) + orZero(height)};
    if (style & WS_CHILD) {
        window.parent = parent;
        window.id = reinterpret_cast<LONG_PTR>(menu);
        // Safe to dereference, since the parent was found above.
        findWindow(parent)->children.push_back(handle);
    } else if (parent) {
        // The owner of a top-level window is always top-level.
        window.owner = topLevelOf(parent);
    }
    // A new window starts out needing a full paint with erase.
    window.invalid = window.erase = true;
    // prepare runs before any message is sent, so the window procedure already sees what it
    // attached.
    if (prepare)
        prepare(window);
    runWindowCreationHook(handle);
    // The creation hook may have destroyed the window.
    if (!findWindow(handle))
        return nullptr;

    // Field order follows CREATESTRUCTA: create params, instance, menu, parent, cy, cx, y, x,
    // style, name, class, ex-style. Use-default values are passed as 0.
    CREATESTRUCTA create{param,      instance,       menu,
                         parent,     orZero(height), orZero(width),
                         orZero(y),  orZero(x),      static_cast<LONG>(style),
                         windowName, className,      exStyle};
    LPARAM createParam = reinterpret_cast<LPARAM>(&create);
    // WM_CREATE is sent only if WM_NCCREATE returned nonzero. Either failure destroys the
    // half-made window, so it still gets WM_DESTROY and WM_NCDESTROY and leaves the table.
    if (!SendMessageA(handle, WM_NCCREATE, 0, createParam) ||
        SendMessageA(handle, WM_CREATE, 0, createParam) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    if (findWindow(handle)) {
        RECT client;
        GetClientRect(handle, &client);
        SendMessageA(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    }
    // The WM_SIZE handler may have destroyed the window, which makes creation report null.
    return findWindow(handle) ? handle : nullptr;
}

} // namespace win32

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
    return createWindow(exStyle, className, windowName, style, x, y, width, height, parent, menu,
                        instance, param, nullptr);
}

// The desktop can never be destroyed. A second call while the window is being destroyed answers
// TRUE at once, which also stops ownership loops.
BOOL DestroyWindow(HWND handle) {
    Window* window = findWindow(handle);
    if (!window || handle == WindowTable::instance().desktop())
        return FALSE;
    if (window->destroying)
        return TRUE;
    window->destroying = true;
    // The owner is saved now because the record may be gone by the time forgetActivation runs.
    HWND owner = window->owner;
    // Owned top-level windows go first, as on Windows.
    for (HWND other : WindowTable::instance().handles()) {
        Window* owned = findWindow(other);
        if (owned && owned->owner == handle)
            DestroyWindow(other);
    }
    // The focus leaves a destroyed child for its parent, with the usual notifications.
    HWND focus = GetFocus();
    if ((window = findWindow(handle)) && (window->style & WS_CHILD) &&
        (focus == handle || isDescendant(handle, focus)))
        SetFocus(window->parent == GetDesktopWindow() ? nullptr : window->parent);
    if ((window = findWindow(handle)))
        window->style &= ~WS_VISIBLE;
    forgetActivation(handle, owner);
    sendDestroy(handle);
    // The result is TRUE even if a handler removed the record early.
    sendNcDestroy(handle);
    return TRUE;
}

BOOL IsWindow(HWND handle) {
    // A null handle is answered without a lookup, so no last error is set.
    return handle && findWindow(handle) != nullptr;
}

LRESULT CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null procedure yields 0.
    return proc ? proc(window, message, wParam, lParam) : 0;
}

LRESULT DefWindowProcA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = findWindow(handle);
    if (!window)
        return 0;
    noteIfOwnMessage(*window, message);
    switch (message) {
    case WM_NCCREATE: {
        auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        // An integer-resource name is not a string and is not copied.
        if (create && create->lpszName && !IS_INTRESOURCE(create->lpszName))
            window->text = create->lpszName;
        return TRUE;
    }
    case WM_SETTEXT:
        window->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        return TRUE;
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam == 0)
            return 0;
        // At most wParam-1 characters are copied and the buffer is always terminated. For text
        // "Hello" and wParam 4 it copies "Hel" and returns 3.
        size_t length = std::min(window->text.size(), static_cast<size_t>(wParam) - 1);
        std::memcpy(buffer, window->text.data(), length);
        buffer[length] = '\0';
        return static_cast<LRESULT>(length);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(window->text.size());
    case WM_SETICON: {
        // The window keeps the icon of each size; the answer is the one it replaces.
        if (wParam > ICON_BIG)
            return 0;
        HICON previous = window->icons[wParam];
        window->icons[wParam] = reinterpret_cast<HICON>(lParam);
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_GETICON:
        return wParam <= ICON_BIG ? reinterpret_cast<LRESULT>(window->icons[wParam]) : 0;
    case WM_CLOSE:
        DestroyWindow(handle);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(handle, &paint);
        EndPaint(handle, &paint);
        return 0;
    }
    case WM_SYSCOMMAND:
        // The low four bits of a system command are masked off before comparing with SC_CLOSE.
        if ((wParam & 0xFFF0) == SC_CLOSE)
            SendMessageA(handle, WM_CLOSE, 0, 0);
        return 0;
    case WM_NCHITTEST:
        // Every point counts as client area.
        return HTCLIENT;
    case WM_SETCURSOR:
        // A child offers the cursor to its parent first; TRUE from anyone ends it.
        if ((window->style & WS_CHILD) && window->parent &&
            SendMessageA(window->parent, WM_SETCURSOR, wParam, lParam))
            return TRUE;
        return FALSE;
    default:
        return 0;
    }
}
