// Virtual memory over mmap and mprotect: a reservation is an inaccessible mapping, committing
// makes pages readable and writable, decommitting gives them back zeroed.
#include <windows.h>

#include "win32/WinMemory.h"

#include <map>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct Blocks {
    std::mutex mutex;
    std::map<uintptr_t, size_t> reserved; // base -> size
    unsigned failIn = 0;
};

Blocks& blocks() {
    static Blocks state;
    return state;
}

size_t pageSize() {
    return static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

int protectionOf(DWORD protect) {
    switch (protect) {
    case PAGE_NOACCESS:
        return PROT_NONE;
    case PAGE_READONLY:
        return PROT_READ;
    case PAGE_READWRITE:
        return PROT_READ | PROT_WRITE;
    default:
        return -1;
    }
}

// The reservation that holds [address, address + size), or end().
std::map<uintptr_t, size_t>::iterator holder(Blocks& b, uintptr_t address, size_t size) {
    auto it = b.reserved.upper_bound(address);
    if (it == b.reserved.begin())
        return b.reserved.end();
    --it;
    return address + size <= it->first + it->second ? it : b.reserved.end();
}

} // namespace

namespace win32 {

void failVirtualAllocCall(unsigned n) {
    std::lock_guard lock(blocks().mutex);
    blocks().failIn = n;
}

size_t liveVirtualBlocks() {
    std::lock_guard lock(blocks().mutex);
    return blocks().reserved.size();
}

} // namespace win32

LPVOID VirtualAlloc(LPVOID address, SIZE_T size, DWORD type, DWORD protect) {
    Blocks& b = blocks();
    std::lock_guard lock(b.mutex);
    if (b.failIn && --b.failIn == 0) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    int protection = protectionOf(protect);
    if (size == 0 || protection < 0 || !(type & (MEM_COMMIT | MEM_RESERVE))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    size_t page = pageSize();
    if (!address) {
        // A new reservation; with MEM_COMMIT its pages are usable (and zero) at once.
        size_t length = (size + page - 1) / page * page;
        int initial = (type & MEM_COMMIT) ? protection : PROT_NONE;
        void* block =
            mmap(nullptr, length, initial, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (block == MAP_FAILED) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        b.reserved[reinterpret_cast<uintptr_t>(block)] = length;
        return block;
    }
    // Committing inside a reservation: the pages that hold the range; committed pages keep
    // their contents.
    uintptr_t start = reinterpret_cast<uintptr_t>(address) / page * page;
    uintptr_t end = (reinterpret_cast<uintptr_t>(address) + size + page - 1) / page * page;
    if (!(type & MEM_COMMIT) || holder(b, start, end - start) == b.reserved.end()) {
        SetLastError(ERROR_INVALID_ADDRESS);
        return nullptr;
    }
    if (mprotect(reinterpret_cast<void*>(start), end - start, protection) != 0) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return reinterpret_cast<LPVOID>(start);
}

BOOL VirtualFree(LPVOID address, SIZE_T size, DWORD type) {
    Blocks& b = blocks();
    std::lock_guard lock(b.mutex);
    uintptr_t base = reinterpret_cast<uintptr_t>(address);
    if (type == MEM_RELEASE) {
        // Release takes the whole reservation, named by its base, with size 0.
        auto it = b.reserved.find(base);
        if (size != 0 || it == b.reserved.end()) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        munmap(address, it->second);
        b.reserved.erase(it);
        return TRUE;
    }
    if (type == MEM_DECOMMIT) {
        size_t page = pageSize();
        uintptr_t start = base / page * page;
        auto it = b.reserved.find(start);
        // Size 0 decommits the whole reservation from its base.
        if (size == 0 && it != b.reserved.end())
            size = it->second;
        uintptr_t end = (base + size + page - 1) / page * page;
        if (size == 0 || holder(b, start, end - start) == b.reserved.end()) {
            SetLastError(ERROR_INVALID_ADDRESS);
            return FALSE;
        }
        void* pages = reinterpret_cast<void*>(start);
        madvise(pages, end - start, MADV_DONTNEED);
        mprotect(pages, end - start, PROT_NONE);
        return TRUE;
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}
