// Arguments of GDI calls written as the call reads, for the journal.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

namespace win32 {

// Only the low three bytes are written, so CLR_INVALID reads as RGB(255, 255, 255).
inline std::string formatColor(COLORREF color) {
    return "RGB(" + std::to_string(GetRValue(color)) + ", " + std::to_string(GetGValue(color)) +
           ", " + std::to_string(GetBValue(color)) + ")";
}

inline std::string formatHandle(const void* handle) {
    char text[32];
    // The form %p produces is defined by the C runtime, so handle text in the journal differs
    // between runtimes.
    std::snprintf(text, sizeof text, "%p", handle);
    return text;
}

inline std::string formatRect(const RECT& r) {
    return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + "}";
}

// Parts are joined with ", ", with no separator before the first; an empty part still takes its
// place between separators.
inline std::string joinArguments(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

} // namespace win32
