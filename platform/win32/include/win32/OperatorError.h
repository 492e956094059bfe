// The run cannot go on as scripted: a modal window with no answer queued for it, an action
// whose target is missing, a message pump that would wait forever. Thrown instead of hanging.
#pragma once

#include "win32/CxxApi.h"

#include <stdexcept>
#include <string>

namespace win32 {

class WIN32_CXX_API OperatorError : public std::runtime_error {
public:
    explicit OperatorError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace win32
