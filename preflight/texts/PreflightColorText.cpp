/*
 * Turns host colour spaces and colour values into the information pane's display texts. A family
 * atom is matched against the interned atoms, and its position selects the display name in the
 * text table. Components are printed from the host's 16.16 fixed point.
 */
#include "PreflightColorText.h"

#include "PreflightAtoms.h"
#include "PreflightTextTable.h"

#include <cstdio>

namespace {

constexpr int StoredComponents = 8;

double FixedToFloat(HostFixed value) {
    // For example, 65536 gives 1.0 and 32768 gives 0.5.
    return value / 65536.0;
}

} // namespace

const char* ColorSpaceDisplayName(HostColorSpace space) {
    if (!space)
        return "";
    const HostAtom family = HostPDFEditReadGetColorSpaceFamily(space);
    for (int i = 0; i < ColorSpaceCount; ++i)
        if (g_PreflightAtoms.colorSpaces[i] == family)
            return g_PreflightTexts.ColorSpaceNames[i];
    return "";
}

const char* ColorDisplayName(const HostColorSpec& color) {
    return color.space ? ColorSpaceDisplayName(color.space)
                       : g_PreflightTexts.ColorSpaceNames[ColorSpaceDeviceGray];
}

std::string ColorComponentsText(const HostColorSpec& color) {
    // A colour without a space counts as one gray component.
    const int count = color.space ? HostPDFEditReadGetColorSpaceComponents(color.space) : 1;
    if (count <= 0)
        return "None";
    // DeviceN values keep their components in the host's own record, however many there are.
    const bool deviceN = color.value.deviceN != nullptr;
    std::string text = "[";
    // Without a DeviceN record, at most 8 stored components are read, even when the space reports
    // more.
    for (int i = 0; i < count && (deviceN || i < StoredComponents); ++i) {
        const HostFixed component = deviceN
                                        ? HostPDFEditReadGetDeviceNComponent(color.value.deviceN, i)
                                        : color.value.component[i];
        char item[32];
        // For example, a component of 32768 prints as "0.500  ".
        std::snprintf(item, sizeof item, "%.3f  ", FixedToFloat(component));
        text += item;
    }
    return text + "]";
}
