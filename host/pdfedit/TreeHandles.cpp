#include "pdfedit/TreeHandles.h"

#include "core/Errors.h"
#include "pdfedit/ContentTree.h"

#include <algorithm>

namespace host {
namespace {

// The first chunk of a tree: a page's list mostly fits, and a few hundred bytes kept for each
// tree read cost less than the registry entries of more chunks.
constexpr size_t kFirstChunk = 256;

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
        // Not a mark: a handle of another kind raises "Bad parameter.", a stale one "The object
        // no longer exists.", one never given "Bad parameter.".
        contentHandles().kindOf(handle);
        raise(BadParameter);
    }
    return area->object(handle, content);
}

} // namespace

TreeHandles::TreeHandles(std::function<void()> rebuild) : rebuild_(std::move(rebuild)) {
    if (!rebuild_)
        kept_ = true;
}

TreeHandles::~TreeHandles() {
    // Marks never given out cannot be asked about: an area of none leaves no entry behind.
    const bool given = anyGiven();
    for (const Chunk& chunk : chunks_) {
        if (given)
            contentHandles().endArea(chunk.marks.get());
        else
            contentHandles().forgetArea(chunk.marks.get());
    }
}

void TreeHandles::grow(size_t count) {
    const size_t size = std::max({count, capacity_, kFirstChunk});
    Chunk chunk{std::make_unique<uint8_t[]>(size), size};
    std::fill_n(chunk.marks.get(), size, slot::Gone);
    contentHandles().addArea(chunk.marks.get(), size, *this);
    chunks_.push_back(std::move(chunk));
    capacity_ += size;
}

uint8_t& TreeHandles::markAt(size_t index) {
    auto chunk = chunks_.begin();
    for (; index >= chunk->count; ++chunk)
        index -= chunk->count;
    return chunk->marks[index];
}

size_t TreeHandles::indexOf(const void* handle) const {
    const auto address = reinterpret_cast<uintptr_t>(handle);
    size_t before = 0;
    for (const Chunk& chunk : chunks_) {
        const auto first = reinterpret_cast<uintptr_t>(chunk.marks.get());
        if (address >= first && address - first < chunk.count)
            return before + (address - first);
        before += chunk.count;
    }
    return SIZE_MAX;
}

void TreeHandles::attach(Content& root, bool whole) {
    const size_t count = 1 + countBelow(root);
    if (count > capacity_)
        grow(count - capacity_);
    objects_.resize(std::max(objects_.size(), count));
    // Walk order: a content, then each of its elements, a container's content and elements
    // right after the container.
    size_t chunk = 0, inChunk = 0, index = 0;
    auto give = [&](void* object, bool content) -> uint8_t* {
        if (inChunk == chunks_[chunk].count) {
            ++chunk;
            inChunk = 0;
        }
        uint8_t* mark = &chunks_[chunk].marks[inChunk++];
        *mark = (content ? slot::IsContent : 0) | (*mark & slot::Given);
        objects_[index++] = object;
        return mark;
    };
    auto walk = [&](auto& self, Content& content) -> void {
        content.slot_ = give(&content, true);
        for (const auto& e : content.elements) {
            e->slot_ = give(e.get(), false);
            if (hasChildren(*e))
                self(self, *e->children());
        }
    };
    walk(walk, root);
    // Past the list: elements still to be read, or none when the list is whole.
    std::fill(objects_.begin() + static_cast<std::ptrdiff_t>(count), objects_.end(), nullptr);
    if (!whole) {
        used_ = std::max(used_, count);
        return;
    }
    for (size_t i = count; i < used_; ++i) {
        uint8_t& mark = markAt(i);
        mark = slot::Gone | (mark & slot::Marks);
    }
    used_ = count;
    objects_.resize(count);
    objects_.shrink_to_fit();
}

void TreeHandles::drop() {
    // The objects about to go need not look for their handles to give them back: they let go
    // of their marks now, each still naming it.
    size_t index = 0;
    for (Chunk& chunk : chunks_) {
        for (size_t i = 0; i < chunk.count && index < objects_.size(); ++i, ++index) {
            void* object = objects_[index];
            if (object == nullptr)
                continue;
            uint8_t*& mark = (chunk.marks[i] & slot::IsContent) != 0
                                 ? static_cast<Content*>(object)->slot_
                                 : static_cast<Element*>(object)->slot_;
            if (mark == &chunk.marks[i])
                mark = nullptr;
        }
    }
    // Assigning an empty list would keep the capacity.
    std::vector<void*>().swap(objects_);
}

bool TreeHandles::anyGiven() const {
    for (const Chunk& chunk : chunks_)
        for (size_t i = 0; i < chunk.count; ++i)
            if ((chunk.marks[i] & slot::Given) != 0)
                return true;
    return false;
}

void TreeHandles::restore() {
    if (rebuild_)
        rebuild_();
}

void* TreeHandles::object(const void* handle, bool content) {
    const size_t index = indexOf(handle);
    if (index == SIZE_MAX)
        raise(BadParameter);
    const uint8_t mark = *static_cast<const uint8_t*>(handle);
    if ((mark & slot::Gone) == 0 && objects_.empty())
        restore();
    if ((mark & slot::Gone) != 0 || index >= objects_.size() || objects_[index] == nullptr)
        raise(ObjectNoLongerExists);
    if (((mark & slot::IsContent) != 0) != content)
        raise(BadParameter);
    return objects_[index];
}

void TreeHandles::release(const void* handle, const void* object) {
    const size_t index = indexOf(handle);
    if (index < objects_.size() && objects_[index] == object) {
        objects_[index] = nullptr;
        uint8_t& mark = markAt(index);
        mark = slot::Gone | (mark & slot::Marks);
    }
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

void releaseTreeHandle(const uint8_t* mark, const void* object) {
    if (mark == nullptr)
        return;
    if (HandleArea* area = contentHandles().liveAreaAt(mark))
        area->release(mark, object);
}

} // namespace host
