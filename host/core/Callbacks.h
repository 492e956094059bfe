// Callbacks made by HostCoreCreateCallback. Each is a distinct, directly callable address: a
// small jump stub that forwards the call, arguments untouched, to the wrapped procedure. The
// host remembers the owning extension, and a destroyed callback is never called again.
#pragma once

#include "host/HostTypes.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace host {

class CallbackRegistry {
public:
    ~CallbackRegistry();

    HostCallback create(uint32_t extensionId, HostCallback proc);
    void destroy(HostCallback callback);

    bool isCallback(HostCallback callback) const { return records_.count(callback) != 0; }
    bool isDestroyed(HostCallback callback) const;
    uint32_t owner(HostCallback callback) const;
    // The procedure a callback wraps, or the address itself for a plain procedure.
    HostCallback target(HostCallback callback) const;
    // Whether the host may call this procedure: plain addresses and live callbacks.
    bool isCallable(HostCallback callback) const {
        return callback != nullptr && !isDestroyed(callback);
    }

private:
    struct Record {
        uint32_t extensionId;
        HostCallback proc;
        void** slot;
        bool destroyed;
    };
    struct Block {
        unsigned char* memory;
        size_t used;
    };
    HostCallback newStub(HostCallback proc, void*** slot);

    std::vector<Block> blocks_;
    std::unordered_map<HostCallback, Record> records_;
};

// Callbacks live for the whole process, like the real host's.
CallbackRegistry& callbacks();

} // namespace host
