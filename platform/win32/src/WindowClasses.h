// Registered window classes, matched by name ignoring case, and the system classes that the
// window manager provides itself (dialog, button, static; controls extend them).
#pragma once

#include <windows.h>

#include <string>

namespace win32 {

struct WindowClass {
    std::string name;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    int windowExtraBytes = 0;
    HCURSOR cursor = nullptr;
    bool system = false;
};

const WindowClass* findWindowClass(const char* name);
// Adds or replaces a class that every module sees (a control's procedure).
void registerSystemClass(const std::string& name, WNDPROC proc, int windowExtraBytes = 0);
void resetWindowClasses();

} // namespace win32
