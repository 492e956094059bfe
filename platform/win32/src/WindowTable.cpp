/*
 * Keeps one process-wide map from handles to owned Window records and answers geometry queries
 * over it. create mints handles from a counter, find looks them up and sets
 * ERROR_INVALID_WINDOW_HANDLE on a miss, and remove destroys the record. desktop creates a
 * 1920x1080 desktop window on first use and again if it was removed. topLevelOf and isDescendant
 * walk parent links of WS_CHILD windows. screenRectOf and clientOriginOf call each other to add up
 * the parents' client origins.
 */
#include "WindowTable.h"

namespace win32 {

WindowTable& WindowTable::instance() {
    // The table is built on the first call and shared by every caller.
    static WindowTable table;
    return table;
}

// The returned reference stays valid until remove, because the map owns the record through a
// unique_ptr. The first handle is 0x10010, the next 0x10012.
Window& WindowTable::create() {
    auto window = std::make_unique<Window>();
    // Handles step by 2 so that a handle is never mistaken for a small integer or a pointer.
    window->handle = reinterpret_cast<HWND>(next_);
    next_ += 2;
    Window& created = *window;
    windows_[created.handle] = std::move(window);
    return created;
}

Window* WindowTable::find(HWND handle) {
    auto it = windows_.find(handle);
    if (it == windows_.end()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return it->second.get();
}

void WindowTable::remove(HWND handle) {
    windows_.erase(handle);
}

std::vector<HWND> WindowTable::handles() const {
    std::vector<HWND> result;
    // Handles come out in ascending value, which is creation order while the counter only grows.
    for (const auto& [handle, window] : windows_)
        result.push_back(handle);
    return result;
}

HWND WindowTable::desktop() {
    if (!desktop_ || !windows_.count(desktop_)) {
        Window& window = create();
        window.className = "#32769";
        window.proc = DefWindowProcA;
        window.style = WS_POPUP | WS_VISIBLE;
        window.rect = {0, 0, 1920, 1080};
        desktop_ = window.handle;
    }
    return desktop_;
}

Window* findWindow(HWND handle) {
    return WindowTable::instance().find(handle);
}

HWND topLevelOf(HWND handle) {
    Window* window = findWindow(handle);
    // The walk stops at the first window that is not WS_CHILD or has no parent. If a parent is
    // missing, the result is null.
    while (window && (window->style & WS_CHILD) && window->parent) {
        handle = window->parent;
        window = findWindow(handle);
    }
    return window ? handle : nullptr;
}

bool isDescendant(HWND ancestor, HWND handle) {
    // This is a strict test: a window is not its own descendant. Owned windows are never
    // descendants, since only WS_CHILD parent links are followed.
    for (Window* window = findWindow(handle); window && (window->style & WS_CHILD);
         window = findWindow(window->parent)) {
        if (window->parent == ancestor)
            return true;
    }
    return false;
}

RECT frameOf(const Window& window) {
    // WS_CAPTION spans two style bits, and both must be set. The insets are left, top, right,
    // bottom.
    if ((window.style & WS_CAPTION) == WS_CAPTION)
        return {3, 22, 3, 3};
    return {0, 0, 0, 0};
}

POINT clientOriginOf(const Window& window) {
    RECT screen = screenRectOf(window);
    RECT frame = frameOf(window);
    // A captioned top-level window at {100,50,...} has its client origin at (103,72).
    return {screen.left + frame.left, screen.top + frame.top};
}

RECT screenRectOf(const Window& window) {
    RECT result = window.rect;
    // Children are placed in their parent's client area.
    Window* parent = (window.style & WS_CHILD) ? findWindow(window.parent) : nullptr;
    if (parent) {
        POINT origin = clientOriginOf(*parent);
        result.left += origin.x;
        result.right += origin.x;
        result.top += origin.y;
        result.bottom += origin.y;
    }
    return result;
}

} // namespace win32
