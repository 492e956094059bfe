// The start-up protocol every plug-in library answers: PlugInMain, the set-up procedure that
// imports the host function tables, the handshake, and the globals they fill.
#pragma once

#include "host/Host.h"

// What each plug-in supplies to the protocol; defined once in each plug-in library.
struct PluginEntryPoints {
    HostAtom (*makeNames)(void); // the extension-name atom (and the plug-in's others)
    HostBool (*importReplaceAndRegister)(void);
    HostBool (*init)(void);
    HostBool (*unload)(void);
};
extern const PluginEntryPoints gPluginEntryPoints;

extern uint32_t gExtensionId;     // owner of every callback and registration of the plug-in
extern HINSTANCE gPluginInstance; // the plug-in's module; its bitmaps and cursors come from it

constexpr uint32_t HostHandshakeVersion = 0x20000;

// One entry of the import list. All entries are required (optional 0).
struct HostTableImport {
    const char* name;
    uint32_t requestedVersion;
    uint32_t* version;
    HostTable* table;
    uint16_t optional;
};

extern const HostTableImport HostTableImports[12];
extern const uint32_t HostTableFallbackVersions[7];

extern "C" __attribute__((visibility("default"))) HostBool PlugInMain(uint32_t hostVersion,
                                                                      uint32_t* answeredVersion,
                                                                      HostSetupProc* setup,
                                                                      HostWindowsData* windowsData);

HostBool PluginSetup(uint32_t version, HostSetupData* data);
HostBool AcquireHostTable(const char* name, uint32_t requestedVersion, uint32_t* version,
                          HostTable* table);
HostBool PluginHandshake(uint32_t version, HandshakeData* data);
HostBool ExportNoHostTables(void);
