/*
 * Runs a nested message loop for a modal window and keeps a stack of such loops through a
 * file-level pointer. Each constructor makes its loop the innermost one and each destructor
 * restores the outer loop, so loops must be destroyed in the reverse order of their construction.
 * run pumps waiting messages first, then performs the operator queue's head action once it is
 * ready for this loop, then waits for a timer, and throws when none of these can make progress.
 * end sets the flag and the result that stop run.
 */
#include "win32/ModalLoop.h"

#include "ClockWork.h"
#include "WindowTable.h"
#include "win32/MessagePump.h"
#include "win32/Operator.h"
#include "win32/OperatorError.h"
#include "win32/OperatorQueue.h"
#include "win32/WinKeyboard.h"

namespace win32 {
namespace {

ModalLoop* innermostLoop = nullptr;

} // namespace

ModalLoop::ModalLoop(std::string kind, HWND window)
    : kind_(std::move(kind)), window_(window), outer_(innermostLoop) {
    innermostLoop = this;
}

ModalLoop::~ModalLoop() {
    innermostLoop = outer_;
}

ModalLoop* ModalLoop::innermost() {
    return innermostLoop;
}

void ModalLoop::end(INT_PTR result) {
    ended_ = true;
    result_ = result;
}

bool ModalLoop::filter(MSG&) {
    return false;
}

std::string ModalLoop::describe() const {
    std::string text = kind_;
    if (Window* window = findWindow(window_))
        text += " \"" + window->text + "\"";
    return text;
}

INT_PTR ModalLoop::run() {
    MSG msg;
    while (!ended_) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                // The quit message ends the loop and is left for the outer pump.
                PostQuitMessage(static_cast<int>(msg.wParam));
                break;
            }
            // A message that the pre-translate walk or filter consumes is neither translated nor
            // dispatched.
            if (!preTranslateWalk(msg) && !filter(msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            continue;
        }
        OperatorQueue& queue = operatorQueue();
        if (OperatorAction* head = queue.head(); head && head->ready(this)) {
            std::unique_ptr<OperatorAction> action = queue.takeHead();
            action->perform(this);
            continue;
        }
        if (waitForNextTimer())
            continue;
        OperatorAction* head = queue.head();
        throw OperatorError(
            describe() + " is waiting for the operator and " +
            (head ? "the next action is meant for another window: " + head->describe() +
                        " (open dialogs: " + describeOpenDialogs() + ")"
                  : std::string("no action is queued")));
    }
    return result_;
}

} // namespace win32
