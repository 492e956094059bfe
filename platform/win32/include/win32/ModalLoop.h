// A modal loop of the user-interface thread (message box now; dialogs, colour dialogs and
// popup menus later). It pumps posted messages and due timers, then runs the operator's head
// action when that action's target is open; with nothing left to do it advances the virtual
// clock to a pending timer, or fails naming itself instead of waiting forever.
#pragma once

#include "win32/CxxApi.h"
#include "win32/WinUser.h"

#include <string>

namespace win32 {

class WIN32_CXX_API ModalLoop {
public:
    // kind names the loop in failures ("message box", "dialog"); window is its window.
    ModalLoop(std::string kind, HWND window);
    virtual ~ModalLoop();
    ModalLoop(const ModalLoop&) = delete;
    ModalLoop& operator=(const ModalLoop&) = delete;

    // Runs until end() is called; answers the result given to end().
    INT_PTR run();
    void end(INT_PTR result);
    bool ended() const { return ended_; }
    HWND window() const { return window_; }
    const std::string& kind() const { return kind_; }

    // What a person would call this loop's window, for failures and logs.
    virtual std::string describe() const;

    // The innermost running loop, or null outside modal loops.
    static ModalLoop* innermost();

protected:
    // The loop's own handling of a message after the PreTranslateMessage walk (a dialog's
    // keyboard interface); true when it took the message.
    virtual bool filter(MSG& msg);

private:
    std::string kind_;
    HWND window_;
    bool ended_ = false;
    INT_PTR result_ = 0;
    ModalLoop* outer_;
};

// Handles every posted message and due timer, then returns (never waits).
WIN32_CXX_API void pumpUntilIdle();

} // namespace win32
