// Read streams handed out as HostStream: over caller-owned bytes (a memory stream) or over
// bytes the stream owns (a Cos stream's data). Closed streams raise "The object no longer
// exists."
#pragma once

#include "core/ObjectStore.h"
#include "host/HostTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace host {

class ReadStream {
public:
    // Reads the bytes in place; they must outlive the stream.
    ReadStream(const char* data, size_t length) : data_(data), length_(length) {}
    // Reads bytes the stream keeps.
    explicit ReadStream(std::string owned)
        : owned_(std::move(owned)), data_(owned_.data()), length_(owned_.size()) {}
    ReadStream(const ReadStream&) = delete;
    ReadStream& operator=(const ReadStream&) = delete;

    // fread-like: whole items only, at most count of them; 0 only at the end.
    size_t read(void* buffer, size_t itemSize, size_t count);
    // Moves forward by up to n bytes; answers how many were skipped.
    size_t skip(size_t n);
    size_t remaining() const { return length_ - position_; }

private:
    std::string owned_;
    const char* data_;
    size_t length_;
    size_t position_ = 0;
};

class Streams {
public:
    HostStream openMemory(const char* data, size_t length);
    HostStream openOwned(std::string bytes);
    ReadStream& get(HostStream stream) const { return *streams_.get(stream); }
    void close(HostStream stream);
    void reset() { streams_.clear(); }

private:
    ObjectStore<ReadStream> streams_;
};

Streams& streams();

} // namespace host
