// The operator: one ordered queue of actions of the person at the screen (answers to message
// boxes, clock advances; clicks, typing and the host's scripted answers extend it). Actions run
// strictly in order and only the head is looked at.
#pragma once

#include "win32/CxxApi.h"
#include "win32/WinUser.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace win32 {

class ModalLoop;

class WIN32_CXX_API OperatorAction {
public:
    virtual ~OperatorAction();
    // The action as a script would write it, for failures.
    virtual std::string describe() const = 0;
    // Whether the action's target is open; loop is the innermost modal loop or null.
    virtual bool ready(ModalLoop* loop) const = 0;
    // Does what the person would do; throws OperatorError when the target refuses it.
    virtual void perform(ModalLoop* loop) = 0;
};

class WIN32_CXX_API OperatorQueue {
public:
    void push(std::unique_ptr<OperatorAction> action);
    OperatorAction* head() const;
    std::unique_ptr<OperatorAction> takeHead();
    size_t size() const { return actions_.size(); }
    std::vector<std::string> pending() const;
    void clear() { actions_.clear(); }

    // Runs the queue outside modal loops, each action's effects handled to idle; an action
    // whose target is not open fails, naming it and the open windows.
    void runAll();

private:
    std::deque<std::unique_ptr<OperatorAction>> actions_;
};

WIN32_CXX_API OperatorQueue& operatorQueue();

// Answers the open message box with a button id; a text or caption given must match.
WIN32_CXX_API std::unique_ptr<OperatorAction>
answerMessageBox(int buttonId, std::optional<std::string> expectedText = std::nullopt,
                 std::optional<std::string> expectedCaption = std::nullopt);
// Moves the virtual clock; due timers fire in order.
WIN32_CXX_API std::unique_ptr<OperatorAction> advanceClock(DWORD milliseconds);

// Titles and classes of the open top-level windows, for failures.
WIN32_CXX_API std::string describeOpenWindows();

} // namespace win32
