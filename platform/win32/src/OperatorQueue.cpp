/*
 * Keeps a first-in, first-out queue of operator actions, which modal loops and runAll consume from
 * the front. It also has helpers that describe open windows for failure messages and an action
 * that advances the clock. An action is removed only once it is ready and about to run, so an
 * unready head stays in place for error messages to name. runAll pumps messages until idle after
 * each action.
 */
#include "win32/OperatorQueue.h"

#include "WindowTable.h"
#include "win32/Clock.h"
#include "win32/ModalLoop.h"
#include "win32/OperatorError.h"

namespace win32 {

OperatorAction::~OperatorAction() = default;

void OperatorQueue::push(std::unique_ptr<OperatorAction> action) {
    actions_.push_back(std::move(action));
}

OperatorAction* OperatorQueue::head() const {
    return actions_.empty() ? nullptr : actions_.front().get();
}

std::unique_ptr<OperatorAction> OperatorQueue::takeHead() {
    // An empty queue gives null rather than failing.
    if (actions_.empty())
        return nullptr;
    std::unique_ptr<OperatorAction> action = std::move(actions_.front());
    actions_.pop_front();
    return action;
}

std::vector<std::string> OperatorQueue::pending() const {
    std::vector<std::string> result;
    for (const auto& action : actions_)
        result.push_back(action->describe());
    return result;
}

void OperatorQueue::runAll() {
    while (OperatorAction* action = head()) {
        // Readiness is judged against the innermost modal loop. Unlike a modal loop, runAll fails
        // at once on an unready head instead of waiting.
        if (!action->ready(ModalLoop::innermost()))
            throw OperatorError("the operator cannot " + action->describe() +
                                ": its window is not open; open windows: " + describeOpenWindows());
        std::unique_ptr<OperatorAction> taken = takeHead();
        taken->perform(ModalLoop::innermost());
        pumpUntilIdle();
    }
}

OperatorQueue& operatorQueue() {
    // A function-local static gives one queue per process, created on first use.
    static OperatorQueue queue;
    return queue;
}

std::string describeOpenWindows() {
    std::string text;
    for (HWND handle : WindowTable::instance().handles()) {
        Window* window = findWindow(handle);
        // Only top-level windows are listed, with children and the desktop skipped. When nothing
        // qualifies, the text is "none".
        if (!window || (window->style & WS_CHILD) || handle == GetDesktopWindow())
            continue;
        if (!text.empty())
            text += ", ";
        text += window->className + " \"" + window->text + "\"";
    }
    return text.empty() ? "none" : text;
}

namespace {

class AdvanceClock : public OperatorAction {
public:
    explicit AdvanceClock(DWORD ms) : ms_(ms) {}
    std::string describe() const override {
        return "advance the clock by " + std::to_string(ms_) + " ms";
    }
    bool ready(ModalLoop*) const override { return true; }
    void perform(ModalLoop*) override { clock::advance(ms_); }

private:
    DWORD ms_;
};

} // namespace

std::unique_ptr<OperatorAction> advanceClock(DWORD milliseconds) {
    return std::make_unique<AdvanceClock>(milliseconds);
}

} // namespace win32
