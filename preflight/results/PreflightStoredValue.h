// Reading one stored check value with its kind tested first: a value of another kind than its
// check expects, or an array shorter than its shape, throws MalformedCheck instead of being
// read as the host answers, so the reader can skip that check alone.
#pragma once

#include "host/Host.h"

#include <string>

struct MalformedCheck {};

class PreflightStoredValue {
public:
    explicit PreflightStoredValue(HostCosObj value);

    // The value itself as an integer.
    int Integer() const;
    // An integer that counts something: one below 0 throws MalformedCheck as well.
    int Count() const;
    // Requires an array of at least minimum items.
    void RequireArray(int minimum) const;
    int Length() const;
    PreflightStoredValue Item(int index) const;
    int IntegerAt(int index) const { return Item(index).Integer(); }
    int CountAt(int index) const { return Item(index).Count(); }
    // An integer or a real item, as a number.
    float NumberAt(int index) const;
    // A string item's bytes, cut to at most limit bytes on a character boundary.
    std::string StringAt(int index, size_t limit) const;

private:
    HostCosObj value_;
    int32_t type_;
};

// printf into a string of any length.
std::string FormatPreflightText(const char* format, ...) __attribute__((format(printf, 1, 2)));
