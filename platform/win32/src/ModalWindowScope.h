// The window of a modal loop (message box, colour dialog) and its owner: the owner is disabled
// for the run, then enabled again and the window destroyed on every way out.
#pragma once

#include <windows.h>

namespace win32 {

class ModalWindowScope {
public:
    ModalWindowScope(HWND window, HWND owner) : window_(window), owner_(owner) {
        ownerWasEnabled_ = owner_ && IsWindowEnabled(owner_);
        if (ownerWasEnabled_)
            EnableWindow(owner_, FALSE);
    }
    ~ModalWindowScope() {
        if (ownerWasEnabled_ && IsWindow(owner_))
            EnableWindow(owner_, TRUE);
        if (IsWindow(window_))
            DestroyWindow(window_);
    }
    ModalWindowScope(const ModalWindowScope&) = delete;
    ModalWindowScope& operator=(const ModalWindowScope&) = delete;

private:
    HWND window_;
    HWND owner_;
    bool ownerWasEnabled_ = false;
};

} // namespace win32
