// The handle table of one document's Cos objects. A HostCosObj is (object id, document tag);
// one underlying qpdf object always gets the same id, so reading a value again finds its
// entry instead of adding one. Indirect objects are keyed by object number, direct ones by the
// qpdf object they share with their container (the table holds a handle, so that object, and
// its address, stay alive while the entry exists).
#pragma once

#include "core/FlatMap.h"
#include "host/HostTypes.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace host {

class CosStore {
public:
    explicit CosStore(uint32_t tag) : tag_(tag) {}

    uint32_t tag() const { return tag_; }
    // The HostCosObj of an object of this document; the null object for a null.
    HostCosObj handleOf(QPDFObjectHandle object);
    // The object of an id of this document; raises "The object no longer exists." for a freed
    // one and "Bad parameter." for an id never given.
    QPDFObjectHandle& object(uint32_t id);
    bool isFreed(uint32_t id) const;
    // Later use of the id raises; the id is never given again, so a stale handle never names
    // another object. The table lets go of the object as soon as nothing else holds it (a
    // freed indirect object at once, since the document keeps it as null; a direct one once
    // no container holds it), so a plug-in that makes and frees objects all day leaves only
    // the id's small entry behind.
    void markFreed(uint32_t id);
    // Frees the id of a direct object that nothing but this table holds any more (the
    // container it was read from is gone); an object held elsewhere keeps its id.
    void freeUnheld(uint32_t id);
    // Entries that still hold their object.
    size_t held() const { return entries_.size() - released_; }
    // The id of an object already in the table, 0 when it has none.
    uint32_t find(QPDFObjectHandle& object) const;

    // The host's scratch document, whose numbers are a space of their own.
    void setScratch(const QPDF* scratch) { scratch_ = scratch; }
    // A pending object, found until now by its address, was numbered in place.
    void renumbered(const void* address, QPDFObjectHandle numbered);
    // The id of an object names another one from now on (a scratch stream moved into the
    // document, and its dictionary).
    void replaced(QPDFObjectHandle before, QPDFObjectHandle after);

    // Changes to objects, for texts kept from them (a drawn form's): each change of an object's
    // entries or data is logged by the object's address until the one reader of the log takes
    // it. A log nobody takes is dropped at a bound, and the drop counted: the reader then knows
    // that anything may have changed.
    void changed(QPDFObjectHandle object);
    std::vector<const void*> takeChanges() { return std::exchange(changeLog_, {}); }
    uint64_t droppedChanges() const { return droppedChanges_; }

    // Bytes kept for HostCosReadStringBytes, valid until the next read of that object.
    const std::string& keepString(uint32_t id, std::string bytes);
    // The name object of a dictionary key, made once per key.
    HostCosObj keyName(const std::string& key);

    size_t size() const { return entries_.size(); }
    // Starts fetching the entry of an id, for a call that reads it soon after.
    void prefetch(uint32_t id) const {
        if (id != 0 && id <= entries_.size())
            __builtin_prefetch(&entries_[id - 1]);
    }

private:
    uint64_t keyOf(const QPDFObjectHandle& object) const;
    // Lets go of a freed entry's object when nothing else holds it; answers whether it did.
    bool release(uint32_t id);
    void sweep();

    // Small, so that the entries of a long document's objects take few cache lines.
    struct Entry {
        QPDFObjectHandle object;
        bool freed = false;
    };

    uint32_t tag_;
    const QPDF* scratch_ = nullptr;
    // entries_[id - 1]. A deque never moves its entries: growing copies no qpdf handle, which
    // would touch every object of a long document once more, and a reference to an object
    // stays valid while others are added.
    std::deque<Entry> entries_;
    // Looked up for every value read: a hash keeps that as quick in a long document as in a
    // short one. Indirect objects by object and generation number, direct ones by address.
    FlatMap<uint32_t> indirect_;
    FlatMap<uint32_t> direct_;
    std::map<std::string, HostCosObj> keyNames_;
    // Freed direct objects a container still held when they were freed, looked at again once
    // as many more have been freed.
    std::vector<uint32_t> freedHeld_;
    size_t sweepAt_ = 64;
    size_t released_ = 0;
    std::unordered_map<uint32_t, std::string> stringBytes_; // by id
    std::vector<const void*> changeLog_;
    uint64_t droppedChanges_ = 0;
};

} // namespace host
