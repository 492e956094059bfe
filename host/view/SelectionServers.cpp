/*
 * Registers selection-server records under the type their get-type procedure reports, keeping one
 * record per type.
 */
#include "view/SelectionServers.h"

#include "core/Callbacks.h"
#include "core/Errors.h"
#include "core/PluginCall.h"

namespace host {

SelectionServers& selectionServers() {
    static SelectionServers instance;
    return instance;
}

void SelectionServers::registerServer(HostSelectionServerRec* server) {
    // The record must be at least the expected size and have a callable get-type slot before that
    // slot is called.
    if (server == nullptr || server->size < HostSelectionServerRecSize ||
        !callbacks().isCallable(server->getType))
        raise(BadParameter);
    const HostAtom type = callPluginProc<HostSelectionServerGetTypeProc>(
        server->getType, "selection server get-type procedure", HostNullAtom);
    // Only the pointer is stored; the record stays with the caller.
    servers_[type] = server;
}

HostSelectionServerRec* SelectionServers::byType(HostAtom type) const {
    auto found = servers_.find(type);
    return found == servers_.end() ? nullptr : found->second;
}

} // namespace host
