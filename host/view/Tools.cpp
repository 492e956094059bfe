/*
 * Keeps plug-in tool records by the type their get-type procedure reports, and one host record
 * whose get-type reports "Hand"; after reset that record is registered and active. Making a tool
 * active deactivates the previous one before activating the new one.
 */
#include "view/Tools.h"

#include "core/Atoms.h"
#include "core/Callbacks.h"
#include "core/Errors.h"
#include "core/PluginCall.h"

namespace host {

namespace {
// This is the get-type slot of the host's fallback record.
HostAtom fallbackType(HostToolRec*) {
    return atoms().fromString("Hand");
}
} // namespace

Tools& tools() {
    static Tools instance;
    return instance;
}

void Tools::reset() {
    fallback_ = {};
    fallback_.size = HostToolRecSize;
    fallback_.getType = HostProcOf(&fallbackType);
    registered_.clear();
    // The fallback is registered under the type it reports, so registering a plug-in tool of that
    // type replaces it in the map.
    registered_[typeOf(&fallback_)] = &fallback_;
    active_ = &fallback_;
}

HostAtom Tools::typeOf(HostToolRec* tool) {
    if (tool == nullptr)
        return HostNullAtom;
    return callPluginProc<HostToolGetTypeProc>(tool->getType, "tool get-type procedure",
                                               HostNullAtom, tool);
}

void Tools::registerTool(HostToolRec* tool) {
    if (tool == nullptr || tool->size < HostToolRecSize)
        raise(BadParameter);
    // A record without a get-type slot is registered under the null atom.
    registered_[typeOf(tool)] = tool;
}

HostToolRec* Tools::byType(HostAtom type) const {
    auto found = registered_.find(type);
    return found == registered_.end() ? nullptr : found->second;
}

void Tools::setActive(HostToolRec* tool, uint16_t persistent) {
    if (tool == nullptr)
        raise(BadParameter);
    HostToolRec* previous = active_;
    // The previous tool is deactivated even when the same record is being activated again.
    if (previous != nullptr)
        runPluginProc<HostToolDeactivateProc>(previous->deactivate, "tool deactivate procedure",
                                              previous);
    active_ = tool;
    // persistent is converted to HostBool for the activate slot.
    runPluginProc<HostToolActivateProc>(tool->activate, "tool activate procedure", tool,
                                        static_cast<HostBool>(persistent));
}

} // namespace host
