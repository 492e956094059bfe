// Validation of the handles the content model gives out. Clips, colour spaces, ExtGStates, soft
// masks, fonts and DeviceN colours register themselves while they live; contents and elements
// are marks in the areas of their trees (see TreeHandles). A handle never given raises "Bad
// parameter.", one of another kind too, and one whose object is gone (released, or its document
// closed) raises "The object no longer exists.".
#pragma once

#include "core/Errors.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace host {

class Document;

enum class HandleKind {
    Clip,
    ClipItem,
    ColorSpace,
    ExtGState,
    SoftMask,
    Font,
    DeviceNColor,
};

// The owner of a run of handles (see TreeHandles): an element tree whose objects may be
// dropped and built again while their handles live on.
class HandleArea {
public:
    // Builds the tree again, so that its handles name objects.
    virtual void restore() = 0;
    // The tree is kept from now on: a caller holds something that lives in it.
    virtual void keep() = 0;
    // The object a handle of the area names (a content or an element, as asked), the tree built
    // again when it was dropped; raises as ContentHandles describes.
    virtual void* object(const void* handle, bool content) = 0;
    // The object is destroyed: its handle, when it still names it, is gone for good.
    virtual void release(const void* handle, const void* object) = 0;

protected:
    ~HandleArea() = default;
};

class ContentHandles {
public:
    // The document is not kept: a handle is checked by its address and kind alone.
    void add(const void* object, HandleKind kind, Document&);
    void remove(const void* object);
    // The kind of a live handle; raises as described above.
    HandleKind kindOf(const void* handle) const;
    template <class T> T* get(const void* handle, HandleKind kind) const {
        if (kindOf(handle) != kind)
            raise(BadParameter);
        return const_cast<T*>(static_cast<const T*>(handle));
    }

    // Handles that are the addresses of the `count` bytes from `begin`, owned by `owner`; an
    // area overlapping them that had ended is forgotten.
    void addArea(const void* begin, size_t count, HandleArea& owner);
    // The owner is gone: handles in the area raise "The object no longer exists." from now on.
    void endArea(const void* begin);
    // The owner is gone and gave none of the area's handles: nobody can hold one, so the area
    // is forgotten rather than kept ended.
    void forgetArea(const void* begin);
    // Live and ended areas known.
    size_t areaCount() const { return areas_.size(); }
    // The owner of the live area holding the handle, or null. A handle in an area that ended
    // and not registered since raises.
    HandleArea* areaOf(const void* handle) const;
    // The same without raising: null also for a handle of an area that ended.
    HandleArea* liveAreaAt(const void* handle) const;

private:
    bool registered(const void* handle) const;
    struct Area {
        uintptr_t end;
        HandleArea* owner; // null once ended
    };
    std::map<uintptr_t, Area> areas_; // by first address
    // The area, live or ended, holding the address; null for none.
    const std::pair<const uintptr_t, Area>* areaAt(const void* handle) const;
    mutable const std::pair<const uintptr_t, Area>* lastArea_ = nullptr;

    // One word per handle ever given: the address with the kind in its top byte and "alive" in
    // its lowest bit (the objects are word-aligned and live below 2^56), in an open-addressed
    // table that is never shrunk, so that stale handles stay known.
    uint64_t* slot(uint64_t address) const;
    void grow();
    std::vector<uint64_t> slots_;
    size_t used_ = 0;
    // The slot of the handle added or checked last: callers ask about one handle several times
    // in a row, and a probe of the table is a cache miss.
    mutable uint64_t lastAddress_ = 0;
    mutable uint64_t* lastSlot_ = nullptr;
    uint64_t* cachedSlot(uint64_t address) const;
    // Addresses that do not fit the packing (none on the platforms we build for).
    std::unordered_map<const void*, std::pair<HandleKind, bool>> others_;
};

ContentHandles& contentHandles();

// A member that registers its owner for as long as the owner lives.
class HandleRegistration {
public:
    HandleRegistration(const void* owner, HandleKind kind, Document& doc) : owner_(owner) {
        contentHandles().add(owner, kind, doc);
    }
    ~HandleRegistration() { contentHandles().remove(owner_); }
    HandleRegistration(const HandleRegistration&) = delete;
    HandleRegistration& operator=(const HandleRegistration&) = delete;

private:
    const void* owner_;
};

// The same, made when the owner's handle is first given out: objects whose handles nobody asks
// for (most elements) cost no registry entry.
class LazyHandleRegistration {
public:
    LazyHandleRegistration() = default;
    ~LazyHandleRegistration() {
        if (owner_ != nullptr)
            contentHandles().remove(owner_);
    }
    LazyHandleRegistration(const LazyHandleRegistration&) = delete;
    LazyHandleRegistration& operator=(const LazyHandleRegistration&) = delete;
    void ensure(const void* owner, HandleKind kind, Document& doc) {
        if (owner_ == nullptr) {
            contentHandles().add(owner, kind, doc);
            owner_ = owner;
        }
    }

private:
    const void* owner_ = nullptr;
};

} // namespace host
