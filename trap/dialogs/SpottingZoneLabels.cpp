#include "SpottingZoneLabels.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

const char* const GlobalZonesLabel = "(Global)";

namespace {

// The leading decimal digits of the text, 0 without any; cut to 16 bits as the numbers are.
uint16_t PlainDecimal(const char* text) {
    return static_cast<uint16_t>(std::strtoul(text, nullptr, 10));
}

} // namespace

CString FormatZoneLabel(uint16_t page, uint16_t zone) {
    if (zone == 0)
        return GlobalZonesLabel;
    char text[16];
    std::snprintf(text, sizeof text, "%d-%d", page, zone);
    return text;
}

void ParseZoneLabel(const CString& label, uint16_t& page, uint16_t& zone) {
    if (label.Compare(GlobalZonesLabel) == 0)
        return;
    const char* text = label;
    page = PlainDecimal(text);
    const char* dash = std::strchr(text, '-');
    zone = dash == nullptr ? 0 : PlainDecimal(dash + 1);
}
