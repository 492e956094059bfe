// Selection servers registered by type. The host keeps the records; it calls no slot of its
// own accord, the plug-ins call the add and remove slots of the record they look up.
#pragma once

#include "host/HostRecords.h"

#include <map>

namespace host {

class SelectionServers {
public:
    // A later registration of the same type replaces the earlier one.
    void registerServer(HostSelectionServerRec* server);
    HostSelectionServerRec* byType(HostAtom type) const;
    void reset() { servers_.clear(); }

private:
    std::map<HostAtom, HostSelectionServerRec*> servers_;
};

SelectionServers& selectionServers();

} // namespace host
