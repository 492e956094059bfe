// PlugInMain, the handshake and the export-tables callback.
#include "PluginStartup.h"

#include <algorithm>

// Set by PluginSetup from the setup data; it is 0 until then.
uint32_t gExtensionId = 0;
HINSTANCE gPluginInstance = nullptr;
HostTableSet HostTables = {};

HostBool PlugInMain(uint32_t hostVersion, uint32_t* answeredVersion, HostSetupProc* setup,
                    HostWindowsData* windowsData) {
    gPluginInstance = windowsData->instance;
    *answeredVersion = std::min(hostVersion, HostHandshakeVersion);
    *setup = PluginSetup;
    return 1;
}

HostBool PluginHandshake(uint32_t version, HandshakeData* data) {
    if (version != HostHandshakeVersion)
        return 0;
    // Each plug-in entry point is wrapped in a callback owned by gExtensionId, which PluginSetup
    // has set by this time.
    data->extensionName = gPluginEntryPoints.makeNames();
    data->exportTables = HostCoreCreateCallback(gExtensionId, HostProcOf(ExportNoHostTables));
    data->importReplaceAndRegister = HostCoreCreateCallback(
        gExtensionId, HostProcOf(gPluginEntryPoints.importReplaceAndRegister));
    data->init = HostCoreCreateCallback(gExtensionId, HostProcOf(gPluginEntryPoints.init));
    data->unload = HostCoreCreateCallback(gExtensionId, HostProcOf(gPluginEntryPoints.unload));
    return 1;
}

// Exports no tables and only reports success.
HostBool ExportNoHostTables(void) {
    return 1;
}
