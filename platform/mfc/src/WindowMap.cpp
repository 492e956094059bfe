/*
 * Keeps the map from window handle to bound CWnd and the procedure it replaced, and registers each
 * bound object's PreTranslateMessage with the message pump. windowProc dispatches to the object,
 * keeping the message on messageStack for Default, and on WM_NCDESTROY releases the window.
 */
#include "WindowMap.h"

#include "win32/MessagePump.h"

#include <map>
#include <vector>

namespace mfc {
namespace {

std::map<HWND, Binding>& bindings() {
    static std::map<HWND, Binding> map;
    return map;
}

BOOL preTranslateStep(void* context, MSG* msg) {
    return static_cast<CWnd*>(context)->PreTranslateMessage(msg);
}

} // namespace

// The message being handled, innermost last, for Default().
std::vector<MSG>& messageStack() {
    static std::vector<MSG> stack;
    return stack;
}

Binding* findBinding(HWND window) {
    auto it = bindings().find(window);
    // The pointer stays valid until that window is unbound, since map entries do not move.
    return it == bindings().end() ? nullptr : &it->second;
}

void bind(HWND window, CWnd* object, WNDPROC previous) {
    // Binding an already bound window replaces its entry.
    bindings()[window] = {object, previous};
    win32::setPreTranslateStep(window, preTranslateStep, object);
}

void unbind(HWND window) {
    bindings().erase(window);
    win32::setPreTranslateStep(window, nullptr, nullptr);
}

LRESULT windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Binding* binding = findBinding(window);
    if (!binding)
        return DefWindowProcA(window, message, wParam, lParam);
    WNDPROC previous = binding->previous;
    CWnd* object = binding->object;
    messageStack().push_back({window, message, wParam, lParam, 0, {0, 0}});
    LRESULT result = 0;
    try {
        result = object->WindowProc(message, wParam, lParam);
    } catch (...) {
        // Popped on the throw path too, so Default never sees a stale message.
        messageStack().pop_back();
        throw;
    }
    messageStack().pop_back();
    // The binding is rechecked below because a handler may have detached or rebound the window.
    if (message == WM_NCDESTROY) {
        // The window is gone: the object lets go of it, then may delete itself; it is not
        // touched after that.
        if (Binding* still = findBinding(window); still && still->object == object) {
            unbind(window);
            object->m_hWnd = nullptr;
            object->PostNcDestroy();
        }
    }
    (void)previous;
    return result;
}

} // namespace mfc
