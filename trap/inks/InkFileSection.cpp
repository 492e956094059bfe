/*
 * Reads one ink section's density and type through the shared parsers. The density keeps the
 * file's own text, so the list shows what the file holds.
 */
#include "InkFileSection.h"

#include "InkDensityText.h"
#include "TrapIniValues.h"
#include "TrapNameTables.h"

namespace {

constexpr const char* kDefaultDensityText = "1.000";
constexpr float kDefaultDensity = 1.0f;
// The types a file may name run from InkNormal through InkOpaqueIgnore.
constexpr ValueRange<uint8_t> kInkTypes{InkNormal, InkOpaqueIgnore};

} // namespace

std::optional<InkFileDensity> ReadInkFileDensity(const CIni& ini, const char* section) {
    // An empty value says no more than a missing key does.
    const std::string text = ini.ReadTextStd(section, "fDensity", "");
    // Example: a missing or empty key gives {"1.000", 1}, "0.5" gives {"0.5", 0.5}, and "20" gives
    // nothing.
    if (text.empty())
        return InkFileDensity{kDefaultDensityText, kDefaultDensity};
    if (const std::optional<float> value = InkDensityFromText(text))
        return InkFileDensity{text, *value};
    return std::nullopt;
}

uint8_t ReadInkFileType(const CIni& ini, const char* section) {
    uint8_t type = InkNormal;
    ReadIniValue(ini, section, "nInkType", type, InkNormal, kInkTypes);
    return type;
}
