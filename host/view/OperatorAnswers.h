// Answers that a test or an operator script queues for the host's modal calls: alerts, file
// and folder dialogs, popup menus. A modal call takes the answer at the front of the queue; a
// call with nothing queued for it fails the run with a message naming it, never a hang. Notes
// are answered OK by default unless answers are required.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>

namespace host {

struct OperatorAnswer {
    enum Kind { Note, Confirm, OpenFile, SaveFile, ChooseFolder, Popup } kind;
    bool accept = true; // OK / Yes / chosen; false: Cancel / No / dismissed
    std::string value;  // a path for the file dialogs, an item name for a popup

    static OperatorAnswer confirm(bool yes) { return {Confirm, yes, ""}; }
    static OperatorAnswer chosen(Kind kind, std::string value) { return {kind, true, value}; }
    static OperatorAnswer cancelled(Kind kind) { return {kind, false, ""}; }
};

const char* kindName(OperatorAnswer::Kind kind);

// A modal call found no answer for it: the run cannot go on.
struct OperatorError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class OperatorAnswers {
public:
    void queue(OperatorAnswer answer) { queue_.push_back(std::move(answer)); }
    void setAnswersRequired(bool required) { required_ = required; }

    // The answer for a modal call of that kind; what names the call and its text.
    OperatorAnswer take(OperatorAnswer::Kind kind, const std::string& what);
    size_t pending() const { return queue_.size(); }
    void reset();

private:
    std::deque<OperatorAnswer> queue_;
    bool required_ = false;
};

OperatorAnswers& operatorAnswers();

} // namespace host
