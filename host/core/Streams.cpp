/*
 * Keeps the one process-wide stream store and implements each stream's cursor; a handle from
 * openMemory or openOwned reaches its ReadStream through get, and close destroys it in the same
 * store.
 */
#include "core/Streams.h"

#include <algorithm>
#include <cstring>

namespace host {

Streams& streams() {
    static Streams instance;
    return instance;
}

size_t ReadStream::read(void* buffer, size_t itemSize, size_t count) {
    if (itemSize == 0 || count == 0)
        return 0;
    // Only whole items are copied: with 10 bytes left and itemSize 4, a request for 5 items reads
    // 2 items (8 bytes), and the last 2 bytes are never returned by a read of that item size.
    const size_t items = std::min(count, remaining() / itemSize);
    const size_t bytes = items * itemSize;
    if (bytes > 0)
        std::memcpy(buffer, data_ + position_, bytes);
    position_ += bytes;
    return items;
}

size_t ReadStream::skip(size_t n) {
    const size_t skipped = std::min(n, remaining());
    position_ += skipped;
    return skipped;
}

HostStream Streams::openMemory(const char* data, size_t length) {
    // A null pointer is accepted only for an empty stream.
    if (data == nullptr && length > 0)
        raise(BadParameter);
    return streams_.handleOf<HostStream>(streams_.make(data, length));
}

HostStream Streams::openOwned(std::string bytes) {
    return streams_.handleOf<HostStream>(streams_.make(std::move(bytes)));
}

void Streams::close(HostStream stream) {
    streams_.destroy(streams_.get(stream));
}

} // namespace host
