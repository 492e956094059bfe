// The id index of the Cos handle table: keys found after the table grew, absent keys answered 0,
// keys that share their low or high bits kept apart.
#include "cos/IdIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(IdIndex, EveryStoredKeyIsFoundAndNoOtherKey) {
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
        host::IdIndex index;
        EXPECT_EQ(index.find(c.key(0)), 0u) << c.title;
        const uint32_t count = 50000;
        for (uint32_t i = 0; i < count; ++i)
            index.insert(c.key(i), i + 1);
        EXPECT_EQ(index.size(), count) << c.title;
        uint32_t wrong = 0;
        for (uint32_t i = 0; i < count; ++i)
            wrong += index.find(c.key(i)) != i + 1;
        EXPECT_EQ(wrong, 0u) << c.title;
        for (uint64_t i = count; i < count + 1000; ++i)
            wrong += index.find(c.key(i)) != 0;
        EXPECT_EQ(wrong, 0u) << c.title;
    }
}

} // namespace
