#include "win32/WindowCreationHook.h"

namespace win32 {
namespace {

WindowCreationHook* innermostHook = nullptr;

} // namespace

WindowCreationHook::WindowCreationHook(std::function<void(HWND)> hook)
    : hook_(std::move(hook)), outer_(innermostHook) {
    innermostHook = this;
}

WindowCreationHook::~WindowCreationHook() {
    innermostHook = outer_;
}

void runWindowCreationHook(HWND window) {
    WindowCreationHook* hook = innermostHook;
    if (!hook || hook->used_)
        return;
    // Marked first: windows made by the hook itself or during the window's creation messages
    // are not taken again.
    hook->used_ = true;
    hook->hook_(window);
}

} // namespace win32
