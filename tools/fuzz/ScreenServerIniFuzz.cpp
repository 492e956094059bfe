// Fuzz target for the screening server's "screen.ini" as Brevolt reads it: any bytes as the
// file, loaded into the dot-type and curve tables.
#include "FuzzHost.h"

#include "PluginStartup.h"
#include "ScreenServerTables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::startPlugin("Brevolt", PlugInMain);
    fuzz::writeFile(fuzz::hostPath("C:\\server\\bin\\screen.ini"), data, size);
    ClearScreenTables();
    LoadScreenTablesFrom("C:\\server\\bin\\screen.ini");
    ClearScreenTables();
    return 0;
}
