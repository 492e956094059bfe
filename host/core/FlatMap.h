// A map from a nonzero 64-bit key (an object number, an address) to a small value, in one flat
// array probed linearly. A look-up touches one cache line where a node-based hash map touches a
// bucket and then a node; in a long document, whose tables no longer fit the caches, the host
// makes such a look-up for nearly every call. A key removed leaves no mark: the keys after it in
// its run move back into the gap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

template <class Value> class FlatMap {
public:
    // The value stored under the key, null when there is none.
    const Value* find(uint64_t key) const {
        if (slots_.empty())
            return nullptr;
        for (std::size_t i = slotOf(key);; i = (i + 1) & mask()) {
            const Slot& slot = slots_[i];
            if (slot.key == key)
                return &slot.value;
            if (slot.key == 0)
                return nullptr;
        }
    }

    // Stores the value under the key, replacing the one stored before.
    void assign(uint64_t key, const Value& value) {
        if (2 * (used_ + 1) > slots_.size())
            grow();
        Slot& slot = slots_[probe(key)];
        if (slot.key == 0)
            ++used_;
        slot = Slot{key, value};
    }

    // Removes the key and its value; nothing when the key is not stored.
    void erase(uint64_t key) {
        if (slots_.empty())
            return;
        std::size_t gap = probe(key);
        if (slots_[gap].key == 0)
            return;
        --used_;
        // Every later key of the run whose home lies at or before the gap moves into it, so that
        // a look-up never meets an empty slot before its key.
        for (std::size_t i = (gap + 1) & mask(); slots_[i].key != 0; i = (i + 1) & mask()) {
            const std::size_t home = slotOf(slots_[i].key);
            const bool between = gap <= i ? (gap < home && home <= i) : (gap < home || home <= i);
            if (between)
                continue;
            slots_[gap] = slots_[i];
            gap = i;
        }
        slots_[gap] = Slot{};
    }

    std::size_t size() const { return used_; }

    // Starts fetching the slot where the key would be, for a look-up soon after.
    void prefetch(uint64_t key) const {
        if (!slots_.empty())
            __builtin_prefetch(&slots_[slotOf(key)]);
    }

    void clear() {
        slots_.clear();
        used_ = 0;
        shift_ = 64;
    }

private:
    struct Slot {
        uint64_t key = 0;
        Value value{};
    };

    std::size_t mask() const { return slots_.size() - 1; }

    // Fibonacci hashing: object numbers and heap addresses both spread over the whole table.
    std::size_t slotOf(uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    // The slot holding the key, or the empty slot where it goes.
    std::size_t probe(uint64_t key) const {
        std::size_t i = slotOf(key);
        while (slots_[i].key != 0 && slots_[i].key != key)
            i = (i + 1) & mask();
        return i;
    }

    void grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        const std::size_t capacity = old.empty() ? 64 : 2 * old.size();
        slots_.assign(capacity, Slot{});
        shift_ = 64;
        for (std::size_t c = capacity; c > 1; c >>= 1)
            --shift_;
        for (const Slot& slot : old)
            if (slot.key != 0)
                slots_[probe(slot.key)] = slot;
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    unsigned shift_ = 64;
};

} // namespace host
