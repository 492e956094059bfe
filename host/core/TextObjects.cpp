#include "core/TextObjects.h"

#include <utility>

namespace host {

TextObjects& textObjects() {
    static TextObjects objects;
    return objects;
}

HostText TextObjects::make(std::string bytes) {
    return handleOf<HostText>(texts_.make(Text{std::move(bytes)}));
}

const std::string& TextObjects::bytes(HostText text) const {
    return texts_.get(text)->bytes;
}

void TextObjects::set(HostText text, std::string bytes) {
    texts_.get(text)->bytes = std::move(bytes);
}

void TextObjects::destroy(HostText text) {
    Text* object = texts_.get(text);
    // The store keeps the slot so a stale handle is recognised; the bytes can go.
    std::string().swap(object->bytes);
    texts_.destroy(object);
}

void TextObjects::reset() {
    texts_.clear();
}

} // namespace host
