// Table entries over qpdf: a qpdf failure inside an operation (an object that cannot be read
// from a damaged file, a stream that cannot be decoded) becomes a host raise, never a C++
// exception running through plug-in code.
#pragma once

#include "core/Errors.h"

#include <qpdf/QPDFExc.hh>

#include <new>

namespace host {

template <auto Operation> struct RaiseOnQpdfError;

template <class Result, class... Args, Result (*Operation)(Args...)>
struct RaiseOnQpdfError<Operation> {
    static Result call(Args... args) {
        try {
            return Operation(args...);
        } catch (const QPDFExc&) {
            raise(FileError);
        } catch (const std::bad_alloc&) {
            raise(OutOfMemory);
        }
    }
};

// The table entry for an operation whose work reaches into qpdf.
#define HOST_QPDF_ENTRY(operation) (&host::RaiseOnQpdfError<operation>::call)

} // namespace host
