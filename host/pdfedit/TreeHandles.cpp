#include "pdfedit/TreeHandles.h"

#include "core/Errors.h"
#include "pdfedit/ContentTree.h"

#include <algorithm>

namespace host {
namespace {

bool hasChildren(Element& e) {
    return (e.type == HostElementContainer || e.type == HostElementGroup) &&
           e.children() != nullptr;
}

size_t countBelow(Content& content) {
    size_t count = 0;
    for (const auto& e : content.elements) {
        ++count;
        if (hasChildren(*e))
            count += 1 + countBelow(*e->children());
    }
    return count;
}

// The object a handle names, of the kind asked; rebuilds the tree when it was dropped.
void* resolve(const void* handle, bool content) {
    if (handle == nullptr)
        raise(BadParameter);
    HandleArea* area = contentHandles().areaOf(handle);
    if (area == nullptr) {
        // Not a slot: a handle of another kind raises "Bad parameter.", a stale one "The object
        // no longer exists.", one never given "Bad parameter.".
        contentHandles().kindOf(handle);
        raise(BadParameter);
    }
    const auto* word = static_cast<const uint64_t*>(handle);
    if ((*word & slot::AddressMask) == 0 && (*word & slot::Gone) == 0)
        area->restore();
    if ((*word & slot::Gone) != 0 || (*word & slot::AddressMask) == 0)
        raise(ObjectNoLongerExists);
    if (((*word & slot::IsContent) != 0) != content)
        raise(BadParameter);
    return reinterpret_cast<void*>(static_cast<uintptr_t>(*word & slot::AddressMask));
}

} // namespace

TreeHandles::TreeHandles(std::function<void()> rebuild) : rebuild_(std::move(rebuild)) {
    if (!rebuild_)
        kept_ = true;
}

TreeHandles::~TreeHandles() {
    // Slots never given out cannot be asked about: an area of none leaves no entry behind.
    const bool given = anyGiven();
    for (const Chunk& chunk : chunks_) {
        if (given)
            contentHandles().endArea(chunk.slots.get());
        else
            contentHandles().forgetArea(chunk.slots.get());
    }
}

void TreeHandles::grow(size_t count) {
    Chunk chunk{std::make_unique<uint64_t[]>(count), count};
    for (size_t i = 0; i < count; ++i)
        chunk.slots[i] = slot::Gone;
    contentHandles().addArea(chunk.slots.get(), count, *this);
    chunks_.push_back(std::move(chunk));
    capacity_ += count;
}

uint64_t* TreeHandles::slotAt(size_t index) {
    for (Chunk& chunk : chunks_) {
        if (index < chunk.count)
            return &chunk.slots[index];
        index -= chunk.count;
    }
    return nullptr;
}

void TreeHandles::attach(Content& root, bool whole) {
    const size_t count = 1 + countBelow(root);
    if (count > capacity_)
        grow(count - capacity_);
    // Walk order: a content, then each of its elements, a container's content and elements
    // right after the container.
    uint64_t* chunkSlots = chunks_.front().slots.get();
    size_t chunk = 0, inChunk = 0;
    auto next = [&]() -> uint64_t* {
        if (inChunk == chunks_[chunk].count) {
            ++chunk;
            inChunk = 0;
            chunkSlots = chunks_[chunk].slots.get();
        }
        return &chunkSlots[inChunk++];
    };
    auto give = [&](auto& self, Content& content) -> void {
        uint64_t* s = next();
        *s = slot::of(&content, true) | (*s & slot::Given);
        content.slot_ = s;
        for (const auto& e : content.elements) {
            uint64_t* es = next();
            *es = slot::of(e.get(), false) | (*es & slot::Given);
            e->slot_ = es;
            if (hasChildren(*e))
                self(self, *e->children());
        }
    };
    give(give, root);
    if (!whole) {
        used_ = std::max(used_, count);
        return;
    }
    for (size_t i = count; i < used_; ++i)
        *slotAt(i) = slot::Gone | (*slotAt(i) & slot::Marks);
    used_ = count;
}

void TreeHandles::drop() {
    for (Chunk& chunk : chunks_)
        for (size_t i = 0; i < chunk.count; ++i)
            if ((chunk.slots[i] & slot::Gone) == 0)
                chunk.slots[i] &= slot::Marks;
}

bool TreeHandles::anyGiven() const {
    for (const Chunk& chunk : chunks_)
        for (size_t i = 0; i < chunk.count; ++i)
            if ((chunk.slots[i] & slot::Given) != 0)
                return true;
    return false;
}

void TreeHandles::restore() {
    if (rebuild_)
        rebuild_();
}

Content& contentOfSlot(const void* handle) {
    return *static_cast<Content*>(resolve(handle, true));
}

Element& elementOfSlot(const void* handle) {
    return *static_cast<Element*>(resolve(handle, false));
}

void keepTreeOf(const void* handle) {
    if (handle == nullptr)
        return;
    if (HandleArea* area = contentHandles().areaOf(handle))
        area->keep();
}

} // namespace host
