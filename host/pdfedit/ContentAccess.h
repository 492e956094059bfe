// From the handles the tables receive to the content model's objects, raising as the host does
// for null, foreign, stale or wrongly typed handles and bad indexes.
#pragma once

#include "pdfedit/ContentStore.h"

#include "core/Errors.h"

namespace host {

inline Content& contentOf(HostContent handle) {
    return *contentHandles().get<Content>(handle, HandleKind::Content);
}

inline Element& elementOf(HostElement handle) {
    return *contentHandles().get<Element>(handle, HandleKind::Element);
}

// The element, which must be of one of the types (a container where a path is given raises
// "Bad parameter.").
inline Element& elementOf(HostElement handle, ElementType type) {
    Element& element = elementOf(handle);
    if (element.type != type)
        raise(BadParameter);
    return element;
}

inline TextRun& runOf(Element& text, int32_t run) {
    if (run < 0 || static_cast<size_t>(run) >= text.runs().size())
        raise(IndexOutOfRange);
    return text.runs()[static_cast<size_t>(run)];
}

// A record pointer with at least the 32-bit size of the record.
inline void checkRecord(const void* record, uint32_t size, uint32_t minimum) {
    if (record == nullptr || size < minimum)
        raise(BadParameter);
}

} // namespace host
