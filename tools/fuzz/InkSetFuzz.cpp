// Fuzz target for Tarnwick's ink-set files: any bytes as a "*.ink" file of the settings folder,
// read into a set of process and spot inks whose spot densities are then worked out.
#include "FuzzHost.h"

#include "InkSet.h"
#include "PluginStartup.h"
#include "TrapSettingsFolder.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::startPlugin("Tarnwick", PlugInMain);
    const CString folder = GetTrapSettingsFolder();
    fuzz::writeFile(fuzz::hostPath(folder + "fuzz.ink"), data, size);

    InkSet set;
    for (const char* name : {"Cyan", "Magenta", "Yellow", "Black", "Gold", "PANTONE 123 C"}) {
        auto ink = std::make_unique<InkEntry>();
        ink->atom = HostCoreAtomFromString(name);
        ink->fCyan = 0.5f;
        ink->fBlack = 0.25f;
        set.AddInk(std::move(ink));
    }
    fuzz::check(set.LoadInkFile("fuzz.ink") == 1, "the file reads");
    set.ComputeSpotDensities();
    return 0;
}
