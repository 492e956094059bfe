// What every control procedure needs: its data record, notifications to its parent and the
// text messages answered from a string.
#pragma once

#include "WindowTable.h"

#include "win32/WinControls.h"
#include "win32/WinImageList.h"

#include <memory>
#include <string>

namespace win32 {

// The control's data, made on first use.
template <class T> T& dataOf(HWND handle) {
    Window* window = findWindow(handle);
    if (auto* existing = dynamic_cast<T*>(window->control.get()))
        return *existing;
    window->control = std::make_unique<T>();
    return static_cast<T&>(*window->control);
}

// WM_COMMAND(MAKEWPARAM(id, code), control) to the control's parent.
void notifyCommand(HWND control, WORD code);
// WM_NOTIFY to the parent with the header filled in; answers the parent's result.
LRESULT notifyParent(HWND control, UINT code, NMHDR* header);
// WM_GETTEXT answered from text: at most size - 1 bytes, always terminated.
LRESULT copyTextOut(const std::string& text, WPARAM size, LPARAM buffer);
std::string textArgument(LPARAM text);
bool hasStyle(HWND control, DWORD style);
// The client point of a mouse message's lParam (signed: a point left of or above the window).
POINT pointOf(LPARAM lParam);
// How high a row of a list or a tree is: its image list's icons, at least 16 pixels.
int rowHeightFor(HIMAGELIST images);
// Whether the click of a mouse-down should go on: the control took the focus and kept it.
bool takeFocusForClick(HWND control);

} // namespace win32
