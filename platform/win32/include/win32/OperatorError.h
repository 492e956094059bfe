// The run cannot go on as scripted: a modal window with no answer queued for it, an action
// whose target is missing, a message pump that would wait forever. Thrown instead of hanging.
#pragma once

#include "win32/CxxApi.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace win32 {

class WIN32_CXX_API OperatorError : public std::runtime_error {
public:
    explicit OperatorError(const std::string& what) : std::runtime_error(what) {}
};

// Typing into a control that takes none where it stands: a list view with no cell editor open
// over it, a tree, a button, a tab control, a trackbar. kind() names it ("list view"), so that a
// caller can say how its own language reaches such a control.
class WIN32_CXX_API UntypeableControlError : public OperatorError {
public:
    UntypeableControlError(const std::string& what, std::string kind)
        : OperatorError(what), kind_(std::move(kind)) {}
    const std::string& kind() const { return kind_; }

private:
    std::string kind_;
};

} // namespace win32
