/*
 * Connects the plug-in to the host's start-up protocol. gPluginEntryPoints hands over the four
 * procedures. Init reads the settings, makes the dialog registry, and installs the texts, menus,
 * toolbar and document notifications. Unload writes the settings back and drops the registry.
 */
#include "PreflightPlugin.h"

#include "CAVDocQMVDlgManager.h"
#include "CPFMainDlg.h"
#include "PluginStartup.h"
#include "PreflightDocNotifications.h"
#include "PreflightMenus.h"
#include "PreflightRegistrySettings.h"
#include "PreflightTextTable.h"

#include <new>

const PluginEntryPoints gPluginEntryPoints = {PreflightExtensionName, PreflightPluginRegister,
                                              PreflightPluginInit, PreflightPluginUnload};

// Osmundel makes only its extension-name atom during the handshake; its other atoms come at
// init.
HostAtom PreflightExtensionName(void) {
    return HostCoreAtomFromString("AcroSDK:Tarvospect");
}

HostBool PreflightPluginRegister(void) {
    return 1;
}

HostBool PreflightPluginInit(void) {
    // Settings are read first, so the texts and menus made below use the stored language.
    ReadPreflightSettings();
    g_pDlgManager.reset(new (std::nothrow) CAVDocQMVDlgManager);
    // A failed allocation leaves the registry null, and init returns 0 before any menu or
    // notification is installed.
    if (!g_pDlgManager)
        return 0;
    ResetPreflightDrawCallback();
    PreflightDrawCallback();
    InitPreflightTexts();
    InstallPreflightMenus();
    InstallPreflightToolbar();
    HostAcroViewRegisterNotification(HostNotifyDocOpened, gExtensionId,
                                     HostProcOf(OnPreflightDocDidOpen), nullptr);
    HostAcroViewRegisterNotification(HostNotifyDocClosing, gExtensionId,
                                     HostProcOf(OnPreflightDocWillClose), nullptr);
    return 1;
}

HostBool PreflightPluginUnload(void) {
    WritePreflightSettings();
    g_pDlgManager.reset(); // the dialogs stay: the registry only finds them
    return 1;
}
