// From the handles the tables receive to the content model's objects, raising as the host does
// for null, foreign, stale or wrongly typed handles and bad indexes.
#pragma once

#include "pdfedit/ContentStore.h"

#include "core/Errors.h"

namespace host {

inline Content& contentOf(HostContent handle) {
    return contentOfSlot(handle);
}

inline Element& elementOf(HostElement handle) {
    return elementOfSlot(handle);
}

// The element, which must be of one of the types (a container where a path is given raises
// "Bad parameter.").
inline Element& elementOf(HostElement handle, HostElementType type) {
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

// The same, for a caller about to change the element or to be given something living in its
// tree (a clip, a graphic state's objects, a font, a direct Cos object): the tree is kept.
inline Element& elementToKeep(HostElement handle) {
    Element& element = elementOf(handle);
    keepTreeOf(handle);
    return element;
}

inline Element& elementToKeep(HostElement handle, HostElementType type) {
    Element& element = elementOf(handle, type);
    keepTreeOf(handle);
    return element;
}

// The whole list: a caller about to change it or to hand it over.
inline Content& contentToKeep(HostContent handle) {
    Content& content = contentOf(handle);
    keepTreeOf(handle);
    content.readAll();
    return content;
}

// A record pointer with at least the 32-bit size of the record.
inline void checkRecord(const void* record, uint32_t size, uint32_t minimum) {
    if (record == nullptr || size < minimum)
        raise(BadParameter);
}

} // namespace host
