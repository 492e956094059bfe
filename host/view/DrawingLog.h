// What a page view drew, in order, for tests and snapshots to read. Every entry carries the
// colour in effect when it was drawn.
#pragma once

#include "host/HostRecords.h"

#include <string>
#include <vector>

namespace host {

struct DrawingEntry {
    enum Kind {
        PassBegin,   // rect: the update rectangle
        PageContent, // number: the page drawn
        PassEnd,
        SetColor,
        RectOutline,  // rect, number: line width, dash
        RectHandles,  // rect
        DragOutline,  // rect
        CosForm,      // rect, content: decoded bytes, dictionary, resources (unparsed)
        Cursor,       // number: standard cursor id, or -1
        Invalidate,   // rect (the whole aperture for null)
        GoToPage,     // number: the page
        ScrollToRect, // rect, number: margin
    };
    DrawingEntry(Kind k, HostDevRect r = {}, int32_t n = 0) : kind(k), rect(r), number(n) {}

    Kind kind;
    HostDevRect rect{};
    int32_t number = 0;
    std::vector<HostFixed> dash;
    HostColorValue color{};
    std::string content;
    std::string dictionary;
    std::string resources;
};

const char* drawingKindName(DrawingEntry::Kind kind);

} // namespace host
