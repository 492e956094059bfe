// Validation of the handles the content model gives out (contents, elements, clips, colour
// spaces, ExtGStates, soft masks, fonts, DeviceN colours). Each object registers itself while
// it lives; a handle never given raises "Bad parameter.", one of another kind too, and one whose
// object is gone (released, or its document closed) raises "The object no longer exists.".
#pragma once

#include "core/Errors.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace host {

class Document;

enum class HandleKind {
    Content,
    Element,
    Clip,
    ClipItem,
    ColorSpace,
    ExtGState,
    SoftMask,
    Font,
    DeviceNColor,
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

private:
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
