#include "PreflightPlugin.h"

#include "CPFMainDlg.h"
#include "PluginStartup.h"
#include "PreflightTextTable.h"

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
    ResetPreflightDrawCallback();
    PreflightDrawCallback();
    InitPreflightTexts();
    return 1;
}

HostBool PreflightPluginUnload(void) {
    return 1;
}
