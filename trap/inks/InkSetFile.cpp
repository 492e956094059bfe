// Ink-set files ("*.ink" in the settings folder): one section per ink, named after its
// colorant, with "fDensity" and "nInkType".
#include "CIni.h"
#include "InkFileSection.h"
#include "InkSet.h"
#include "TrapSettingsFolder.h"
#include "TrapStrings.h"

#include <optional>

int32_t InkSet::LoadInkFile(const CString& name) {
    if (name == LoadTrapString(IDS_PARAMSET_CUSTOM) || !IsSettingsFileName(name))
        return 1;
    // A missing file has no sections, so every ink keeps its values.
    const CIni ini(GetTrapSettingsFolder() + name);
    for (const auto& ink : inks) {
        const char* section = HostCoreAtomToString(ink->atom);
        if (!ini.HasSection(section))
            continue;
        if (const std::optional<InkFileDensity> density = ReadInkFileDensity(ini, section))
            ink->fDensity = density->value;
        ink->nInkType = ReadInkFileType(ini, section);
    }
    return 1;
}
