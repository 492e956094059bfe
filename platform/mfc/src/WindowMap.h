// The permanent objects of this module's windows and the procedures they replaced.
#pragma once

#include "mfc/CWnd.h"

namespace mfc {

struct Binding {
    CWnd* object = nullptr;
    WNDPROC previous = nullptr;
};

Binding* findBinding(HWND window);
void bind(HWND window, CWnd* object, WNDPROC previous);
void unbind(HWND window);
LRESULT windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace mfc
