/*
 * Fills the global HostTables, which starts zeroed, with the host's own tables looked up by name.
 * Host-only tests can then call the inline wrappers without loading a plug-in.
 */
#include "HostTablesForTests.h"

#include "core/TableRegistry.h"

HostTableSet HostTables = {};

void useHostTablesDirectly() {
    auto slot = [](const char* name) { return HostTableSlot{host::tables().byName(name), 0}; };
    HostTables = {slot("AcroSupport"), slot("Core"),           slot("Cos"),
                  slot("PDModel"),     slot("PDFEditWrite"),   slot("PDFEditRead"),
                  slot("PDSysFont"),   slot("PagePDEContent"), slot("AcroView"),
                  slot("PDSWrite"),    slot("PDSRead"),        slot("Win"),
                  slot("ASExtra")};
}
