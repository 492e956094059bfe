// A map from a nonzero 64-bit key to an object id, in one flat array probed linearly. A lookup
// touches one cache line where a node-based hash map touches a bucket and then a node; in a
// long document, whose table no longer fits the caches, every Cos call that hands back an
// object makes such a lookup. Keys are never removed (the store never gives an id back).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

class IdIndex {
public:
    // The id stored under the key, 0 when there is none.
    uint32_t find(uint64_t key) const {
        if (slots_.empty())
            return 0;
        for (std::size_t i = slotOf(key);; i = (i + 1) & mask()) {
            const Slot& slot = slots_[i];
            if (slot.key == key)
                return slot.id;
            if (slot.key == 0)
                return 0;
        }
    }

    // Stores the id under a key not stored yet.
    void insert(uint64_t key, uint32_t id) {
        if (2 * (used_ + 1) > slots_.size())
            grow();
        place(key, id);
        ++used_;
    }

    std::size_t size() const { return used_; }

private:
    struct Slot {
        uint64_t key = 0;
        uint32_t id = 0;
    };

    std::size_t mask() const { return slots_.size() - 1; }

    // Fibonacci hashing: object numbers and heap addresses both spread over the whole table.
    std::size_t slotOf(uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    void place(uint64_t key, uint32_t id) {
        std::size_t i = slotOf(key);
        while (slots_[i].key != 0)
            i = (i + 1) & mask();
        slots_[i] = Slot{key, id};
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
                place(slot.key, slot.id);
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    unsigned shift_ = 64;
};

} // namespace host
