// Copies of the trapping layer's content with its colour settings, images and clipping paths
// left out, for drawing the trap shapes in one colour.
#pragma once

#include "ContentBuffer.h"

#include "host/Host.h"

// Page content is read in chunks of this size; up to TrapCarryLimit bytes of an unfinished
// line are kept for the next chunk, so that markers cut by a chunk end are still found.
constexpr uint32_t TrapChunkSize = 1024;
constexpr uint32_t TrapCarryLimit = 25;
// The line buffer of the form filter; longer lines are handled in pieces of this size.
constexpr uint32_t TrapFormLineSize = 4608;

// The number of decoded bytes of a stream; 0 for anything else and for an empty stream.
int32_t GetCosStreamLength(HostCosObj obj);

// Appends the layer content of one of a page's content streams. The state (skipping, carried
// bytes, inside the layer) runs on from one stream of the page to the next, but the end of each
// stream ends its last line: a marker (or the layer's start) split across two streams is not
// recognised, as content streams may only be split between tokens.
void FilterTrapLayerContent(char chunk[TrapChunkSize], int32_t* bSkipping, int32_t* carry,
                            int32_t* bInLayer, ContentBuffer* out, HostCosObj stream);

// Appends the filtered content of a layer form read from data.
void FilterTrapLayerForm(HostStream data, ContentBuffer* out);
