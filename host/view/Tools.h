// The host's tools: records registered by type, the active tool and the host's own fallback
// tool. Records are static in the plug-ins; the host keeps their addresses.
#pragma once

#include "host/HostRecords.h"

#include <map>

namespace host {

class Tools {
public:
    Tools() { reset(); }
    // Only the host's fallback tool ("Hand") is registered and active.
    void reset();

    // A record whose type is already registered replaces the earlier registration.
    void registerTool(HostToolRec* tool);
    // Deactivates the active tool (when it has that slot), then activates the given one.
    void setActive(HostToolRec* tool, uint16_t persistent);
    HostToolRec* active() const { return active_; }
    HostToolRec* fallback() { return &fallback_; }
    HostToolRec* byType(HostAtom type) const;
    // The tool's type from its get-type slot; the null atom when it has none.
    static HostAtom typeOf(HostToolRec* tool);

private:
    HostToolRec fallback_{};
    HostToolRec* active_ = nullptr;
    std::map<HostAtom, HostToolRec*> registered_;
};

Tools& tools();

} // namespace host
