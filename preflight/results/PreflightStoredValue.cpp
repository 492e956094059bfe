/*
 * Wraps one host Cos object and reads its type code once, at construction. Each accessor tests the
 * kind, the range or the sign before reading, and throws MalformedCheck when the test fails, so a
 * caller can catch that check alone. Item wraps a nested value in a new wrapper, which is how
 * IntegerAt and CountAt chain down to Integer and Count.
 */
#include "PreflightStoredValue.h"

#include "CosNumbers.h"
#include "PreflightTextCopy.h"

#include <cstdarg>
#include <cstdio>

PreflightStoredValue::PreflightStoredValue(HostCosObj value)
    : value_(value), type_(HostCosGetTypeCode(value)) {}

int PreflightStoredValue::Integer() const {
    // An integer beyond the host's 32 bits is as malformed as a value of another kind.
    const std::optional<int32_t> value = ReadCosInteger(value_);
    if (!value)
        throw MalformedCheck{};
    return *value;
}

int PreflightStoredValue::Count() const {
    const int count = Integer();
    if (count < 0)
        throw MalformedCheck{};
    return count;
}

void PreflightStoredValue::RequireArray(int minimum) const {
    if (type_ != HostCosArray || HostCosGetArrayLength(value_) < minimum)
        throw MalformedCheck{};
}

int PreflightStoredValue::Length() const {
    RequireArray(0);
    return HostCosGetArrayLength(value_);
}

PreflightStoredValue PreflightStoredValue::Item(int index) const {
    // Length() throws first when the value is no array, so the index is only compared against a
    // real length.
    if (index < 0 || index >= Length())
        throw MalformedCheck{};
    return PreflightStoredValue(HostCosGetArrayItem(value_, index));
}

float PreflightStoredValue::NumberAt(int index) const {
    const PreflightStoredValue item = Item(index);
    // Integers pass as well and are read through HostCosReadReal like reals.
    if (item.type_ != HostCosInteger && item.type_ != HostCosReal)
        throw MalformedCheck{};
    return HostCosReadReal(item.value_);
}

std::string PreflightStoredValue::StringAt(int index, size_t limit) const {
    const PreflightStoredValue item = Item(index);
    if (item.type_ != HostCosString)
        throw MalformedCheck{};
    uint32_t length = 0;
    const char* bytes = HostCosReadStringBytes(item.value_, &length);
    std::string text(bytes, length);
    // Two two-byte characters with limit 3 keep 2 bytes, not 3.
    text.resize(PreflightTextCut(text.data(), text.size(), limit));
    return text;
}

std::string FormatPreflightText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf consumes args, so the copy feeds the second pass.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    // A negative length, which signals a formatting error, yields the empty string.
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    // size() + 1 lets vsnprintf put its terminator in the string's own terminating slot, so no
    // character is lost.
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}
