/*
 * Stores notification registrations in one vector kept in serial order, and sends an event by
 * calling each matching handler through runPluginProc inside the host's frame.
 */
#include "core/Notifications.h"

#include "core/Callbacks.h"
#include "core/Errors.h"
#include "core/PluginCall.h"
#include "host/HostCallbacks.h"

#include <algorithm>
#include <string>

namespace host {

Notifications& notifications() {
    static Notifications instance;
    return instance;
}

void Notifications::add(uint32_t number, uint32_t extensionId, HostCallback proc,
                        void* clientData) {
    if (proc == nullptr)
        raise(BadParameter);
    // Serials only grow and push_back appends, so vector order is serial order; erasing keeps that
    // order.
    registrations_.push_back({number, extensionId, proc, clientData, nextSerial_++});
}

void Notifications::remove(uint32_t number, uint32_t extensionId, HostCallback proc,
                           void* clientData) {
    // Only the first exact match is removed, so a registration added twice needs two removals.
    auto found = std::find_if(registrations_.begin(), registrations_.end(), [&](const auto& r) {
        return r.number == number && r.extensionId == extensionId && r.proc == proc &&
               r.clientData == clientData;
    });
    if (found != registrations_.end())
        registrations_.erase(found);
}

int32_t Notifications::send(uint32_t number, void* firstArgument) {
    // Serials at or above this snapshot belong to registrations a handler added during this send.
    const uint64_t end = nextSerial_;
    uint64_t next = 0;
    int32_t firstRaise = 0;
    // Walk by serial, so that handlers changing the registrations neither skip nor repeat one.
    for (;;) {
        auto found = std::find_if(registrations_.begin(), registrations_.end(), [&](const auto& r) {
            return r.number == number && r.serial >= next && r.serial < end;
        });
        if (found == registrations_.end())
            return firstRaise;
        // Copied because the handler may add or erase registrations, which can move or free the
        // vector's elements.
        const Registration r = *found;
        next = r.serial + 1;
        const std::string what = "notification " + std::to_string(number);
        const int32_t raised =
            runPluginProc<HostNotificationProc>(r.proc, what.c_str(), firstArgument, r.clientData);
        // Later raises are still run through but do not replace the first code.
        if (firstRaise == 0)
            firstRaise = raised;
    }
}

size_t Notifications::count(uint32_t number) const {
    return std::count_if(registrations_.begin(), registrations_.end(),
                         [&](const auto& r) { return r.number == number; });
}

} // namespace host
