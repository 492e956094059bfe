// The process-wide atom table: one 16-bit atom per byte string, shared by every plug-in and by
// every name the host reads from a PDF.
#pragma once

#include "host/HostTypes.h"

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace host {

class AtomTable {
public:
    // The atom of the bytes; raises BadParameter for null text and OutOfMemory when the table
    // already holds 65535 texts.
    HostAtom fromString(const char* text);
    HostAtom fromBytes(std::string_view bytes);
    // The bytes of an atom; "" for the null atom; raises BadParameter for an unknown atom.
    const char* toString(HostAtom atom) const;
    size_t size() const { return texts_.size(); }

private:
    std::deque<std::string> texts_; // stable storage: texts_[atom - 1]
    std::unordered_map<std::string_view, HostAtom> byText_;
};

// Atoms live for the whole process, like the real host's.
AtomTable& atoms();

} // namespace host
