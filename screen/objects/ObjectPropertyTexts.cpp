/*
 * Turns host colours, image filters and shading types into viewer text. A colour goes from its
 * family name to a component count, then to each component scaled to a fraction, then to a list of
 * percentages. Image filters are fetched into an array the host allocates and given everyday
 * names, and shading types index a fixed table.
 */
#include "ObjectPropertyTexts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr double kComponentScale = 65535.0;

// Fixed families map straight to counts, and ICCBased and DeviceN ask the host for the space's
// count. Any other family returns 0, so no components are read.
int ComponentCount(const HostColorSpec& color, const std::string& family) {
    static const std::pair<const char*, int> kFixed[] = {
        {"DeviceGray", 1}, {"CalGray", 1}, {"Separation", 1}, {"DeviceRGB", 3},
        {"CalRGB", 3},     {"Lab", 3},     {"DeviceCMYK", 4}};
    for (const auto& [name, count] : kFixed)
        if (family == name)
            return count;
    if (family == "ICCBased" || family == "DeviceN")
        return HostPDFEditReadGetColorSpaceComponents(color.space);
    return 0;
}

} // namespace

std::string ColorFamilyName(const HostColorSpec& color) {
    // The host gives DeviceGray, the initial space of every graphic state, as no space at all.
    if (color.space == nullptr)
        return "DeviceGray";
    // The family comes back as a host atom and is turned into its text.
    return HostCoreAtomToString(HostPDFEditReadGetColorSpaceFamily(color.space));
}

std::vector<float> ColorComponentValues(const HostColorSpec& color) {
    std::vector<float> values;
    const std::string family = ColorFamilyName(color);
    const int count = ComponentCount(color, family);
    for (int i = 0; i < count; ++i) {
        HostFixed component = 0;
        // DeviceN values come from the host's own DeviceN record; other families read the inline
        // array, and indexes from eight on stay 0.
        if (family == "DeviceN" && color.value.deviceN != nullptr)
            component = HostPDFEditReadGetDeviceNComponent(color.value.deviceN, i);
        else if (i < 8)
            component = color.value.component[i];
        // A component equal to kComponentScale gives 1.0, and one half as large gives 0.5.
        values.push_back(static_cast<float>(component / kComponentScale));
    }
    return values;
}

std::string FormatColorValues(const std::vector<float>& values) {
    if (values.empty())
        return "None";
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        char number[32];
        // For example, values {0.5, 1} give "[50.0%  100.0%]".
        std::snprintf(number, sizeof number, "%.1f", values[i] * 100);
        text += (i == 0 ? "" : "  ") + std::string(number) + "%";
    }
    return text + "]";
}

std::string ImageFilterText(HostElement image) {
    static const std::pair<const char*, const char*> kShown[] = {{"DCTDecode", "JPEG"},
                                                                 {"FlateDecode", "ZIP"},
                                                                 {"JPXDecode", "JPEG2000"},
                                                                 {"LZWDecode", "LZW"},
                                                                 {"CCITTFaxDecode", "CCITT Fax"}};
    // A first call with no array only counts the filters. The array is sized for that count,
    // zeroed, then filled, and the loop reads only up to the smaller of the reported and allotted
    // counts.
    const int32_t count = HostPDFEditReadGetImageFilters(image, nullptr);
    if (count <= 0)
        return "";
    auto* filters = static_cast<HostImageFilterArray*>(
        HostAcroSupportAlloc(HostImageFilterArraySize(static_cast<uint32_t>(count))));
    if (filters == nullptr)
        return "";
    std::memset(filters, 0, HostImageFilterArraySize(static_cast<uint32_t>(count)));
    HostPDFEditReadGetImageFilters(image, filters);
    std::string text;
    const uint32_t filled = std::min<uint32_t>(filters->count, static_cast<uint32_t>(count));
    for (uint32_t i = 0; i < filled; ++i) {
        std::string name = HostCoreAtomToString(filters->items[i].name);
        // Names missing from the table pass through unchanged; DCTDecode then FlateDecode gives
        // "JPEG+ZIP".
        for (const auto& [stored, shown] : kShown)
            if (name == stored)
                name = shown;
        text += (i == 0 ? "" : "+") + name;
    }
    // Released with the host's allocator, which allocated it.
    HostAcroSupportFree(filters);
    return text;
}

std::string ShadingTypeText(int32_t type) {
    static const char* const kTypes[] = {
        "Type 1 (Function-Based)",
        "Type 2 (Axial)",
        "Type 3 (Radial)",
        "Type 4 (Free-Form Gouraud-Shaded Triangle Meshes)",
        "Type 5 (Lattice-Form Gouraud-Shaded Triangle Meshes)",
        "Type 6 (Coons Patch Meshes)",
        "Type 7 (Tensor-Produce Patch Meshes)",
    };
    // Type 2 reads kTypes[1]; any type outside 1 to 7 gives "".
    return type >= 1 && type <= 7 ? kTypes[type - 1] : "";
}
