/*
 * Turns host error codes into the texts shown to users, falling back to the number for codes
 * outside the list, and hands raises to the exception-frame stack.
 */
#include "core/Errors.h"

#include "core/ExceptionFrames.h"

namespace host {

std::string errorText(int32_t code) {
    switch (code) {
    case GeneralError:
        return "General error.";
    case BadParameter:
        return "Bad parameter.";
    case OutOfMemory:
        return "Out of memory.";
    case IndexOutOfRange:
        return "Index out of range.";
    case WrongObjectType:
        return "Wrong object type.";
    case ObjectNoLongerExists:
        return "The object no longer exists.";
    case FileError:
        return "File error.";
    case BadPageContent:
        return "Bad page content.";
    // For example, code 42 gives "Unknown error 42".
    default:
        return "Unknown error " + std::to_string(code);
    }
}

void raise(int32_t code) {
    exceptionFrames().raise(code);
}

} // namespace host
