// An operator action on a window found by dialog and control id, and the mouse messages that
// actions post as a real mouse would.
#pragma once

#include "WindowTable.h"

#include "win32/ModalLoop.h"
#include "win32/Operator.h"
#include "win32/OperatorError.h"

#include <functional>

namespace win32 {

using Step = std::function<void(HWND target, const std::string& what)>;

// Fails when the target is missing, hidden or disabled (or its dialog is); then runs the step.
class TargetedAction : public OperatorAction {
public:
    TargetedAction(Target target, std::string verb, Step step)
        : target_(std::move(target)), verb_(std::move(verb)), step_(std::move(step)) {}

    std::string describe() const override { return verb_ + " " + target_.describe(); }
    bool ready(ModalLoop*) const override { return findDialog(target_) != nullptr; }

    void perform(ModalLoop* loop) override {
        HWND target = findTarget(target_);
        if (!target)
            throw OperatorError("cannot " + describe() + ": no such control is open");
        if (!IsWindowVisible(target))
            throw OperatorError("cannot " + describe() + ": it is hidden");
        HWND topLevel = topLevelOf(target);
        // A modal window of another owner disables this one until it is answered.
        if (!IsWindowEnabled(topLevel) && loop && loop->window() != topLevel)
            throw OperatorError("cannot " + describe() + ": the " + loop->describe() +
                                " is waiting for an answer");
        if (!IsWindowEnabled(target) || !IsWindowEnabled(topLevel))
            throw OperatorError("cannot " + describe() + ": it is disabled");
        step_(target, describe());
    }

private:
    Target target_;
    std::string verb_;
    Step step_;
};

void post(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Moves the cursor to a point of the target's client area and posts the button's down and up
// messages (twice: a double click) to the window under it, the target when that window is not
// the target or one of its relatives. keys: MK_CONTROL, MK_SHIFT held.
void postMouseAt(HWND target, POINT client, UINT down, UINT up, WPARAM keys, bool twice = false);

} // namespace win32
