/*
 * Owns the one process-wide store of text objects, each a byte string reached by handle; every
 * accessor goes through the store's get, which raises for a bad or destroyed handle.
 */
#include "core/TextObjects.h"

#include <utility>

namespace host {

TextObjects& textObjects() {
    static TextObjects objects;
    return objects;
}

HostText TextObjects::make(std::string bytes) {
    return texts_.handleOf<HostText>(texts_.make(Text{std::move(bytes)}));
}

const std::string& TextObjects::bytes(HostText text) const {
    return texts_.get(text)->bytes;
}

void TextObjects::set(HostText text, std::string bytes) {
    texts_.get(text)->bytes = std::move(bytes);
}

void TextObjects::destroy(HostText text) {
    texts_.destroy(texts_.get(text));
}

void TextObjects::reset() {
    texts_.clear();
}

} // namespace host
