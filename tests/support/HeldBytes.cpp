/*
 * Counts the heap bytes the program holds by replacing every global operator new and delete. Each
 * block from malloc or aligned_alloc adds its malloc_usable_size to one atomic counter, and each
 * release subtracts the same measure, so the count returns to its start once everything is freed.
 * Every delete form goes to the same release, because free takes blocks from both allocators.
 */
#include "HeldBytes.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> held{0};

void* counted(void* memory) {
    if (memory == nullptr)
        throw std::bad_alloc();
    held += static_cast<long>(malloc_usable_size(memory));
    return memory;
}

void release(void* memory) noexcept {
    if (memory == nullptr)
        return;
    held -= static_cast<long>(malloc_usable_size(memory));
    std::free(memory);
}

void* aligned(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment, so 10 bytes at alignment 64
    // round up to (10 + 63) / 64 * 64 = 64.
    return counted(std::aligned_alloc(align, (size + align - 1) / align * align));
}

} // namespace

long heldBytes() {
    return held;
}

void* operator new(std::size_t size) {
    // A zero-byte request asks for 1 byte, so malloc returns a real block and counted does not
    // mistake a null for an allocation failure.
    return counted(std::malloc(size == 0 ? 1 : size));
}
void* operator new[](std::size_t size) {
    return counted(std::malloc(size == 0 ? 1 : size));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return aligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return aligned(size, alignment);
}
void operator delete(void* memory) noexcept {
    release(memory);
}
void operator delete[](void* memory) noexcept {
    release(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    release(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    release(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    release(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    release(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    release(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    release(memory);
}
