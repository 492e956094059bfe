/*
 * Puts the plug-in's interface into the host at load and takes it back at unload. Install makes
 * the callbacks before the toolbars and menus that read them. Uninstall destroys the callbacks,
 * then removes the kept items.
 */
#include "TrapUi.h"

#include "TrapCommandTable.h"
#include "TrapCursors.h"
#include "TrapMenus.h"
#include "TrapToolbars.h"
#include "TrapTools.h"
#include "TrapUiItems.h"

#include "host/HostNotifications.h"

void TrapInstallUi() {
    HostAcroViewRegisterNotification(HostNotifyAppInitialized, 0, HostProcOf(TrapRegisterTools),
                                     nullptr);
    TrapCreateCallbacks();
    // A nonzero answer for the "CanEdit" atom builds the toolbars; otherwise only the menus are
    // built.
    if (HostCoreGetConfiguration(HostCoreAtomFromString("CanEdit")) != 0)
        TrapBuildToolbars();
    TrapBuildMenus();
}

void TrapUninstallUi() {
    // Unregistered with the same arguments used to register, so the host matches the handler.
    HostAcroViewUnregisterNotification(HostNotifyAppInitialized, 0, HostProcOf(TrapRegisterTools),
                                       nullptr);
    TrapDestroyCallbacks();
    TrapRemoveUiItems();
}

void TrapRegisterTools(void* /*firstArgument*/, void* /*clientData*/) {
    RegisterTrapTools();
}

void TrapCreateCallbacks() {
    CreateTrapCommandCallbacks();
    LoadTrapCursors();
}

void TrapDestroyCallbacks() {
    DestroyTrapCommandCallbacks();
    DestroyTrapToolCallbacks();
}
