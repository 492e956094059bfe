#include "TrapUi.h"

#include "host/HostNotifications.h"

void TrapInstallUi() {
    HostAcroViewRegisterNotification(HostNotifyAppInitialized, 0, HostProcOf(TrapRegisterTools),
                                     nullptr);
}

void TrapUninstallUi() {
    HostAcroViewUnregisterNotification(HostNotifyAppInitialized, 0, HostProcOf(TrapRegisterTools),
                                       nullptr);
}

// The tool records come with the zone tools; the registration point is in place for them.
void TrapRegisterTools(void* /*firstArgument*/, void* /*clientData*/) {}
