#include "core/QpdfErrors.h"

#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFSystemError.hh>

#include <ios>
#include <new>
#include <stdexcept>
#include <system_error>
#include <typeinfo>

namespace host {

int32_t qpdfFailureCode(const std::exception& failure) {
    if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr)
        return OutOfMemory;
    if (dynamic_cast<const QPDFExc*>(&failure) != nullptr ||
        dynamic_cast<const QPDFSystemError*>(&failure) != nullptr)
        return FileError;
    // The host's own errors derive from these classes; only an exception of exactly one of them
    // comes from qpdf or the library under it.
    static const std::type_info* const standard[] = {
        &typeid(std::exception),       &typeid(std::runtime_error),
        &typeid(std::range_error),     &typeid(std::overflow_error),
        &typeid(std::underflow_error), &typeid(std::logic_error),
        &typeid(std::length_error),    &typeid(std::invalid_argument),
        &typeid(std::out_of_range),    &typeid(std::domain_error),
        &typeid(std::system_error),    &typeid(std::ios_base::failure),
    };
    const std::type_info& type = typeid(failure);
    for (const std::type_info* one : standard)
        if (type == *one)
            return FileError;
    return 0;
}

} // namespace host
