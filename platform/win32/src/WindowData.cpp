// What a window holds: its data slots, text, relatives, enabled and visible states and place.
#include "WindowTable.h"

#include <algorithm>

#include <cctype>
#include <cstring>

using namespace win32;

// Fixed indexes are answered first. Any other index is a byte offset into extraBytes, and a whole
// LONG_PTR must fit there. Example: with 16 extra bytes and 8-byte LONG_PTR, index 8 reads bytes 8
// to 15 while index 9 fails. An unknown window returns 0 without an error code.
LONG_PTR GetWindowLongPtrA(HWND handle, int index) {
    Window* window = findWindow(handle);
    if (!window)
        return 0;
    switch (index) {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(window->proc);
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(window->instance);
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(window->style & WS_CHILD ? window->parent
                                                                   : window->owner);
    case GWLP_ID:
        return window->id;
    case GWL_STYLE:
        return static_cast<LONG>(window->style);
    case GWL_EXSTYLE:
        return static_cast<LONG>(window->exStyle);
    case GWLP_USERDATA:
        return window->userData;
    default:
        break;
    }
    if (index < 0 || static_cast<size_t>(index) + sizeof(LONG_PTR) > window->extraBytes.size()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    LONG_PTR value = 0;
    std::memcpy(&value, window->extraBytes.data() + index, sizeof value);
    return value;
}

// The old value is read through the getter first, so it can be returned. For a bad offset the
// getter has already set the error. For a child, GWLP_HWNDPARENT changes nothing yet still returns
// the parent. Style changes only store the bits.
LONG_PTR SetWindowLongPtrA(HWND handle, int index, LONG_PTR value) {
    Window* window = findWindow(handle);
    if (!window)
        return 0;
    LONG_PTR previous = GetWindowLongPtrA(handle, index);
    switch (index) {
    case GWLP_WNDPROC:
        window->proc = reinterpret_cast<WNDPROC>(value);
        break;
    case GWLP_HINSTANCE:
        window->instance = reinterpret_cast<HINSTANCE>(value);
        break;
    case GWLP_HWNDPARENT:
        if (!(window->style & WS_CHILD))
            window->owner = reinterpret_cast<HWND>(value);
        break;
    case GWLP_ID:
        window->id = value;
        break;
    case GWL_STYLE:
        window->style = static_cast<DWORD>(value);
        break;
    case GWL_EXSTYLE:
        window->exStyle = static_cast<DWORD>(value);
        break;
    case GWLP_USERDATA:
        window->userData = value;
        break;
    default:
        if (index < 0 ||
            static_cast<size_t>(index) + sizeof(LONG_PTR) > window->extraBytes.size()) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        std::memcpy(window->extraBytes.data() + index, &value, sizeof value);
    }
    return previous;
}

LONG GetWindowLongA(HWND window, int index) {
    return static_cast<LONG>(GetWindowLongPtrA(window, index));
}

// The LONG is widened to LONG_PTR, so an extra-bytes offset still writes and needs a full
// LONG_PTR.
LONG SetWindowLongA(HWND window, int index, LONG value) {
    return static_cast<LONG>(SetWindowLongPtrA(window, index, value));
}

// Copies at most size - 1 bytes and terminates them. Example: "Button" with size 4 gives "But" and
// returns 3.
int GetClassNameA(HWND handle, LPSTR buffer, int size) {
    Window* window = findWindow(handle);
    if (!window || !buffer || size <= 0)
        return 0;
    size_t length = std::min(window->className.size(), static_cast<size_t>(size) - 1);
    std::memcpy(buffer, window->className.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

// The text travels as a message, so the window procedure decides what is stored and what it
// returns.
BOOL SetWindowTextA(HWND window, LPCSTR text) {
    if (!findWindow(window))
        return FALSE;
    return SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowTextA(HWND window, LPSTR buffer, int size) {
    if (!findWindow(window) || !buffer || size <= 0)
        return 0;
    return static_cast<int>(SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(size),
                                         reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND window) {
    if (!findWindow(window))
        return 0;
    return static_cast<int>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0));
}

HWND GetParent(HWND handle) {
    Window* window = findWindow(handle);
    if (!window)
        return nullptr;
    // As on Windows: a child's parent, or a top-level window's owner.
    return window->style & WS_CHILD ? window->parent : window->owner;
}

// Walks up only while windows have WS_CHILD, so an owned top-level window is never the child of
// its owner.
BOOL IsChild(HWND parent, HWND child) {
    for (Window* window = findWindow(child); window && (window->style & WS_CHILD);
         window = findWindow(window->parent))
        if (window->parent == parent)
            return TRUE;
    return FALSE;
}

// Relatives follow the order of the parent's children list. GW_HWNDNEXT gives null for the last
// child or when the parent is unknown.
HWND GetWindow(HWND handle, UINT relation) {
    Window* window = findWindow(handle);
    if (!window)
        return nullptr;
    switch (relation) {
    case GW_OWNER:
        return window->style & WS_CHILD ? nullptr : window->owner;
    case GW_CHILD:
        return window->children.empty() ? nullptr : window->children.front();
    case GW_HWNDNEXT: {
        Window* parent = findWindow(window->parent);
        if (!parent)
            return nullptr;
        auto& siblings = parent->children;
        for (size_t i = 0; i + 1 < siblings.size(); ++i)
            if (siblings[i] == handle)
                return siblings[i + 1];
        return nullptr;
    }
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

HWND GetDesktopWindow(void) {
    return WindowTable::instance().desktop();
}

// The class name is compared by ASCII case folding and the title exactly; a null argument matches
// any. The desktop, child windows and windows being destroyed are skipped, and the first match in
// handle order wins.
HWND FindWindowA(LPCSTR className, LPCSTR windowName) {
    const auto sameClass = [](const std::string& name, LPCSTR wanted) {
        const size_t length = std::strlen(wanted);
        return name.size() == length &&
               std::equal(name.begin(), name.end(), wanted, [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    const HWND desktop = WindowTable::instance().desktop();
    for (HWND handle : WindowTable::instance().handles()) {
        const Window* window = findWindow(handle);
        if (!window || handle == desktop || (window->style & WS_CHILD) || window->destroying)
            continue;
        if (className && !sameClass(window->className, className))
            continue;
        if (windowName && window->text != windowName)
            continue;
        return handle;
    }
    return nullptr;
}

// Only direct children are searched, and the first with the id wins.
HWND GetDlgItem(HWND dialog, int id) {
    Window* window = findWindow(dialog);
    if (!window)
        return nullptr;
    for (HWND child : window->children) {
        Window* control = findWindow(child);
        if (control && control->id == id)
            return child;
    }
    SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
    return nullptr;
}

int GetDlgCtrlID(HWND handle) {
    Window* window = findWindow(handle);
    // A top-level window reports 0 whatever its id.
    return window && (window->style & WS_CHILD) ? static_cast<int>(window->id) : 0;
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    HWND control = GetDlgItem(dialog, id);
    return control ? SetWindowTextA(control, text) : FALSE;
}

// When the control is missing, the buffer is still emptied when it has room.
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size) {
    HWND control = GetDlgItem(dialog, id);
    if (!control) {
        if (buffer && size > 0)
            buffer[0] = '\0';
        return 0;
    }
    return static_cast<UINT>(GetWindowTextA(control, buffer, size));
}

// Returns whether the window was disabled before. When nothing changes it returns at once, with no
// WM_ENABLE: enabling an enabled window gives 0 == !TRUE. When disabling, the focus is cleared
// before WM_ENABLE goes out.
BOOL EnableWindow(HWND handle, BOOL enable) {
    Window* window = findWindow(handle);
    if (!window)
        return FALSE;
    BOOL wasDisabled = (window->style & WS_DISABLED) ? TRUE : FALSE;
    if (wasDisabled == !enable)
        return wasDisabled;
    if (enable) {
        window->style &= ~WS_DISABLED;
    } else {
        window->style |= WS_DISABLED;
        // A disabled window loses the keyboard focus.
        HWND focus = GetFocus();
        if (focus == handle || isDescendant(handle, focus))
            SetFocus(nullptr);
    }
    SendMessageA(handle, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND handle) {
    Window* window = findWindow(handle);
    return window && !(window->style & WS_DISABLED) ? TRUE : FALSE;
}

// Every command except SW_HIDE shows. WM_SHOWWINDOW is sent before the style changes, and the
// window is looked up again since the handler may destroy it. On hiding, the focus goes to a
// child's parent unless that is the desktop; otherwise it is cleared. Returns the previous
// visibility.
BOOL ShowWindow(HWND handle, int command) {
    Window* window = findWindow(handle);
    if (!window)
        return FALSE;
    BOOL wasVisible = (window->style & WS_VISIBLE) ? TRUE : FALSE;
    BOOL show = command == SW_HIDE ? FALSE : TRUE;
    if (wasVisible != show) {
        SendMessageA(handle, WM_SHOWWINDOW, show, 0);
        if ((window = findWindow(handle))) {
            window->style = show ? window->style | WS_VISIBLE : window->style & ~WS_VISIBLE;
            window->invalid = window->erase = true;
        }
        // Hiding the focus window, or an ancestor of it, gives the focus to its parent.
        HWND focus = GetFocus();
        if (!show && window && (focus == handle || isDescendant(handle, focus)))
            SetFocus((window->style & WS_CHILD) && window->parent != GetDesktopWindow()
                         ? window->parent
                         : nullptr);
    }
    return wasVisible;
}

// The window and each ancestor up to the first top-level one must be WS_VISIBLE. Reaching an
// unknown parent counts as not visible.
BOOL IsWindowVisible(HWND handle) {
    for (Window* window = findWindow(handle); window; window = findWindow(window->parent)) {
        if (!(window->style & WS_VISIBLE))
            return FALSE;
        if (!(window->style & WS_CHILD))
            return TRUE;
    }
    return FALSE;
}

BOOL GetWindowRect(HWND handle, LPRECT rect) {
    Window* window = findWindow(handle);
    if (!window || !rect)
        return FALSE;
    *rect = screenRectOf(*window);
    return TRUE;
}

// The client size is the window size less the frame on each side, clamped at zero, with its origin
// at 0,0. Example: a 200 by 100 window with a 1-pixel frame gives 198 by 98.
BOOL GetClientRect(HWND handle, LPRECT rect) {
    Window* window = findWindow(handle);
    if (!window || !rect)
        return FALSE;
    RECT frame = frameOf(*window);
    *rect = {0, 0, std::max(0, window->rect.right - window->rect.left - frame.left - frame.right),
             std::max(0, window->rect.bottom - window->rect.top - frame.top - frame.bottom)};
    return TRUE;
}
