#include "view/OperatorAnswers.h"

namespace host {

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
    return "modal call";
}

OperatorAnswer OperatorAnswers::take(OperatorAnswer::Kind kind, const std::string& what) {
    if (!queue_.empty() && queue_.front().kind == kind) {
        OperatorAnswer answer = std::move(queue_.front());
        queue_.pop_front();
        return answer;
    }
    if (kind == OperatorAnswer::Note && !required_)
        return {OperatorAnswer::Note, true, ""};
    std::string message = "no answer queued for the " + std::string(kindName(kind)) + " " + what;
    if (!queue_.empty())
        message +=
            " (the next queued answer is for a " + std::string(kindName(queue_.front().kind)) + ")";
    throw OperatorError(message);
}

void OperatorAnswers::reset() {
    queue_.clear();
    required_ = false;
}

} // namespace host
