/*
 * Hands out jump stubs as callback addresses in place of the procedures themselves. Each stub
 * jumps through its own slot, so a callback is disabled later by repointing that slot. create
 * takes a stub from newStub and records owner, procedure and slot under the stub's address;
 * destroy, isDestroyed, owner and target look that record up. Blocks stay mapped until the
 * registry is destroyed, and stubs are never reused.
 */
#include "core/Callbacks.h"

#include "core/Errors.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

namespace host {

namespace {

// One block is a page of stubs followed by a page of their targets. Stub i is
// "jmp qword ptr [rip + d]", reaching target slot i; the code page is never written again,
// so destroying a callback only changes its slot.
constexpr size_t kPage = 4096;
constexpr size_t kStubSize = 16;
// 4096 / 16 gives 256 stubs per block, and their 256 pointer slots fill part of the data page.
constexpr size_t kStubsPerBlock = kPage / kStubSize;

// A destroyed callback's slot points here, so a late call throws EmulatorError instead of reaching
// its old procedure.
[[noreturn]] void destroyedCallbackCalled() {
    throw EmulatorError("a destroyed host callback was called");
}

} // namespace

CallbackRegistry& callbacks() {
    static CallbackRegistry registry;
    return registry;
}

CallbackRegistry::~CallbackRegistry() {
    for (Block& block : blocks_)
        munmap(block.memory, 2 * kPage);
}

HostCallback CallbackRegistry::newStub(HostCallback proc, void*** slotOut) {
    if (blocks_.empty() || blocks_.back().used == kStubsPerBlock) {
        void* memory =
            mmap(nullptr, 2 * kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            raise(OutOfMemory);
        auto* code = static_cast<unsigned char*>(memory);
        for (size_t i = 0; i < kStubsPerBlock; ++i) {
            unsigned char* stub = code + i * kStubSize;
            const auto slotAddress = reinterpret_cast<intptr_t>(code + kPage + i * sizeof(void*));
            const auto next = reinterpret_cast<intptr_t>(stub + 6);
            // The displacement is measured from stub + 6, the end of the jump instruction, so stub
            // i lands on slot i at code + kPage + i * sizeof(void*).
            const auto displacement = static_cast<int32_t>(slotAddress - next);
            stub[0] = 0xFF; // jmp qword ptr [rip + displacement]
            stub[1] = 0x25;
            std::memcpy(stub + 2, &displacement, sizeof displacement);
            std::memset(stub + 6, 0xCC, kStubSize - 6); // int3 padding
        }
        // Only the stub page becomes read-only and executable; the slot page stays writable so
        // slots can be set now and changed by destroy.
        if (mprotect(code, kPage, PROT_READ | PROT_EXEC) != 0) {
            munmap(memory, 2 * kPage);
            raise(OutOfMemory);
        }
        blocks_.push_back({code, 0});
    }
    Block& block = blocks_.back();
    const size_t index = block.used++;
    auto** slot = reinterpret_cast<void**>(block.memory + kPage + index * sizeof(void*));
    *slot = reinterpret_cast<void*>(proc);
    *slotOut = slot;
    // The caller gets the stub's address, not proc; that address is the key of its record.
    return reinterpret_cast<HostCallback>(block.memory + index * kStubSize);
}

HostCallback CallbackRegistry::create(uint32_t extensionId, HostCallback proc) {
    if (proc == nullptr)
        raise(BadParameter);
    void** slot = nullptr;
    HostCallback stub = newStub(proc, &slot);
    records_.emplace(stub, Record{extensionId, proc, slot, false});
    return stub;
}

void CallbackRegistry::destroy(HostCallback callback) {
    auto found = records_.find(callback);
    if (found == records_.end())
        raise(BadParameter);
    // An address create never returned raises BadParameter, and destroying twice raises
    // ObjectNoLongerExists.
    if (found->second.destroyed)
        raise(ObjectNoLongerExists);
    found->second.destroyed = true;
    *found->second.slot = reinterpret_cast<void*>(&destroyedCallbackCalled);
}

bool CallbackRegistry::isDestroyed(HostCallback callback) const {
    auto found = records_.find(callback);
    return found != records_.end() && found->second.destroyed;
}

uint32_t CallbackRegistry::owner(HostCallback callback) const {
    auto found = records_.find(callback);
    // 0 for an address the registry never made.
    return found == records_.end() ? 0 : found->second.extensionId;
}

HostCallback CallbackRegistry::target(HostCallback callback) const {
    auto found = records_.find(callback);
    // An unknown address maps to itself, so a plain procedure passes through. A destroyed callback
    // still gives its original procedure, since only its slot changed.
    return found == records_.end() ? callback : found->second.proc;
}

} // namespace host
