// Sent and posted messages of the user-interface thread. Posted messages come first, then
// due timers (as Windows orders them).
#include "ClockWork.h"
#include "Keyboard.h"
#include "Painting.h"
#include "Timers.h"
#include "WindowTable.h"

#include "win32/MessagePump.h"
#include "win32/WinKeyboard.h"

#include "win32/ModalLoop.h"
#include "win32/OperatorError.h"

#include <deque>

using namespace win32;

namespace {

// Quit is a flag rather than a queued message, reported only once nothing else matches.
std::deque<MSG> posted;
bool quitPosted = false;
int quitCode = 0;

bool matches(const MSG& msg, HWND window, UINT first, UINT last) {
    // A window filter also accepts messages for its descendants; the range 0 to 0 accepts every
    // message.
    if (window && msg.hwnd != window && !isDescendant(window, msg.hwnd))
        return false;
    if (first == 0 && last == 0)
        return true;
    return msg.message >= first && msg.message <= last;
}

} // namespace

namespace win32 {

void resetMessageQueue() {
    posted.clear();
    quitPosted = false;
}

void pumpUntilIdle() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Quit is set again, so an outer GetMessage loop still receives it and ends.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        processMessage(msg);
    }
}

} // namespace win32

LRESULT SendMessageA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = findWindow(handle);
    // An unknown handle returns 0 without calling any procedure.
    if (!window)
        return 0;
    return CallWindowProcA(window->proc, handle, message, wParam, lParam);
}

BOOL PostMessageA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null handle is accepted as a thread message, which DispatchMessageA later drops.
    if (handle && !findWindow(handle))
        return FALSE;
    posted.push_back({handle, message, wParam, lParam, GetTickCount(), {0, 0}});
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    quitPosted = true;
    quitCode = exitCode;
}

BOOL PeekMessageA(LPMSG msg, HWND window, UINT first, UINT last, UINT remove) {
    // Clock work runs first, so timers that are due now can be found below.
    runDueClockWork();
    for (auto it = posted.begin(); it != posted.end(); ++it) {
        if (!matches(*it, window, first, last))
            continue;
        *msg = *it;
        if (remove & PM_REMOVE) {
            posted.erase(it);
            // noteKeyMessage is told only of removed messages, never of peeked ones.
            noteKeyMessage(*msg);
        }
        return TRUE;
    }
    // WM_PAINT comes only when no range is given or the range contains it; WM_TIMER is checked the
    // same way.
    bool paintWanted = (first == 0 && last == 0) || (first <= WM_PAINT && WM_PAINT <= last);
    if (paintWanted && takePaintMessage(window, msg))
        return TRUE;
    bool timerWanted = (first == 0 && last == 0) || (first <= WM_TIMER && WM_TIMER <= last);
    if (timerWanted && takeDueTimer(window, msg))
        return TRUE;
    // Quit is reported only without a window filter, and PM_NOREMOVE leaves it set.
    if (quitPosted && !window) {
        *msg = {nullptr, WM_QUIT, static_cast<WPARAM>(quitCode), 0, GetTickCount(), {0, 0}};
        if (remove & PM_REMOVE)
            quitPosted = false;
        return TRUE;
    }
    return FALSE;
}

BOOL GetMessageA(LPMSG msg, HWND window, UINT first, UINT last) {
    while (!PeekMessageA(msg, window, first, last, PM_REMOVE)) {
        // Nothing can arrive from elsewhere: only a timer can end the wait.
        if (!waitForNextTimer())
            throw OperatorError("GetMessage would wait forever: no message is queued and no "
                                "timer is set");
    }
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || msg->message != WM_KEYDOWN)
        return FALSE;
    // A key without a character gets no WM_CHAR.
    char character = characterFor(static_cast<int>(msg->wParam));
    if (!character)
        return FALSE;
    // The character comes next, before anything posted after the key.
    posted.push_front({msg->hwnd, WM_CHAR,
                       static_cast<WPARAM>(static_cast<unsigned char>(character)), msg->lParam,
                       msg->time, msg->pt});
    return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg)
        return 0;
    // A timer carrying a TIMERPROC in lParam calls it directly, bypassing the window procedure.
    if (msg->message == WM_TIMER && msg->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
        return 0;
    }
    if (!msg->hwnd)
        return 0;
    LRESULT result = SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    // The window is validated only after its procedure has handled WM_PAINT.
    if (msg->message == WM_PAINT)
        validateAfterPaint(msg->hwnd);
    return result;
}
