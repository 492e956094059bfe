// Table entries over qpdf: a qpdf failure inside an operation (an object that cannot be read
// from a damaged file, a stream that cannot be decoded, a new object past the largest number a
// file can hold) becomes a host raise, never a C++ exception running through plug-in code.
#pragma once

#include "core/Errors.h"

#include <cstdint>
#include <exception>

namespace host {

// The host error a failure of qpdf stands for: FileError for what qpdf throws about a file (its
// QPDFExc, its system errors and the standard library's own exception classes, which qpdf
// throws as they are), OutOfMemory for an allocation that failed; 0 for any other exception,
// which is none of qpdf's (the host's raise and misuse errors, the stand-in's, a test's), and
// so passes on.
int32_t qpdfFailureCode(const std::exception& failure);

template <auto Operation> struct RaiseOnQpdfError;

template <class Result, class... Args, Result (*Operation)(Args...)>
struct RaiseOnQpdfError<Operation> {
    static Result call(Args... args) {
        try {
            return Operation(args...);
        } catch (const std::exception& failure) {
            const int32_t code = qpdfFailureCode(failure);
            if (code == 0)
                throw;
            raise(code);
        }
    }
};

// The table entry for an operation whose work reaches into qpdf.
#define HOST_QPDF_ENTRY(operation) (&host::RaiseOnQpdfError<operation>::call)

} // namespace host
