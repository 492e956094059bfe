// The set-up procedure: imports the host function tables, falling back to older versions
// where the host cannot offer the one requested, and refuses the load when one is missing.
#include "PluginStartup.h"

// The answer of HostAcroSupportGetTableVersion that AcquireHostTable treats as "version not
// known": the table it came with is kept, but the search goes on to the fallback walk.
constexpr uint32_t kUnknownVersion = 0xFFFFFFFF;

// PluginSetup imports these in this order. Each entry points at the version and table fields of
// HostTables that it fills. The "Core" entry replaces the core table that PluginSetup stored from
// the setup data.
const HostTableImport HostTableImports[12] = {
    {"Core", 0x50000, &HostTables.core.version, &HostTables.core.table, 0},
    {"Cos", 0x60000, &HostTables.cos.version, &HostTables.cos.table, 0},
    {"PDModel", 0x60000, &HostTables.pdModel.version, &HostTables.pdModel.table, 0},
    {"PDFEditWrite", 0x60000, &HostTables.pdfEditWrite.version, &HostTables.pdfEditWrite.table, 0},
    {"PDFEditRead", 0x60000, &HostTables.pdfEditRead.version, &HostTables.pdfEditRead.table, 0},
    {"PDSysFont", 0x40000, &HostTables.pdSysFont.version, &HostTables.pdSysFont.table, 0},
    {"PagePDEContent", 0x60000, &HostTables.pagePDEContent.version,
     &HostTables.pagePDEContent.table, 0},
    {"AcroView", 0x60000, &HostTables.acroView.version, &HostTables.acroView.table, 0},
    {"PDSWrite", 0x60000, &HostTables.pdsWrite.version, &HostTables.pdsWrite.table, 0},
    {"PDSRead", 0x60000, &HostTables.pdsRead.version, &HostTables.pdsRead.table, 0},
    {"Win", 0x50000, &HostTables.win.version, &HostTables.win.table, 0},
    {"ASExtra", 0x60000, &HostTables.asExtra.version, &HostTables.asExtra.table, 0},
};

// These are tried highest first, and only while a candidate is not below the request. For "Core"
// at 0x50000, 0x50001 and 0x50000 are tried, and 0x40005 ends the walk. For a 0x60000 request,
// 0x50001 is already below, so the walk ends at once.
const uint32_t HostTableFallbackVersions[7] = {0x50001, 0x50000, 0x40005, 0x40000,
                                               0x20003, 0x20002, 0x20001};

// A load is refused unless both the version argument and the data's handshake version equal
// HostHandshakeVersion. The core table from the setup data is stored, at version 0x20000, before
// any other host call is made.
HostBool PluginSetup(uint32_t version, HostSetupData* data) {
    if (version != HostHandshakeVersion || data->handshakeVersion != HostHandshakeVersion)
        return 0;
    gExtensionId = data->extensionId;
    HostTables.core = {data->coreTable, 0x20000};

    const HostAtom acroSupport = HostCoreAtomFromString("AcroSupport");
    // AcroSupport is first fetched at 0x60000 and stored, so that AcquireHostTable's direct query
    // can be used. Its version is then replaced with the one the table itself reports.
    if (HostTable table = HostCoreGetTable(acroSupport, 0x60000)) {
        HostTables.acroSupport = {table, 0x60000};
        HostTables.acroSupport.version = HostAcroSupportGetTableVersion(table);
    }
    // This fetch must succeed at 0x80000. If the reported version is below 0x60000, nothing is
    // remembered, the walk stops at 0x50001, and the load is refused. If a table comes back whose
    // version is unknown, it is kept under 0x50001.
    if (!AcquireHostTable("AcroSupport", 0x80000, &HostTables.acroSupport.version,
                          &HostTables.acroSupport.table))
        return 0;

    for (const HostTableImport& entry : HostTableImports) {
        // A required entry that cannot be had ends the set-up. The tables acquired before it stay
        // in HostTables.
        if (!AcquireHostTable(entry.name, entry.requestedVersion, entry.version, entry.table) &&
            entry.optional == 0)
            return 0;
    }
    // The handshake callback is made only after every import succeeded, and it is owned by the
    // extension id.
    data->handshake = HostCoreCreateCallback(gExtensionId, HostProcOf(PluginHandshake));
    return 1;
}

// The host is asked directly at the requested version when AcroSupport allows it. Otherwise, or
// when the version is unknown, the fallback list is walked. The table and version are written on
// every path.
HostBool AcquireHostTable(const char* name, uint32_t requestedVersion, uint32_t* version,
                          HostTable* table) {
    const HostAtom atom = HostCoreAtomFromString(name);
    HostTable remembered = nullptr;

    // The direct query is used only when AcroSupport reports 0x60000 or more.
    if (HostTables.acroSupport.version >= 0x60000) {
        remembered = HostCoreGetTable(atom, requestedVersion);
        if (remembered != nullptr) {
            const uint32_t answered = HostAcroSupportGetTableVersion(remembered);
            if (answered != kUnknownVersion) {
                *table = remembered;
                *version = answered;
                // A reported version of 0 fails, yet the table and version stay written.
                return answered != 0;
            }
        }
    }

    // A table whose version the host cannot tell is still used when no older version is
    // tried: it is recorded under the first fallback version below the request.
    for (const uint32_t candidate : HostTableFallbackVersions) {
        if (candidate < requestedVersion) {
            *table = remembered;
            *version = remembered != nullptr ? candidate : 0;
            return remembered != nullptr;
        }
        // Each candidate not below the request is asked for in turn, and the first table found
        // wins.
        remembered = HostCoreGetTable(atom, candidate);
        if (remembered != nullptr) {
            *table = remembered;
            *version = candidate;
            return 1;
        }
    }
    *table = nullptr;
    *version = 0;
    // This point is reached only when all seven candidates were tried and none answered.
    return 0;
}
