// The "Core" table: tables, atoms, callbacks, configuration, exception frames.
#include "core/Atoms.h"
#include "core/Callbacks.h"
#include "core/Configuration.h"
#include "core/ExceptionFrames.h"
#include "core/FaultInjection.h"
#include "core/TableInstances.h"
#include "core/TableRegistry.h"

namespace host {
namespace {

// Each operation first enters the fault injector under its host name, so an armed raise for that
// name fires before any lookup or creation is made.
HostTable GetTable(HostAtom name, uint32_t version) {
    faults().enter("HostCoreGetTable");
    return tables().get(name, version);
}

HostAtom AtomFromString(const char* text) {
    faults().enter("HostCoreAtomFromString");
    return atoms().fromString(text);
}

const char* AtomToString(HostAtom atom) {
    faults().enter("HostCoreAtomToString");
    return atoms().toString(atom);
}

HostCallback CreateCallback(uint32_t extensionId, HostCallback proc) {
    faults().enter("HostCoreCreateCallback");
    return callbacks().create(extensionId, proc);
}

void DestroyCallback(HostCallback callback) {
    faults().enter("HostCoreDestroyCallback");
    callbacks().destroy(callback);
}

// The atom is turned back into its text for the lookup, so a key that was never set answers 0.
uint32_t GetConfiguration(HostAtom key) {
    faults().enter("HostCoreGetConfiguration");
    return configuration().get(atoms().toString(key));
}

// The three frame operations never enter the fault injector, so they are neither counted nor
// faulted.
void PushExceptionFrame(HostExceptionFrame* frame, HostRestoreProc restore) {
    exceptionFrames().push(frame, restore);
}

void PopExceptionFrame() {
    exceptionFrames().pop();
}

int32_t GetExceptionCode() {
    return exceptionFrames().lastCode();
}

} // namespace

// One static table is built on first use, so every caller gets the same address and the same
// procedures.
HostCoreTable& coreTable() {
    static HostCoreTable table{
        .GetTable = GetTable,
        .AtomFromString = AtomFromString,
        .AtomToString = AtomToString,
        .CreateCallback = CreateCallback,
        .DestroyCallback = DestroyCallback,
        .GetConfiguration = GetConfiguration,
        .PushExceptionFrame = PushExceptionFrame,
        .PopExceptionFrame = PopExceptionFrame,
        .GetExceptionCode = GetExceptionCode,
    };
    return table;
}

} // namespace host
