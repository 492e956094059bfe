// The comment markers a trapping stage writes around the colour settings, images and clipping
// paths of its trapping layer, and what the highlight filters do with each marker line.
#pragma once

#include "ContentBuffer.h"

#include <cstddef>
#include <cstdint>

// The title of the trapping layer's optional-content group.
constexpr char TrapLayerName[] = "Halvorn Trapping Layer";

// The marked-content start of the inline layer, with its line feed.
constexpr char TrapLayerStartMarker[] = "/OC /HVTrappingLayer BDC\n";
constexpr uint32_t TrapLayerStartLength = sizeof TrapLayerStartMarker - 1;

enum class TrapMarker {
    None,         // an ordinary line
    SkipOn,       // the lines up to the matching end marker are left out
    SkipOff,      // copying starts again
    Clip2FillEnd, // copying starts again, and the clipping path left out is filled
    ShowMask,     // the next line's first byte stands for a name: "/" is copied in its place
    Emc,          // the end of the layer's marked content, never copied
};

// Compares n bytes without regard to ASCII case.
bool TrapTextEqualsNoCase(const char* a, const char* b, size_t n);

// The marker a whole line (with its line end) is; markers end in a line feed.
TrapMarker ClassifyTrapMarkerLine(const char* line, size_t n);

// Does what the line's marker asks; an ordinary line is copied when not skipping or when
// forceCopy is set. Answers true when the byte after the line must be dropped.
bool ApplyTrapMarkerLine(TrapMarker marker, const char* line, uint32_t n, bool forceCopy,
                         int32_t* bSkipping, ContentBuffer* out);
