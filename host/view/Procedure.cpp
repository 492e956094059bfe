/*
 * Calls the enabled, marked and execute procedures that menu items and buttons hold, passing each
 * its client data and a name for error messages.
 */
#include "view/Procedure.h"

#include "core/PluginCall.h"

namespace host {

bool askEnabled(const Procedure& enabled, const char* what) {
    // HostBool{1} is the answer used when no procedure is set, so an item is enabled by default.
    return callPluginProc<HostComputeEnabledProc>(enabled.proc, what, HostBool{1},
                                                  enabled.clientData) != 0;
}

bool askMarked(const Procedure& marked, const char* what) {
    // With no procedure set the answer is 0, so an item is unmarked by default.
    return callPluginProc<HostComputeMarkedProc>(marked.proc, what, HostBool{0},
                                                 marked.clientData) != 0;
}

void runExecute(const Procedure& execute, const char* what) {
    runPluginProc<HostExecuteProc>(execute.proc, what, execute.clientData);
}

} // namespace host
