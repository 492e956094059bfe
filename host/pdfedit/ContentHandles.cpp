/*
 * Checks that handles are known, alive and of the right kind. Objects registered one by one take
 * one 64-bit word each, in an open-addressed table: the address, the kind in the top byte and an
 * alive bit. remove only clears the alive bit, so a stale handle raises "no longer exists" instead
 * of "bad parameter". Addresses that do not fit this packing go in others_. Areas are address
 * ranges owned by a HandleArea, in a map ordered by first address; ending an area nulls its owner.
 * The table lookup and the area lookup both cache their last result.
 */
#include "pdfedit/ContentHandles.h"

namespace host {
namespace {

// Bit 0 is free because registered objects are word-aligned. The kind sits in bits 56 to 63, the
// address in the low 56 bits.
constexpr uint64_t AliveBit = 1;
constexpr int KindShift = 56;
constexpr uint64_t AddressMask = (uint64_t{1} << KindShift) - 1;

bool packable(const void* object) {
    const auto address = reinterpret_cast<uintptr_t>(object);
    return (address & AliveBit) == 0 && (address & ~AddressMask) == 0;
}

} // namespace

ContentHandles& contentHandles() {
    // Never destroyed: objects that outlive main (a document left open in a static) still
    // unregister themselves at exit.
    static ContentHandles& instance = *new ContentHandles;
    return instance;
}

// Returns the slot holding the address, or the empty slot where it would go. Probing is linear and
// wraps around, and the mask needs a power-of-two table, which grow keeps (1024, then doubling).
// Needs a non-empty table. Two objects 16 bytes apart in one page get adjacent slots.
uint64_t* ContentHandles::slot(uint64_t address) const {
    // The 4 KiB page of the address picks a block of 256 slots, its place in the page the slot
    // in the block: objects made one after the other (a page's elements) land in neighbouring
    // slots, so registering and checking them walks the table instead of jumping through it.
    const size_t mask = slots_.size() - 1;
    const uint64_t block = ((address >> 12) * 0x9E3779B97F4A7C15ull) >> 32;
    size_t i = static_cast<size_t>((block << 8) | ((address >> 4) & 0xFF)) & mask;
    auto* table = const_cast<uint64_t*>(slots_.data());
    // The comparison strips the kind and the alive bit, so a stale entry is still found.
    while (table[i] != 0 && (table[i] & AddressMask & ~AliveBit) != address)
        i = (i + 1) & mask;
    return &table[i];
}

uint64_t* ContentHandles::cachedSlot(uint64_t address) const {
    // grow resets lastSlot_, because its pointer would point into the old table.
    if (lastSlot_ == nullptr || lastAddress_ != address) {
        lastSlot_ = slot(address);
        lastAddress_ = address;
    }
    return lastSlot_;
}

void ContentHandles::grow() {
    lastSlot_ = nullptr;
    std::vector<uint64_t> old = std::move(slots_);
    // Stale entries are copied with their bits, so the table never sheds them.
    slots_.assign(old.empty() ? 1024 : old.size() * 2, 0);
    for (uint64_t entry : old)
        if (entry != 0)
            *slot(entry & AddressMask & ~AliveBit) = entry;
}

void ContentHandles::add(const void* object, HandleKind kind, Document&) {
    if (!packable(object)) {
        others_[object] = {kind, true};
        return;
    }
    // Keeps at most three quarters of the slots in use: 1024 slots grow when a 769th entry would
    // be added.
    if ((used_ + 1) * 4 > slots_.size() * 3)
        grow();
    const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(object));
    uint64_t* s = cachedSlot(address);
    // An address freed and used again overwrites its old entry in place: a new kind, alive again,
    // and used_ unchanged.
    if (*s == 0)
        ++used_;
    *s = address | (static_cast<uint64_t>(kind) << KindShift) | AliveBit;
}

void ContentHandles::remove(const void* object) {
    if (!packable(object)) {
        auto found = others_.find(object);
        if (found != others_.end())
            found->second.second = false;
        return;
    }
    if (slots_.empty())
        return;
    uint64_t* s = cachedSlot(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(object)));
    *s &= ~AliveBit;
}

// Null or unknown raises BadParameter; known but removed raises ObjectNoLongerExists.
HandleKind ContentHandles::kindOf(const void* handle) const {
    if (handle == nullptr)
        raise(BadParameter);
    if (!packable(handle)) {
        auto found = others_.find(handle);
        if (found == others_.end())
            raise(BadParameter);
        if (!found->second.second)
            raise(ObjectNoLongerExists);
        return found->second.first;
    }
    if (slots_.empty())
        raise(BadParameter);
    const uint64_t entry = *cachedSlot(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(handle)));
    if (entry == 0)
        raise(BadParameter);
    if ((entry & AliveBit) == 0)
        raise(ObjectNoLongerExists);
    return static_cast<HandleKind>(entry >> KindShift);
}

bool ContentHandles::registered(const void* handle) const {
    if (!packable(handle))
        return others_.count(handle) != 0;
    return !slots_.empty() &&
           *cachedSlot(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(handle))) != 0;
}

void ContentHandles::addArea(const void* begin, size_t count, HandleArea& owner) {
    const auto first = reinterpret_cast<uintptr_t>(begin);
    const uintptr_t end = first + count;
    // Memory of an ended area may have been given to this one.
    auto it = areas_.lower_bound(first);
    if (it != areas_.begin() && std::prev(it)->second.end > first)
        --it;
    while (it != areas_.end() && it->first < end)
        it = areas_.erase(it);
    // The cached area may have been erased.
    lastArea_ = nullptr;
    areas_.emplace(first, Area{end, &owner});
}

void ContentHandles::endArea(const void* begin) {
    auto found = areas_.find(reinterpret_cast<uintptr_t>(begin));
    // The entry stays, owner null, so its addresses are still known as ended.
    if (found != areas_.end())
        found->second.owner = nullptr;
}

void ContentHandles::forgetArea(const void* begin) {
    if (areas_.erase(reinterpret_cast<uintptr_t>(begin)) != 0)
        lastArea_ = nullptr;
}

const std::pair<const uintptr_t, ContentHandles::Area>*
ContentHandles::areaAt(const void* handle) const {
    const auto address = reinterpret_cast<uintptr_t>(handle);
    const std::pair<const uintptr_t, Area>* area = lastArea_;
    if (area == nullptr || address < area->first || address >= area->second.end) {
        // upper_bound, then one step back, gives the last area starting at or before the address.
        // It holds the address only if the address is below its end.
        auto it = areas_.upper_bound(address);
        if (it == areas_.begin() || address >= std::prev(it)->second.end)
            return nullptr;
        area = &*std::prev(it);
        lastArea_ = area;
    }
    return area;
}

HandleArea* ContentHandles::areaOf(const void* handle) const {
    const std::pair<const uintptr_t, Area>* area = areaAt(handle);
    if (area == nullptr)
        return nullptr;
    // In an ended area, an address registered one by one since then is not an error: it gets null,
    // as outside any area.
    if (area->second.owner == nullptr) {
        // Objects registered one by one may live where an ended area's handles were.
        if (!registered(handle))
            raise(ObjectNoLongerExists);
        return nullptr;
    }
    return area->second.owner;
}

HandleArea* ContentHandles::liveAreaAt(const void* handle) const {
    const std::pair<const uintptr_t, Area>* area = areaAt(handle);
    return area == nullptr ? nullptr : area->second.owner;
}

} // namespace host
