// Ink-set files ("*.ink" in the settings folder): one section per ink, named after its
// colorant, with "fDensity" and "nInkType".
#include "CIni.h"
#include "InkDensityText.h"
#include "InkSet.h"
#include "TrapIniValues.h"
#include "TrapSettingsFolder.h"
#include "TrapStrings.h"

#include <optional>
#include <string>

int32_t InkSet::LoadInkFile(const CString& name) {
    if (name == LoadTrapString(IDS_PARAMSET_CUSTOM) || !IsSettingsFileName(name))
        return 1;
    // A missing file has no sections, so every ink keeps its values.
    const CIni ini(GetTrapSettingsFolder() + name);
    for (const auto& ink : inks) {
        const char* section = HostCoreAtomToString(ink->atom);
        if (!ini.HasSection(section))
            continue;
        // A missing or empty key gives the default density; a text the Ink Settings dialog would
        // not take from the file (no number, a hexadecimal one, one out of range) leaves the
        // ink's density as it is, as the dialog leaves its row.
        const std::string density = ini.ReadTextStd(section, "fDensity", "");
        if (density.empty())
            ink->fDensity = 1.0f;
        else if (const std::optional<float> value = InkDensityFromText(density))
            ink->fDensity = *value;
        ReadIniValue(ini, section, "nInkType", ink->nInkType, 0);
    }
    return 1;
}
