// Host notifications: registrations by (number, extension id, procedure, client data), and
// sending an event to the handlers of its number in registration order.
#pragma once

#include "host/HostTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

class Notifications {
public:
    void add(uint32_t number, uint32_t extensionId, HostCallback proc, void* clientData);
    // Removes the registration with exactly these four values; no match: nothing.
    void remove(uint32_t number, uint32_t extensionId, HostCallback proc, void* clientData);
    // Calls handler(firstArgument, clientData) for every registration of the number, each in
    // the host's own frame. Handlers may register or unregister while the event runs; those
    // registered during it are not called for it. Answers the code of the first raise that ended
    // a handler, 0 when none did.
    int32_t send(uint32_t number, void* firstArgument);

    size_t count(uint32_t number) const;
    void reset() { registrations_.clear(); }

private:
    struct Registration {
        uint32_t number;
        uint32_t extensionId;
        HostCallback proc;
        void* clientData;
        uint64_t serial;
    };
    std::vector<Registration> registrations_;
    uint64_t nextSerial_ = 0;
};

Notifications& notifications();

} // namespace host
