// The highlight content buffer over virtual memory: growing keeps the content, reserving
// regions moves the length and the position, allocation failures leave the buffer as it was.
#include "ContentBuffer.h"

#include <win32/StandInReset.h>
#include <win32/WinMemory.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class ContentBufferTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32::resetStandIn();
        baseline_ = win32::liveVirtualBlocks();
    }
    void TearDown() override {
        win32::failVirtualAllocCall(0);
        EXPECT_EQ(win32::liveVirtualBlocks(), baseline_);
    }
    static std::string text(const ContentBuffer& b) { return std::string(b.data, b.length); }

    size_t baseline_ = 0;
};

TEST_F(ContentBufferTest, AppendsGrowToTwiceTheNeedAndKeepTheContent) {
    ContentBuffer b;
    ASSERT_EQ(b.Init(8), 0);
    EXPECT_EQ(b.capacity, 8u);
    EXPECT_EQ(b.growStep, ContentBuffer::DefaultGrowStep);
    std::string expected;
    for (const char* piece : {"0 0 m\n", "10 10 l\n", "S\n"}) {
        ASSERT_EQ(b.Append(piece), 0);
        expected += piece;
        EXPECT_EQ(text(b), expected);
    }
    // 14 bytes did not fit into 8: room for twice 14, and the last piece fitted.
    EXPECT_EQ(b.capacity, 28u);
    EXPECT_EQ(b.bCommitted, 1);
    b.Free();
    EXPECT_EQ(b.data, nullptr);
    EXPECT_EQ(b.length, 0u);
}

TEST_F(ContentBufferTest, AFailedAllocationLeavesTheBufferAsItWas) {
    ContentBuffer b;
    win32::failVirtualAllocCall(1);
    EXPECT_EQ(b.Init(16), -1);
    EXPECT_EQ(b.data, nullptr);
    ASSERT_EQ(b.Init(4), 0);
    ASSERT_EQ(b.Append("abc"), 0);
    char* const block = b.data;
    win32::failVirtualAllocCall(1);
    EXPECT_EQ(b.Append("defgh"), -1);
    EXPECT_EQ(b.data, block);
    EXPECT_EQ(text(b), "abc");
    EXPECT_EQ(b.capacity, 4u);
    uint32_t count = 9;
    win32::failVirtualAllocCall(1);
    EXPECT_EQ(b.WriteAt(2, 10, true, &count), nullptr);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(text(b), "abc");
}

TEST_F(ContentBufferTest, GrowingBelowTheLengthCutsTheContent) {
    ContentBuffer b;
    ASSERT_EQ(b.Init(16), 0);
    ASSERT_EQ(b.Append("0123456789"), 0);
    uint32_t count = 0;
    b.WriteAt(10, 0, false, &count);
    EXPECT_EQ(b.position, 10u);
    ASSERT_EQ(b.Grow(4), 0);
    EXPECT_EQ(text(b), "0123");
    EXPECT_EQ(b.capacity, 16u);
    EXPECT_EQ(b.position, 0u);
    EXPECT_EQ(b.mark, 0u);
    ASSERT_EQ(b.Grow(64), 0);
    EXPECT_EQ(text(b), "0123");
    EXPECT_EQ(b.capacity, 64u);
}

TEST_F(ContentBufferTest, ReservedRegionsFitTheCapacityOrGrowTheBuffer) {
    struct Case {
        int64_t offset; // -1: at the position
        uint32_t n;
        bool grow;
        bool found;
        uint32_t count;
        uint32_t length;   // afterwards
        uint32_t capacity; // afterwards
    };
    // The buffer starts with 32 bytes of room, 10 used, its position at 10.
    const uint32_t step = 0x100;
    const Case cases[] = {
        {0, 10, false, true, 10, 10, 32},             // inside the content
        {-1, 6, false, true, 6, 16, 32},              // after the position
        {20, 20, false, true, 12, 32, 32},            // cut at the capacity
        {32, 4, false, true, 0, 32, 32},              // at the capacity: nothing left
        {40, 4, false, false, 0, 10, 32},             // beyond the capacity
        {28, 8, true, true, 8, 36, 28 + 8 + step},    // grown by the step
        {-1, 30, true, true, 30, 40, 10 + 30 + step}, // from the position, grown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset * 1000 + c.n);
        ContentBuffer b;
        ASSERT_EQ(b.Init(32), 0);
        b.growStep = step;
        ASSERT_EQ(b.Append("0123456789"), 0);
        uint32_t count = 99;
        ASSERT_NE(b.WriteAt(10, 0, false, &count), nullptr);
        char* region = b.WriteAt(c.offset, c.n, c.grow, &count);
        EXPECT_EQ(region != nullptr, c.found);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(b.length, c.length);
        EXPECT_EQ(b.capacity, c.capacity);
        EXPECT_EQ(text(b).substr(0, 10), "0123456789");
        if (region != nullptr) {
            const int64_t start = c.offset < 0 ? 10 : c.offset;
            EXPECT_EQ(region, b.data + start);
            EXPECT_EQ(b.position, start + c.count);
            EXPECT_EQ(b.mark, b.position);
        }
    }
}

} // namespace
