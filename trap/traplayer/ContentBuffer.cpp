/*
 * Manages one VirtualAlloc block. Init resets the buffer and takes a first block, and Grow moves
 * the content into a bigger block. Append adds bytes at the length, and WriteAt hands out regions
 * for callers to fill; both can move the length. Position and mark follow the end of the last
 * WriteAt region, and Free releases everything.
 */
#include "ContentBuffer.h"

#include <windows.h>

#include <cstring>

int ContentBuffer::Init(uint32_t size) {
    Free();
    growStep = DefaultGrowStep;
    return Grow(size);
}

int ContentBuffer::Grow(uint32_t size) {
    if (size > capacity) {
        auto* block = static_cast<char*>(
            VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT | MEM_TOP_DOWN, PAGE_READWRITE));
        if (block == nullptr)
            return -1;
        if (data != nullptr) {
            // An old block not marked committed is committed first, so the copy of all capacity
            // bytes reads committed pages.
            if (!bCommitted)
                VirtualAlloc(data, capacity, MEM_COMMIT, PAGE_READWRITE);
            std::memcpy(block, data, capacity);
            VirtualFree(data, 0, MEM_RELEASE);
        }
        data = block;
        capacity = size;
        bCommitted = 0;
    } else if (size < length) {
        // Cutting the content below its length also sends position and mark back to 0.
        length = size;
        position = 0;
        mark = 0;
    }
    return 0;
}

void ContentBuffer::Commit() {
    if (data != nullptr && VirtualAlloc(data, capacity, MEM_COMMIT, PAGE_READWRITE) != nullptr)
        bCommitted = 1;
}

int ContentBuffer::Append(const char* bytes, uint32_t n) {
    // The sum is taken in 64 bits so a length near UINT32_MAX plus n cannot wrap. Example: length
    // 10, n 20 and capacity 16 give needed 30, and the block grows to 60.
    const uint64_t needed = static_cast<uint64_t>(length) + n;
    if (needed > capacity) {
        // Twice the room asked for, so that a run of appends grows the block rarely.
        if (needed * 2 > UINT32_MAX || Grow(static_cast<uint32_t>(needed * 2)) != 0)
            return -1;
        Commit();
    }
    if (n != 0)
        std::memcpy(data + length, bytes, n);
    length += n;
    return 0;
}

int ContentBuffer::Append(const char* text) {
    return Append(text, static_cast<uint32_t>(std::strlen(text)));
}

char* ContentBuffer::WriteAt(int64_t offset, uint32_t n, bool grow, uint32_t* count) {
    *count = 0;
    // Example without grow: position 100, n 50 and capacity 120 give start 100, and n is trimmed
    // to 20. A start beyond 120 answers null.
    const uint64_t start = offset < 0 ? position : static_cast<uint64_t>(offset);
    if (start + n > capacity) {
        if (grow) {
            const uint64_t size = start + n + growStep;
            if (size > UINT32_MAX || Grow(static_cast<uint32_t>(size)) != 0)
                return nullptr;
        } else if (start > capacity) {
            return nullptr;
        } else {
            n = static_cast<uint32_t>(capacity - start);
        }
    }
    // The region's end moves position and mark, but moves length only forward.
    const auto end = static_cast<uint32_t>(start + n);
    if (end > length)
        length = end;
    position = end;
    mark = end;
    *count = n;
    return data + start;
}

void ContentBuffer::Free() {
    if (data != nullptr)
        VirtualFree(data, 0, MEM_RELEASE);
    data = nullptr;
    capacity = position = mark = length = 0;
    bCommitted = 0;
}
