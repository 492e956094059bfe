/*
 * Checks VirtualAlloc and VirtualFree as they behave here. A committed new block is page-aligned
 * and zeroed, and committing it again keeps its contents. Only the reservation's base with size 0
 * releases it. A reservation commits and decommits whole 4096-byte pages, and decommitted pages
 * return zeroed. win32::failVirtualAllocCall makes a chosen call fail, and
 * win32::liveVirtualBlocks counts blocks to confirm a release.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

namespace {

// Each block is reserved and committed in one call, placed from the top of the address space.
constexpr DWORD newBlock = MEM_RESERVE | MEM_COMMIT | MEM_TOP_DOWN;

TEST(VirtualMemoryTest, ANewBlockIsZeroedWritableAndReleasedWhole) {
    size_t before = win32::liveVirtualBlocks();
    auto* block = static_cast<char*>(VirtualAlloc(nullptr, 150, newBlock, PAGE_READWRITE));
    ASSERT_NE(block, nullptr);
    // Even a 150-byte request starts on a 4096-byte page boundary.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 4096, 0u);
    for (int i = 0; i < 150; ++i)
        ASSERT_EQ(block[i], 0);
    std::memset(block, 'x', 150);
    // Committing committed pages is harmless and keeps the contents.
    EXPECT_EQ(VirtualAlloc(block, 150, MEM_COMMIT, PAGE_READWRITE), block);
    EXPECT_EQ(block[149], 'x');
    // The address is inside the block but is not its base, so the release fails.
    EXPECT_FALSE(VirtualFree(block + 4096, 0, MEM_RELEASE)) << "not a reservation's base";
    EXPECT_FALSE(VirtualFree(block, 150, MEM_RELEASE)) << "release takes size 0";
    EXPECT_TRUE(VirtualFree(block, 0, MEM_RELEASE));
    EXPECT_EQ(win32::liveVirtualBlocks(), before);
}

TEST(VirtualMemoryTest, AReservationCommitsAndDecommitsByPage) {
    auto* region = static_cast<char*>(VirtualAlloc(nullptr, 3 * 4096, MEM_RESERVE, PAGE_READWRITE));
    ASSERT_NE(region, nullptr);
    // Committing 20 bytes at offset 4106 commits the whole second page, and the answer is rounded
    // down to that page's start, offset 4096.
    EXPECT_EQ(VirtualAlloc(region + 4096 + 10, 20, MEM_COMMIT, PAGE_READWRITE), region + 4096);
    region[4096 + 100] = 'y';
    EXPECT_TRUE(VirtualFree(region + 4096, 4096, MEM_DECOMMIT));
    EXPECT_EQ(VirtualAlloc(region + 4096, 4096, MEM_COMMIT, PAGE_READWRITE), region + 4096);
    EXPECT_EQ(region[4096 + 100], 0) << "decommitted pages come back zeroed";
    // Offset 8 pages lies beyond the 3-page reservation, so the commit fails with
    // ERROR_INVALID_ADDRESS.
    EXPECT_EQ(VirtualAlloc(region + 8 * 4096, 10, MEM_COMMIT, PAGE_READWRITE), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_ADDRESS));
    EXPECT_TRUE(VirtualFree(region, 0, MEM_RELEASE));
}

TEST(VirtualMemoryTest, TheNthCallCanBeMadeToFail) {
    // The count starts from the next call: the first call succeeds, the second fails and the third
    // succeeds again.
    win32::failVirtualAllocCall(2);
    void* first = VirtualAlloc(nullptr, 10, newBlock, PAGE_READWRITE);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(VirtualAlloc(nullptr, 10, newBlock, PAGE_READWRITE), nullptr);
    void* third = VirtualAlloc(nullptr, 10, newBlock, PAGE_READWRITE);
    EXPECT_NE(third, nullptr);
    VirtualFree(first, 0, MEM_RELEASE);
    VirtualFree(third, 0, MEM_RELEASE);
}

} // namespace
