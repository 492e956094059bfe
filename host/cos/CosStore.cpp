#include "cos/CosStore.h"

#include "core/Errors.h"
#include "cos/ScratchDocuments.h"

#include <algorithm>

namespace host {

namespace {

uint64_t indirectKey(const QPDFObjGen& og) {
    return static_cast<uint64_t>(static_cast<uint32_t>(og.getObj())) << 32 |
           static_cast<uint32_t>(og.getGen());
}

} // namespace

// Scratch objects are numbered apart from the document's, and each scratch document apart from
// the others: their keys carry the top bit of the generation, which no generation of a file
// reaches, and the scratch document's serial in place of the generation, always 0 there.
uint64_t CosStore::keyOf(const QPDFObjectHandle& object) const {
    const uint64_t key = indirectKey(object.getObjGen());
    const uint32_t serial = scratches_ == nullptr ? 0 : scratches_->serialOf(object);
    return serial == 0 ? key : key | 0x80000000u | (serial & 0x7FFFFFFFu);
}

uint32_t CosStore::find(QPDFObjectHandle& object) const {
    const uint32_t* id =
        object.isIndirect() ? indirect_.find(keyOf(object)) : direct_.find(directKey(object));
    return id == nullptr ? 0 : *id;
}

void CosStore::changed(QPDFObjectHandle object) {
    constexpr size_t kLogBound = size_t{1} << 20;
    if (!object.isInitialized())
        return;
    if (changeLog_.size() >= kLogBound) {
        changeLog_.clear();
        ++droppedChanges_;
    }
    changeLog_.push_back(object.getObjectPtr());
}

// A container that held the object inline now refers to it by number: the change is logged, so
// that a text written from the container is written again.
void CosStore::renumbered(const void* address, QPDFObjectHandle numbered) {
    changed(numbered);
    const uint64_t before = reinterpret_cast<uintptr_t>(address);
    const uint32_t* id = direct_.find(before);
    if (id == nullptr)
        return;
    const uint32_t kept = *id;
    direct_.erase(before);
    indirect_.assign(keyOf(numbered), kept);
}

void CosStore::replaced(QPDFObjectHandle before, QPDFObjectHandle after) {
    const uint32_t id = find(before);
    if (id == 0)
        return;
    if (before.isIndirect())
        indirect_.erase(keyOf(before));
    else
        direct_.erase(directKey(before));
    entryAt(id).object = after;
    if (after.isIndirect())
        indirect_.assign(keyOf(after), id);
    else
        direct_.assign(directKey(after), id);
}

HostCosObj CosStore::handleOf(QPDFObjectHandle object) {
    if (!object.isInitialized() || object.isNull())
        return HostCosObj{0, 0};
    if (uint32_t id = find(object))
        return HostCosObj{id, tag_};
    const uint32_t id = ++given_;
    const size_t index = (id - 1) / kPageEntries;
    if (index == pages_.size()) {
        pages_.push_back(std::make_unique<Page>());
        ++pagesKept_;
    }
    Page& page = *pages_[index];
    page.entries[(id - 1) % kPageEntries] = Entry{object};
    ++page.live;
    if (object.isIndirect())
        indirect_.assign(keyOf(object), id);
    else
        direct_.assign(directKey(object), id);
    return HostCosObj{id, tag_};
}

QPDFObjectHandle& CosStore::object(uint32_t id) {
    if (id == 0 || id > given_)
        raise(BadParameter);
    Entry* found = entryOf(id);
    if (found == nullptr || found->freed)
        raise(ObjectNoLongerExists);
    Entry& entry = *found;
    if (!entry.object.isInitialized())
        parsedText(entry.text); // let go with its parse: parsed again, the entry gets its object
    return entry.object;
}

bool CosStore::isFreed(uint32_t id) const {
    const Entry* entry = entryOf(id);
    return entry == nullptr || entry->freed;
}

void CosStore::markFreed(uint32_t id) {
    Entry* entry = entryOf(id);
    if (entry == nullptr || entry->freed)
        return;
    entry->freed = true;
    stringBytes_.erase(id);
    if (!release(id))
        freedHeld_.push_back(id);
    if (freedHeld_.size() >= sweepAt_)
        sweep();
}

void CosStore::freeUnheld(uint32_t id) {
    Entry* entry = entryOf(id);
    if (entry == nullptr || entry->freed)
        return;
    QPDFObjectHandle& object = entry->object;
    // The count includes the copy asked for. An object let go is held by nothing.
    if (!object.isInitialized() || (!object.isIndirect() && object.getObj().use_count() <= 2))
        markFreed(id);
}

bool CosStore::release(uint32_t id) {
    Entry& entry = entryAt(id);
    QPDFObjectHandle& object = entry.object;
    if (!object.isInitialized()) {
        // Let go with a parse: nothing holds it, and no address names it.
    } else if (object.isIndirect()) {
        indirect_.erase(keyOf(object));
    } else {
        // While a container holds a freed direct object, reading it there must find the freed
        // id: the table keeps it, and its address, until the container lets go too. The count
        // includes the copy asked for.
        if (object.getObj().use_count() > 2)
            return false;
        direct_.erase(directKey(object));
    }
    object = QPDFObjectHandle();
    ++released_;
    giveBack(id);
    return true;
}

// A page all of whose ids are given and let go goes; the page being filled stays for the next.
void CosStore::giveBack(uint32_t id) {
    const size_t index = (id - 1) / kPageEntries;
    if (--pages_[index]->live != 0 || index >= given_ / kPageEntries)
        return;
    pages_[index].reset();
    --pagesKept_;
}

void CosStore::sweep() {
    std::erase_if(freedHeld_, [&](uint32_t id) { return release(id); });
    sweepAt_ = std::max<size_t>(64, 2 * freedHeld_.size());
}

const std::string& CosStore::keepString(uint32_t id, std::string bytes) {
    std::string& kept = stringBytes_[id];
    kept = std::move(bytes);
    return kept;
}

HostCosObj CosStore::keyName(const std::string& key) {
    auto found = keyNames_.find(key);
    if (found != keyNames_.end())
        return found->second;
    const HostCosObj name = handleOf(QPDFObjectHandle::newName(key));
    keyNames_.emplace(key, name);
    return name;
}

} // namespace host
