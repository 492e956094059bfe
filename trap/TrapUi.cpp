/*
 * Ties tool registration to the host's app-initialized notification. Uninstall unregisters the
 * same procedure with the same client data, then destroys the tool callbacks.
 */
#include "TrapUi.h"

#include "TrapTools.h"

#include "host/HostNotifications.h"

void TrapInstallUi() {
    HostAcroViewRegisterNotification(HostNotifyAppInitialized, 0, HostProcOf(TrapRegisterTools),
                                     nullptr);
}

void TrapUninstallUi() {
    HostAcroViewUnregisterNotification(HostNotifyAppInitialized, 0, HostProcOf(TrapRegisterTools),
                                       nullptr);
    DestroyTrapToolCallbacks();
}

void TrapRegisterTools(void* /*firstArgument*/, void* /*clientData*/) {
    RegisterTrapTools();
}
