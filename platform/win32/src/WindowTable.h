// The window manager's table of windows: one record per live handle.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace win32 {

struct Window;
Window* findWindow(HWND handle);

// What a control or dialog keeps beyond the window record (items, selection, check state).
struct ControlData {
    virtual ~ControlData() = default;
};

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
    HICON icons[2] = {};          // WM_SETICON: ICON_SMALL, ICON_BIG
    bool destroying = false;
    bool invalid = false; // needs WM_PAINT
    bool erase = false;   // WM_ERASEBKGND asked by the invalidation
    std::unique_ptr<ControlData> control;
    BOOL(*preTranslate)
    (void* context, MSG* msg) = nullptr; // the window's PreTranslateMessage, if any
    void* preTranslateContext = nullptr;
};

// The control data of a window when it is of kind T, else null.
template <class T> T* controlOf(HWND handle) {
    Window* window = findWindow(handle);
    return window ? dynamic_cast<T*>(window->control.get()) : nullptr;
}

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

// The top-level window that contains this one (itself when top-level).
HWND topLevelOf(HWND handle);
bool isDescendant(HWND ancestor, HWND handle);
// The insets of the non-client frame: a captioned window has a 3-px frame and a 19-px caption.
RECT frameOf(const Window& window);
// The window's rectangle in screen coordinates, and where its client area starts on screen.
RECT screenRectOf(const Window& window);
POINT clientOriginOf(const Window& window);

} // namespace win32
