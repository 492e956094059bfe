/*
 * Answers to the host's modal calls wait in the same operator queue as window actions, wrapped so
 * that no modal loop ever finds them ready, and performing one throws. take consumes the head only
 * when it is a host answer of the asked kind. Anything else raises an error that names what is
 * queued next, except that a note passes as accepted while answers are not required.
 */
#include "view/OperatorAnswers.h"

#include "win32/OperatorQueue.h"

namespace host {

namespace {

// An answer to one of the host's modal calls, waiting in the operator's queue. The host takes
// it; no window's modal loop performs it.
class HostAnswerAction : public win32::OperatorAction {
public:
    explicit HostAnswerAction(OperatorAnswer answer) : answer_(std::move(answer)) {}
    std::string describe() const override {
        // An accepted open-file answer "C:\a.pdf" reads: answer the host's open-file dialog with
        // "C:\a.pdf"; an accepted empty value reads OK.
        std::string text = std::string("answer the host's ") + kindName(answer_.kind) + " with ";
        if (!answer_.accept)
            return text + "cancel";
        return text + (answer_.value.empty() ? "OK" : "\"" + answer_.value + "\"");
    }
    // Never ready for a modal loop, so only take removes it from the queue.
    bool ready(win32::ModalLoop*) const override { return false; }
    void perform(win32::ModalLoop*) override {
        throw win32::OperatorError(describe() + ": no such host call is waiting");
    }
    const OperatorAnswer& answer() const { return answer_; }

private:
    OperatorAnswer answer_;
};

} // namespace

OperatorAnswers& operatorAnswers() {
    static OperatorAnswers instance;
    return instance;
}

const char* kindName(OperatorAnswer::Kind kind) {
    switch (kind) {
    case OperatorAnswer::Note:
        return "note";
    case OperatorAnswer::Confirm:
        return "confirm";
    case OperatorAnswer::OpenFile:
        return "open-file dialog";
    case OperatorAnswer::SaveFile:
        return "save-file dialog";
    case OperatorAnswer::ChooseFolder:
        return "folder dialog";
    case OperatorAnswer::Popup:
        return "popup menu";
    }
    // Reached only for a kind value outside the listed cases.
    return "modal call";
}

void OperatorAnswers::queue(OperatorAnswer answer) {
    win32::operatorQueue().push(std::make_unique<HostAnswerAction>(std::move(answer)));
}

OperatorAnswer OperatorAnswers::take(OperatorAnswer::Kind kind, const std::string& what) {
    win32::OperatorQueue& queue = win32::operatorQueue();
    // Only the head is inspected: an answer of this kind queued behind any other action is not
    // found.
    auto* head = dynamic_cast<HostAnswerAction*>(queue.head());
    if (head != nullptr && head->answer().kind == kind) {
        OperatorAnswer answer = head->answer();
        queue.takeHead();
        return answer;
    }
    // Nothing is consumed, so a note answer queued for later stays where it is.
    if (kind == OperatorAnswer::Note && !required_)
        return {OperatorAnswer::Note, true, ""};
    std::string message = "no answer queued for the " + std::string(kindName(kind)) + " " + what;
    if (queue.head() != nullptr)
        message += " (the next queued action is: " + queue.head()->describe() + ")";
    throw OperatorError(message);
}

} // namespace host
