// A growable byte buffer over blocks of reserved virtual memory, for the content of the trap
// highlight forms. It lives on the stack of one drawing and is freed when the drawing ends.
#pragma once

#include <cstdint>

struct ContentBuffer {
    // Extra room added when a reserved region does not fit.
    static constexpr uint32_t DefaultGrowStep = 0x100000;

    uint32_t capacity = 0; // bytes of the current block
    uint32_t position = 0; // where a reservation without an offset starts
    uint32_t mark = 0;     // end of the last reserved region
    uint32_t length = 0;   // bytes used
    char* data = nullptr;
    uint8_t bCommitted = 0; // the buffer committed its block itself
    uint32_t growStep = DefaultGrowStep;

    ContentBuffer() = default;
    ContentBuffer(const ContentBuffer&) = delete;
    ContentBuffer& operator=(const ContentBuffer&) = delete;
    // A buffer still holding its block gives it back.
    ~ContentBuffer() { Free(); }

    // Empties the buffer and takes a block of size bytes; -1 when the block cannot be had.
    int Init(uint32_t size);
    // Moves the content into a block of size bytes when size exceeds the capacity (-1, and
    // the buffer unchanged, when no block can be had); cuts the content to size when size is
    // below the length.
    int Grow(uint32_t size);
    // Adds n bytes after the content, doubling the room when they do not fit; -1 (nothing
    // added) when no room can be had.
    int Append(const char* bytes, uint32_t n);
    int Append(const char* text);
    // Reserves n bytes at offset (-1: at position) and answers where they lie, with count the
    // bytes reserved: with grow, the buffer grows to hold them; without, the region ends at
    // the capacity. Null and count 0 when the region cannot be had.
    char* WriteAt(int64_t offset, uint32_t n, bool grow, uint32_t* count);
    // Releases the block.
    void Free();

private:
    void Commit();
};
