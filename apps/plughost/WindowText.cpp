/*
 * Reads a window's class name and text through the ANSI Win32 calls.
 */
#include "WindowText.h"

namespace plughost {

std::string classOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::string textOf(HWND window) {
    std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    // The buffer holds the length plus the NUL, then shrinks to the count actually copied.
    text.resize(
        static_cast<size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace plughost
