// The page-content filter: nothing is copied before the layer's marked-content start; from
// there on every line is copied but the marker lines and what they ask to leave out.
#include "TrapLayerFilters.h"
#include "TrapLayerMarkers.h"

#include <cstring>

namespace {

constexpr uint32_t StreamReadBlock = 4096;

struct PageFilterState {
    int32_t* bSkipping;
    int32_t* carry;
    int32_t* bInLayer;
    ContentBuffer* out;
    HostStream data;
};

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// Handles the lines of chunk[0, total) and keeps the unfinished last line for the next chunk.
void FilterChunk(char* chunk, uint32_t total, const PageFilterState& s) {
    uint32_t start = 0;
    for (uint32_t i = 0; i < total; ++i) {
        if (!IsLineEnd(chunk[i]))
            continue;
        const char* line = chunk + start;
        const uint32_t n = i + 1 - start;
        start = i + 1;
        if (!*s.bInLayer) {
            // The start marker may follow other operators on its line.
            if (i + 1 >= TrapLayerStartLength &&
                TrapTextEqualsNoCase(chunk + i + 1 - TrapLayerStartLength, TrapLayerStartMarker,
                                     TrapLayerStartLength))
                *s.bInLayer = 1;
            continue;
        }
        const bool bareAtChunkStart = n == 1 && line == chunk;
        if (!ApplyTrapMarkerLine(ClassifyTrapMarkerLine(line, n), line, n, bareAtChunkStart,
                                 s.bSkipping, s.out))
            continue;
        // The byte after a mask marker goes, whether it is in this chunk or still unread.
        if (start < total) {
            ++start;
            i = start - 1;
        } else {
            char dropped = 0;
            HostAcroSupportStreamRead(&dropped, 1, 1, s.data);
        }
    }
    const uint32_t tail = total - start;
    if (tail <= TrapCarryLimit) {
        std::memmove(chunk, chunk + start, tail);
        *s.carry = static_cast<int32_t>(tail);
    } else if (!*s.bInLayer) {
        // Before the layer only a start marker cut by the chunk end matters: keep as much of
        // it as can lie here, whatever precedes it on its line.
        const uint32_t keep = TrapLayerStartLength - 1;
        std::memmove(chunk, chunk + total - keep, keep);
        *s.carry = static_cast<int32_t>(keep);
    } else {
        *s.carry = 0;
        if (!*s.bSkipping)
            s.out->Append(chunk + start, tail);
    }
}

} // namespace

int32_t GetCosStreamLength(HostCosObj obj) {
    if (HostCosGetTypeCode(obj) != HostCosStream || HostCosGetStreamLength(obj) == 0)
        return 0;
    HostStream data = HostCosOpenStreamData(obj, HostCosStreamDecoded);
    char block[StreamReadBlock];
    int64_t total = 0;
    for (uint32_t n; (n = HostAcroSupportStreamRead(block, 1, StreamReadBlock, data)) != 0;)
        total += n;
    HostAcroSupportStreamClose(data);
    return total > INT32_MAX ? INT32_MAX : static_cast<int32_t>(total);
}

void FilterTrapLayerContent(char chunk[TrapChunkSize], int32_t* bSkipping, int32_t* carry,
                            int32_t* bInLayer, ContentBuffer* out, HostCosObj stream) {
    if (HostCosGetTypeCode(stream) != HostCosStream || HostCosGetStreamLength(stream) == 0)
        return;
    const PageFilterState s{bSkipping, carry, bInLayer, out,
                            HostCosOpenStreamData(stream, HostCosStreamDecoded)};
    for (;;) {
        const auto have = static_cast<uint32_t>(*carry);
        const uint32_t read =
            HostAcroSupportStreamRead(chunk + have, 1, TrapChunkSize - have, s.data);
        if (read == 0)
            break;
        FilterChunk(chunk, have + read, s);
    }
    // Content streams meet at token boundaries: the end of a stream ends its last line, so
    // that it is neither lost nor run into the first line of the next stream.
    if (*carry > 0) {
        chunk[(*carry)++] = '\n';
        FilterChunk(chunk, static_cast<uint32_t>(*carry), s);
    }
    HostAcroSupportStreamClose(s.data);
}
