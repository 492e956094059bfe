// Answers that a test or an operator script queues for the host's modal calls: alerts, file
// and folder dialogs, popup menus. They go into the operator's one ordered queue, beside the
// actions meant for the plug-ins' windows; a modal call of the host takes the answer at the
// head of that queue. A call with nothing queued for it fails the run with a message naming
// it, never a hang. Notes are answered OK by default unless answers are required.
#pragma once

#include "win32/OperatorError.h"

#include <string>
#include <vector>

namespace host {

struct OperatorAnswer {
    enum Kind { Note, Confirm, OpenFile, SaveFile, ChooseFolder, Popup } kind;
    bool accept = true;              // OK / Yes / chosen; false: Cancel / No / dismissed
    std::string value;               // a path for the file dialogs, an item name for a popup
    std::vector<std::string> more{}; // further files chosen with value in an open dialog

    static OperatorAnswer confirm(bool yes) { return {Confirm, yes, ""}; }
    static OperatorAnswer chosen(Kind kind, std::string value) { return {kind, true, value}; }
    static OperatorAnswer cancelled(Kind kind) { return {kind, false, ""}; }
    // An open dialog in which the operator chose several files at once.
    static OperatorAnswer chosenFiles(std::string first, std::vector<std::string> others) {
        return {OpenFile, true, std::move(first), std::move(others)};
    }
};

const char* kindName(OperatorAnswer::Kind kind);

using OperatorError = win32::OperatorError;

class OperatorAnswers {
public:
    // Appends the answer to the operator's queue.
    void queue(OperatorAnswer answer);
    void setAnswersRequired(bool required) { required_ = required; }

    // The answer for a modal call of that kind; what names the call and its text.
    OperatorAnswer take(OperatorAnswer::Kind kind, const std::string& what);
    void reset() { required_ = false; }

private:
    bool required_ = false;
};

OperatorAnswers& operatorAnswers();

} // namespace host
