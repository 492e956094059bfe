/*
 * Helpers shared by the control procedures. Each one looks up the control's Window record with
 * findWindow, then either sends a message to the parent or reads the record's style. A
 * notification does nothing when the control has no record or no parent, so a control can notify
 * without first checking that it is attached.
 */
#include "ControlSupport.h"

#include <algorithm>
#include <cstring>

namespace win32 {

void notifyCommand(HWND control, WORD code) {
    Window* window = findWindow(control);
    if (!window || !window->parent)
        return;
    SendMessageA(window->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(window->id), code),
                 reinterpret_cast<LPARAM>(control));
}

LRESULT notifyParent(HWND control, UINT code, NMHDR* header) {
    Window* window = findWindow(control);
    if (!window || !window->parent)
        return 0;
    header->hwndFrom = control;
    header->idFrom = static_cast<UINT_PTR>(window->id);
    header->code = code;
    return SendMessageA(window->parent, WM_NOTIFY, static_cast<WPARAM>(window->id),
                        reinterpret_cast<LPARAM>(header));
}

LRESULT copyTextOut(const std::string& text, WPARAM size, LPARAM buffer) {
    auto* out = reinterpret_cast<char*>(buffer);
    if (!out || size == 0)
        return 0;
    // The size counts the terminator. With size 5 and text "hello", 4 bytes are copied, a zero is
    // written after them, and 4 is answered.
    size_t length = std::min(text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
    return static_cast<LRESULT>(length);
}

std::string textArgument(LPARAM text) {
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

bool hasStyle(HWND control, DWORD style) {
    Window* window = findWindow(control);
    return window && (window->style & style) == style;
}

POINT pointOf(LPARAM lParam) {
    // Casting each word through short keeps negative coordinates: a low word of 0xFFFF gives x =
    // -1.
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

int rowHeightFor(HIMAGELIST images) {
    int width = 0, height = 0;
    if (images)
        ImageList_GetIconSize(images, &width, &height);
    return std::max(16, height);
}

bool takeFocusForClick(HWND control) {
    if (GetFocus() != control)
        SetFocus(control);
    return IsWindow(control) && GetFocus() == control;
}

} // namespace win32
