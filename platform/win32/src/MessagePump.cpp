/*
 * Runs each message past the pre-translate steps of its window and that window's parents or
 * owners, translating and dispatching it only when no step claims it.
 */
#include "win32/MessagePump.h"

#include "WindowTable.h"

#include "win32/WinKeyboard.h"

namespace win32 {

void setPreTranslateStep(HWND handle, PreTranslateStep step, void* context) {
    if (Window* window = findWindow(handle)) {
        window->preTranslate = step;
        window->preTranslateContext = step ? context : nullptr;
    }
}

bool hasPreTranslateStep(HWND handle) {
    Window* window = findWindow(handle);
    return window && window->preTranslate;
}

// The first step that returns true consumes the message, and the walk stops there.
bool preTranslateWalk(MSG& msg) {
    HWND handle = msg.hwnd;
    while (Window* window = handle ? findWindow(handle) : nullptr) {
        // Read the next window first: a step may destroy this one.
        HWND next = (window->style & WS_CHILD) ? window->parent : window->owner;
        if (window->preTranslate && window->preTranslate(window->preTranslateContext, &msg))
            return true;
        handle = next;
    }
    return false;
}

void processMessage(MSG& msg) {
    if (preTranslateWalk(msg))
        return;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}

} // namespace win32
