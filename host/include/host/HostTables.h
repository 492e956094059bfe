// The host function tables as the plug-ins hold them, and the machinery every table header
// uses: one list of operations per table gives both the table struct (a member's position is
// its selector) and the inline wrappers plug-in code calls (HostCoreGetTable(...)).
#pragma once

#include "host/HostCallbacks.h"

struct HostTableSlot {
    HostTable table;
    uint32_t version;
};

// The 13 {table, version} pairs of one plug-in, filled at set-up and kept for the life of the
// process. Every host call of the plug-in goes through these pointers.
struct HostTableSet {
    HostTableSlot acroSupport;
    HostTableSlot core;
    HostTableSlot cos;
    HostTableSlot pdModel;
    HostTableSlot pdfEditWrite;
    HostTableSlot pdfEditRead;
    HostTableSlot pdSysFont;
    HostTableSlot pagePDEContent;
    HostTableSlot acroView;
    HostTableSlot pdsWrite;
    HostTableSlot pdsRead;
    HostTableSlot win;
    HostTableSlot asExtra;
};

// Defined once in every plug-in (by the skeleton); the host itself never uses the wrappers.
extern HostTableSet HostTables;

#define HOST_TABLE_MEMBER(ret, name, params, args) ret(*name) params = nullptr;

#define HOST_TABLE_WRAPPER(Tbl, slot, ret, name, params, args)                                     \
    inline ret Host##Tbl##name params {                                                            \
        return static_cast<Host##Tbl##Table*>(HostTables.slot.table)->name args;                   \
    }
