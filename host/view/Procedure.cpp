#include "view/Procedure.h"

#include "core/Callbacks.h"
#include "core/PluginCall.h"
#include "host/HostCallbacks.h"

namespace host {

bool askEnabled(const Procedure& enabled, const char* what) {
    if (!enabled || !callbacks().isCallable(enabled.proc))
        return true;
    return callIntoPlugin<HostBool>(what, 0, [&] {
               return HostProcAs<HostComputeEnabledProc>(enabled.proc)(enabled.clientData);
           }) != 0;
}

bool askMarked(const Procedure& marked, const char* what) {
    if (!marked || !callbacks().isCallable(marked.proc))
        return false;
    return callIntoPlugin<HostBool>(what, 0, [&] {
               return HostProcAs<HostComputeMarkedProc>(marked.proc)(marked.clientData);
           }) != 0;
}

void runExecute(const Procedure& execute, const char* what) {
    if (!execute || !callbacks().isCallable(execute.proc))
        return;
    callIntoPlugin(what, [&] { HostProcAs<HostExecuteProc>(execute.proc)(execute.clientData); });
}

} // namespace host
