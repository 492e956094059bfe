// Ink-set files ("*.ink" in the settings folder): one section per ink, named after its
// colorant, with "fDensity" and "nInkType".
#include "CIni.h"
#include "InkSet.h"
#include "TrapIniValues.h"
#include "TrapSettingsFolder.h"
#include "TrapStrings.h"

int32_t InkSet::LoadInkFile(const CString& name) {
    if (name == LoadTrapString(IDS_PARAMSET_CUSTOM) || !IsSettingsFileName(name))
        return 1;
    // A missing file has no sections, so every ink keeps its values.
    const CIni ini(GetTrapSettingsFolder() + name);
    for (const auto& ink : inks) {
        const char* section = HostCoreAtomToString(ink->atom);
        if (!ini.HasSection(section))
            continue;
        ReadIniValue(ini, section, "fDensity", ink->fDensity, 1.0f);
        ReadIniValue(ini, section, "nInkType", ink->nInkType, 0);
    }
    return 1;
}
