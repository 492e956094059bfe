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
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace host {

class ScratchDocuments;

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
    // no container holds it), and gives back the entries of ids all let go, so a plug-in that
    // makes and frees objects all day leaves nothing behind.
    void markFreed(uint32_t id);
    // Frees the id of a direct object that nothing but this table holds any more (the
    // container it was read from is gone); an object held elsewhere keeps its id.
    void freeUnheld(uint32_t id);
    // Lets go of the freed direct objects no container holds any more.
    void releaseFreed() { sweep(); }
    // Entries that still hold their object.
    size_t held() const { return given_ - released_; }
    // Entries kept in memory: those of the pages of entries not given back.
    size_t entriesKept() const { return pagesKept_ * kPageEntries; }
    // The id of an object already in the table, 0 when it has none.
    uint32_t find(QPDFObjectHandle& object) const;

    // The host's scratch documents, whose numbers are spaces of their own.
    void setScratches(const ScratchDocuments* scratches) { scratches_ = scratches; }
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

    // Ids given, freed ones included.
    size_t size() const { return given_; }

    // Direct objects parsed from a text their owner keeps, such as a content's inline property
    // lists. A parse costs far more than its text, and a reader walking a page reads one list
    // after another while the page, and so every handle given, stays: the table keeps the latest
    // parses only. An older one that still reads as its text, and that nothing but the table
    // holds, is let go; its ids stay, and the text is parsed again, each id naming the object in
    // the same place, when one of them is used.
    //
    // The owner's index for its text, which must live at that address until `dropText`.
    uint32_t addText(const std::string& text);
    // The text parsed: the same objects until the parse is let go.
    QPDFObjectHandle& parsedText(uint32_t index);
    // The parse, when there is one, reads as something else than the text: a caller changed it.
    bool textChanged(uint32_t index);
    // Adds the ids given for the objects of the parse, containers first (none while let go).
    void parsedIds(uint32_t index, std::vector<uint32_t>& ids);
    // The owner and its text go. The ids of a parse let go are freed: nothing held those
    // objects; a parse that is there stays with its ids, for what still holds it.
    void dropText(uint32_t index, const std::string& text);
    // Parses kept before older ones are let go.
    static constexpr size_t kTextsKept = 64;
    // Starts fetching the entry of an id, for a call that reads it soon after.
    void prefetch(uint32_t id) const {
        if (id != 0 && id <= given_)
            if (const Page* page = pages_[(id - 1) / kPageEntries].get())
                __builtin_prefetch(&page->entries[(id - 1) % kPageEntries]);
    }

private:
    uint64_t keyOf(const QPDFObjectHandle& object) const;
    // The key of a direct object: the address of the qpdf object it shares with its container.
    static uint64_t directKey(const QPDFObjectHandle& object) {
        return reinterpret_cast<uintptr_t>(object.getObjectPtr());
    }
    // Lets go of a freed entry's object when nothing else holds it; answers whether it did.
    bool release(uint32_t id);
    void giveBack(uint32_t id);
    void sweep();

    // Small, so that the entries of a long document's objects take few cache lines.
    struct Entry {
        QPDFObjectHandle object; // none while let go with the parse of a text
        // While let go: that text's index, and the object's place in the parse's walk.
        uint32_t text = 0;
        uint16_t place = 0;
        bool freed = false;
    };
    // The entries of consecutive ids, given back once every id of the page is given and freed
    // and its object let go: a stale id of a page given back still reads as freed.
    static constexpr uint32_t kPageEntries = 64;
    struct Page {
        Entry entries[kPageEntries];
        uint32_t live = 0; // ids given whose object is not let go with their freeing
    };
    // The entry of an id given whose page is kept, null otherwise.
    Entry* entryOf(uint32_t id) const {
        if (id == 0 || id > given_)
            return nullptr;
        Page* page = pages_[(id - 1) / kPageEntries].get();
        return page == nullptr ? nullptr : &page->entries[(id - 1) % kPageEntries];
    }
    // The entry of an id known to be alive.
    Entry& entryAt(uint32_t id) { return *entryOf(id); }

    // Kept for every parsed text of a page, so small; the parse itself is kept apart, for the
    // few texts that have one.
    struct Text {
        const std::string* text = nullptr; // the owner's; null for an index free again
        uint32_t serial = 0;               // of the parse there now; 0 while none
        // While let go: the range of ids that holds those given for its objects.
        uint32_t firstId = 0;
        uint32_t lastId = 0;
    };
    Text& textAt(uint32_t index);
    bool differs(const Text& text, QPDFObjectHandle& root) const;
    // The ids let go with the text, each with its place.
    template <class Visit> void letGoIds(uint32_t index, Visit visit);
    void keepRecent(uint32_t index);
    void letGo(uint32_t index);

    uint32_t tag_;
    const ScratchDocuments* scratches_ = nullptr;
    // The entry of id is pages_[(id - 1) / kPageEntries]->entries[(id - 1) % kPageEntries]; a page
    // given back leaves a null. A page never moves its entries: growing copies no qpdf handle,
    // which would touch every object of a long document once more, and a reference to an object
    // stays valid while others are added.
    std::vector<std::unique_ptr<Page>> pages_;
    uint32_t given_ = 0;
    size_t pagesKept_ = 0;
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
    // Texts by index - 1; indexes free again; the latest parses, oldest first, with their serial.
    std::deque<Text> texts_;
    std::unordered_map<uint32_t, QPDFObjectHandle> parses_; // by index
    std::vector<uint32_t> freeTexts_;
    std::deque<std::pair<uint32_t, uint32_t>> recentTexts_;
    uint32_t textSerial_ = 0;
};

} // namespace host
