/*
 * Gathers, across all entries, the row names that the entry's own objects do not paint as spot
 * colorants. It then picks the colour mode whose separation list covers those names, falling back
 * to HiFi with the names themselves.
 */
#include "ScreenModeRestore.h"

#include "ObjectColorants.h"

#include <algorithm>

namespace {

bool Holds(const ColorantList& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

bool AllIn(const ColorantList& names, const ColorantList& within) {
    return std::all_of(names.begin(), names.end(),
                       [&](const std::string& name) { return Holds(within, name); });
}

} // namespace

std::vector<std::string> SeparationsOfEntries(HostDocView view, const CObjectGroupList& list) {
    ColorantList separations;
    for (const ObjectGroupEntry& entry : list.GetEntries()) {
        // Only this entry's objects count, so a name skipped here can still be added by another
        // entry whose objects do not use it.
        ColorantList spots;
        for (const ObjectPath& path : entry.vecObjectPaths)
            CollectElementColorants(view, path, spots);
        // The last row is the default screen, not a separation.
        for (size_t i = 0; i + 1 < entry.vecSeparations.size(); ++i) {
            const std::string& name = entry.vecSeparations[i].strColorName;
            if (!Holds(spots, name) && !Holds(separations, name))
                separations.push_back(name);
        }
    }
    return separations;
}

void RestoreColorModeOfScreens(HostDocView view, ScreenDocData& data) {
    const ColorantList separations = SeparationsOfEntries(view, *data.pObjectList);
    if (separations.empty())
        return;
    // CMYK is tested first and accepts any subset, say two process names, while Gray needs an
    // exact match, order included.
    if (AllIn(separations, ModeSeparations(ColorModeCMYK, {}))) {
        data.nColorMode = ColorModeCMYK;
        data.vecHiFiColors.clear();
    } else if (separations == ModeSeparations(ColorModeGray, {})) {
        data.nColorMode = ColorModeGray;
        data.vecHiFiColors.clear();
    } else {
        data.nColorMode = ColorModeHiFi;
        data.vecHiFiColors = separations;
    }
}
