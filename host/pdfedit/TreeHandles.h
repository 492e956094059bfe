// The handles of one element tree (a page's content, or a form's): one mark byte per content and
// element, given in the order a walk of the tree meets them, and the handle is the byte's
// address. A tree read again from the same content meets the same objects in the same order,
// so a tree can be dropped while nobody uses it and built again when one of its handles is
// used: the handles, and what they name, stay the same. What each handle names is kept apart,
// only while the tree is built: a dropped tree whose handles were given keeps a byte for each.
#pragma once

#include "pdfedit/ContentHandles.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace host {

class Content;
class Element;

// What a mark byte holds.
namespace slot {
constexpr uint8_t Gone = 1;      // the object was destroyed for good
constexpr uint8_t IsContent = 2; // a content, not an element
constexpr uint8_t Given = 4;     // the handle was given out: the mark must outlive the tree
constexpr uint8_t Marks = IsContent | Given; // what a mark keeps when its object goes
} // namespace slot

class TreeHandles final : public HandleArea {
public:
    // `rebuild` builds the tree again after drop(); empty for trees that are never dropped.
    explicit TreeHandles(std::function<void()> rebuild = {});
    ~TreeHandles();
    TreeHandles(const TreeHandles&) = delete;
    TreeHandles& operator=(const TreeHandles&) = delete;

    // Gives the root and every element and nested content below it (forms' trees are trees of
    // their own) their marks, in walk order. A tree read again gets the marks it had; one that
    // grew gets more. Marks left over are gone when the tree is `whole`; a tree read only in
    // part keeps them for the elements still to be read.
    void attach(Content& root, bool whole = true);
    // The tree is about to be destroyed; its handles wait for rebuild.
    void drop();

    void restore() override;
    void keep() override { kept_ = true; }
    void* object(const void* handle, bool content) override;
    void release(const void* handle, const void* object) override;
    bool kept() const { return kept_; }
    // Whether any handle of the tree was given out: when none was, a dropped tree needs no
    // marks, as nobody can ask for one.
    bool anyGiven() const;

private:
    // The place of a handle among the marks, in walk order; SIZE_MAX for none.
    size_t indexOf(const void* handle) const;
    // The mark at an index below the capacity.
    uint8_t& markAt(size_t index);
    void grow(size_t count);

    std::function<void()> rebuild_;
    bool kept_ = false;
    // The marks, in chunks that never move (their addresses are the handles); each chunk at
    // least as large as all before it, so a tree has few.
    struct Chunk {
        std::unique_ptr<uint8_t[]> marks;
        size_t count;
    };
    std::vector<Chunk> chunks_;
    size_t capacity_ = 0;
    size_t used_ = 0;
    // What the handle at each index names while the tree is built; empty once dropped.
    std::vector<void*> objects_;
};

// The objects behind handles, rebuilding a dropped tree when one of its handles is used. Raise
// "Bad parameter." for null handles, handles never given and handles of another kind, and "The
// object no longer exists." for handles whose object is gone.
Content& contentOfSlot(const void* handle);
Element& elementOfSlot(const void* handle);

// The tree holding the handle's object is kept from now on (a caller holds something that lives
// in it, or changed it). Handles of no tree are left alone.
void keepTreeOf(const void* handle);

// The object is destroyed: its handle, when it still names it, is gone for good.
void releaseTreeHandle(const uint8_t* mark, const void* object);

} // namespace host
