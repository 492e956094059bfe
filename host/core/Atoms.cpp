/*
 * Interns byte strings. A text seen before gets its existing atom, and a new text is appended and
 * gets its 1-based position. toString maps back by indexing the deque.
 */
#include "core/Atoms.h"

#include "core/Errors.h"

namespace host {

AtomTable& atoms() {
    static AtomTable table;
    return table;
}

HostAtom AtomTable::fromString(const char* text) {
    if (text == nullptr)
        raise(BadParameter);
    return fromBytes(text);
}

HostAtom AtomTable::fromBytes(std::string_view bytes) {
    if (auto found = byText_.find(bytes); found != byText_.end())
        return found->second;
    if (texts_.size() >= 0xFFFF)
        raise(OutOfMemory);
    texts_.emplace_back(bytes);
    const auto atom = static_cast<HostAtom>(texts_.size());
    // The map's key views the deque's own copy, which stays in place because the deque only grows
    // at its end.
    byText_.emplace(texts_.back(), atom);
    return atom;
}

const char* AtomTable::toString(HostAtom atom) const {
    if (atom == HostNullAtom)
        return "";
    if (atom > texts_.size())
        raise(BadParameter);
    return texts_[atom - 1].c_str();
}

} // namespace host
