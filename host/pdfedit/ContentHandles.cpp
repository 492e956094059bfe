#include "pdfedit/ContentHandles.h"

namespace host {

ContentHandles& contentHandles() {
    static ContentHandles instance;
    return instance;
}

void ContentHandles::add(const void* object, HandleKind kind, Document& doc) {
    entries_[object] = Entry{kind, &doc, true};
}

void ContentHandles::remove(const void* object) {
    auto found = entries_.find(object);
    if (found != entries_.end())
        found->second.alive = false;
}

HandleKind ContentHandles::kindOf(const void* handle) const {
    auto found = entries_.find(handle);
    if (handle == nullptr || found == entries_.end())
        raise(BadParameter);
    if (!found->second.alive)
        raise(ObjectNoLongerExists);
    return found->second.kind;
}

Document& ContentHandles::documentOf(const void* handle) const {
    kindOf(handle);
    return *entries_.at(handle).doc;
}

} // namespace host
