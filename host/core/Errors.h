// Host error codes, their texts, and raising them.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace host {

enum ErrorCode : int32_t {
    GeneralError = 1,
    BadParameter = 2,
    OutOfMemory = 3,
    IndexOutOfRange = 4,
    WrongObjectType = 5,
    ObjectNoLongerExists = 6,
    FileError = 7,
    BadPageContent = 8,
};

// The text HostAcroSupportGetErrorText gives for a code.
std::string errorText(int32_t code);

// Raises a host error: records the code and resumes the innermost exception frame. Host code
// between the raise and the frame is unwound, so it must hold its resources in RAII objects.
[[noreturn]] void raise(int32_t code);

// Thrown by a raise when no exception frame is pushed at all, which happens only when the
// host is driven directly (tests, the command-line host outside a plug-in call).
struct HostRaise : std::runtime_error {
    explicit HostRaise(int32_t c) : std::runtime_error(errorText(c)), code(c) {}
    int32_t code;
};

// A misuse of the host that the real host would answer with a crash or undefined behaviour:
// a destroyed callback called, frames left unbalanced. Always a fault in the caller.
struct EmulatorError : std::logic_error {
    using std::logic_error::logic_error;
};

} // namespace host
