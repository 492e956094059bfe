// The flat map of the host's handle tables: keys found after the table grew, absent keys not
// found, keys that share their low or high bits kept apart, a value replaced in place.
#include "core/FlatMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>

namespace {

TEST(FlatMap, EveryStoredKeyIsFoundAndNoOtherKey) {
    struct Case {
        const char* title;
        uint64_t (*key)(uint64_t i);
    };
    const Case cases[] = {
        {"object numbers, generation 0", [](uint64_t i) -> uint64_t { return (i + 1) << 32; }},
        {"one object number, many generations",
         [](uint64_t i) -> uint64_t { return (7ull << 32) | i; }},
        {"heap addresses 16 bytes apart",
         [](uint64_t i) -> uint64_t { return 0x7f0000001000ull + 16 * i; }},
        {"keys a power of two apart", [](uint64_t i) -> uint64_t { return (i + 1) << 20; }},
    };
    for (const Case& c : cases) {
        host::FlatMap<uint32_t> map;
        EXPECT_EQ(map.find(c.key(0)), nullptr) << c.title;
        const uint32_t count = 50000;
        for (uint32_t i = 0; i < count; ++i)
            map.assign(c.key(i), i + 1);
        EXPECT_EQ(map.size(), count) << c.title;
        uint32_t wrong = 0;
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t* found = map.find(c.key(i));
            wrong += found == nullptr || *found != i + 1;
        }
        EXPECT_EQ(wrong, 0u) << c.title;
        for (uint64_t i = count; i < count + 1000; ++i)
            wrong += map.find(c.key(i)) != nullptr;
        EXPECT_EQ(wrong, 0u) << c.title;
    }
}

TEST(FlatMap, AssigningAStoredKeyAgainReplacesItsValue) {
    host::FlatMap<uint32_t> map;
    for (uint64_t key = 1; key <= 100; ++key)
        map.assign(key, 1);
    map.assign(42, 2);
    EXPECT_EQ(map.size(), 100u);
    ASSERT_NE(map.find(42), nullptr);
    EXPECT_EQ(*map.find(42), 2u);
    EXPECT_EQ(*map.find(41), 1u);
}

TEST(FlatMap, ErasedKeysAreGoneAndEveryOtherKeyIsStillFound) {
    // Keys crowded into long runs (a small range, many sharing a home slot) and erased in a
    // random order, against a plain map doing the same.
    std::mt19937_64 random(24);
    host::FlatMap<uint32_t> map;
    std::unordered_map<uint64_t, uint32_t> expected;
    for (uint32_t step = 0; step < 200000; ++step) {
        const uint64_t key = 1 + random() % 3000;
        if (random() % 3 == 0) {
            map.erase(key);
            expected.erase(key);
        } else {
            map.assign(key, step);
            expected[key] = step;
        }
    }
    EXPECT_EQ(map.size(), expected.size());
    uint32_t wrong = 0;
    for (uint64_t key = 1; key <= 3000; ++key) {
        const uint32_t* found = map.find(key);
        auto it = expected.find(key);
        wrong += it == expected.end() ? found != nullptr : found == nullptr || *found != it->second;
    }
    EXPECT_EQ(wrong, 0u);
    map.erase(999999); // a key never stored
    EXPECT_EQ(map.size(), expected.size());
}

} // namespace
