/*
 * Recognises the trapping stage's marker lines by comparing a whole line, line end included,
 * against a fixed table without regard to case. Each marker becomes a change to the caller's
 * skipping flag or a piece of output, and ordinary lines are copied unless skipping. The layer
 * filters call ClassifyTrapMarkerLine and then ApplyTrapMarkerLine on each line.
 */
#include "TrapLayerMarkers.h"

#include <cctype>
#include <cstring>

namespace {

struct MarkerLine {
    const char* text;
    TrapMarker marker;
};

// Several entries share one action, such as the three start markers that all set skipping. A line
// ending in a carriage return, or missing its line feed, matches no entry.
constexpr MarkerLine g_MarkerLines[] = {
    {"%HalvornTrap_SkipColor\n", TrapMarker::SkipOn},
    {"%HalvornTrap_EndSkipColor\n", TrapMarker::SkipOff},
    {"%HalvornTrap_SkipIm\n", TrapMarker::SkipOn},
    {"%HalvornTrap_EndSkipIm\n", TrapMarker::SkipOff},
    {"%HalvornTrap_Clip2Fill\n", TrapMarker::SkipOn},
    {"%HalvornTrap_EndClip2Fill\n", TrapMarker::Clip2FillEnd},
    {"%HalvornTrap_ShowMask\n", TrapMarker::ShowMask},
    {" EMC\n", TrapMarker::Emc},
};

} // namespace

bool TrapTextEqualsNoCase(const char* a, const char* b, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

TrapMarker ClassifyTrapMarkerLine(const char* line, size_t n) {
    for (const MarkerLine& m : g_MarkerLines) {
        // The length is checked first, so a prefix of a marker, or a marker followed by more text,
        // is not taken for it.
        if (std::strlen(m.text) == n && TrapTextEqualsNoCase(line, m.text, n))
            return m.marker;
    }
    return TrapMarker::None;
}

bool ApplyTrapMarkerLine(TrapMarker marker, const char* line, uint32_t n, bool forceCopy,
                         int32_t* bSkipping, ContentBuffer* out) {
    switch (marker) {
    case TrapMarker::SkipOn:
        *bSkipping = 1;
        return false;
    case TrapMarker::SkipOff:
        *bSkipping = 0;
        return false;
    case TrapMarker::Clip2FillEnd:
        *bSkipping = 0;
        out->Append("f\n");
        return false;
    case TrapMarker::ShowMask:
        out->Append("/");
        // True tells the caller to drop the byte after this line, because the "/" written here
        // stands in its place.
        return true;
    case TrapMarker::Emc:
        return false;
    case TrapMarker::None:
        break;
    }
    // With forceCopy set, a bare line end still gets through while skipping.
    if (!*bSkipping || forceCopy)
        out->Append(line, n);
    return false;
}
