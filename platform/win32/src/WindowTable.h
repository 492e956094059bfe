// The window manager's table of windows: one record per live handle.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace win32 {

struct Window {
    HWND handle = nullptr;
    std::string className; // as registered
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    HWND parent = nullptr;        // child windows
    HWND owner = nullptr;         // top-level windows
    std::vector<HWND> children;   // creation order
    LONG_PTR id = 0;              // child windows: control id
    LONG_PTR userData = 0;        // GWLP_USERDATA
    std::vector<char> extraBytes; // the class's cbWndExtra
    RECT rect{};                  // relative to the parent's client area, or the screen
    bool destroying = false;
};

class WindowTable {
public:
    static WindowTable& instance();
    Window& create();
    // The live window, or null (ERROR_INVALID_WINDOW_HANDLE set) for an unknown handle.
    Window* find(HWND handle);
    void remove(HWND handle);
    std::vector<HWND> handles() const;
    HWND desktop();

private:
    std::map<HWND, std::unique_ptr<Window>> windows_;
    uintptr_t next_ = 0x10010;
    HWND desktop_ = nullptr;
};

Window* findWindow(HWND handle);
// The top-level window that contains this one (itself when top-level).
HWND topLevelOf(HWND handle);
bool isDescendant(HWND ancestor, HWND handle);

} // namespace win32
