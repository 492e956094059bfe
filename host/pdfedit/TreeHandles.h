// The handles of one element tree (a page's content, or a form's): one slot word per content
// and element, given in the order a walk of the tree meets them, and the handle is the slot's
// address. A tree read again from the same content meets the same objects in the same order,
// so a tree can be dropped while nobody uses it and built again when one of its handles is
// used: the handles, and what they name, stay the same.
#pragma once

#include "pdfedit/ContentHandles.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace host {

class Content;
class Element;

// What a slot word holds: the object's address, with the kind, "gone" and "given" in its low
// bits (the objects are word-aligned). An address of 0 means the tree is dropped.
namespace slot {
constexpr uint64_t Gone = 1;      // the object was destroyed for good
constexpr uint64_t IsContent = 2; // a content, not an element
constexpr uint64_t Given = 4;     // the handle was given out: the slot must outlive the tree
constexpr uint64_t AddressMask = ~uint64_t{7};
constexpr uint64_t Marks = IsContent | Given; // what a slot keeps when its object goes

inline uint64_t of(const void* object, bool content) {
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(object)) | (content ? IsContent : 0);
}
// Marks the slot gone when it still names the object.
inline void release(uint64_t* slot, const void* object) {
    if (slot != nullptr && (*slot & AddressMask) == of(object, false))
        *slot = Gone | (*slot & Marks);
}
} // namespace slot

class TreeHandles final : public HandleArea {
public:
    // `rebuild` builds the tree again after drop(); empty for trees that are never dropped.
    explicit TreeHandles(std::function<void()> rebuild = {});
    ~TreeHandles();
    TreeHandles(const TreeHandles&) = delete;
    TreeHandles& operator=(const TreeHandles&) = delete;

    // Gives the root and every element and nested content below it (forms' trees are trees of
    // their own) their slots, in walk order. A tree read again gets the slots it had; one that
    // grew gets more. Slots left over are gone when the tree is `whole`; a tree read only in
    // part keeps them for the elements still to be read.
    void attach(Content& root, bool whole = true);
    // The tree is about to be destroyed; its handles wait for rebuild.
    void drop();

    void restore() override;
    void keep() override { kept_ = true; }
    bool kept() const { return kept_; }
    // Whether any handle of the tree was given out: when none was, a dropped tree needs no
    // slots, as nobody can ask for one.
    bool anyGiven() const;

private:
    uint64_t* slotAt(size_t index);
    void grow(size_t count);

    std::function<void()> rebuild_;
    bool kept_ = false;
    struct Chunk {
        std::unique_ptr<uint64_t[]> slots;
        size_t count;
    };
    std::vector<Chunk> chunks_;
    size_t capacity_ = 0;
    size_t used_ = 0;
};

// The objects behind handles, rebuilding a dropped tree when one of its handles is used. Raise
// "Bad parameter." for null handles, handles never given and handles of another kind, and "The
// object no longer exists." for handles whose object is gone.
Content& contentOfSlot(const void* handle);
Element& elementOfSlot(const void* handle);

// The tree holding the handle's object is kept from now on (a caller holds something that lives
// in it, or changed it). Handles of no tree are left alone.
void keepTreeOf(const void* handle);

} // namespace host
