/*
 * Keeps a path's last position in the path itself and the earlier positions in a buffer that
 * copies and extensions of the path share, with a running hash for each prefix. push_back moves
 * the old last position into the buffer. It reuses the buffer when the buffer already goes that
 * way, extends or truncates it when no other path reads past the prefix, and otherwise copies the
 * prefix; pop_back reads the new last position back out. Hash reads the stored prefix hash, and
 * equality and CommonLength skip the walk for paths in one buffer.
 */
#include "ObjectPath.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

constexpr uint64_t kHashStart = 1469598103934665603ull;

// Folds one position into a running hash by xor with its bits, then a multiply; kHashStart is the
// hash of no positions.
uint64_t HashStep(uint64_t hash, int32_t position) {
    return (hash ^ static_cast<uint32_t>(position)) * 1099511628211ull;
}

} // namespace

int32_t ObjectPath::at(size_t at) const {
    if (at >= size_)
        throw std::out_of_range("object path position " + std::to_string(at));
    return (*this)[at];
}

void ObjectPath::KeepLastInBuffer() {
    const size_t before = size_ - 1; // the positions before the last
    // Two copies of {3,5}: the first grows by 7 and appends 5 to the buffer; the second grows by
    // 9, finds 5 already at index 1 and writes nothing.
    if (buffer_ && buffer_->positions.size() > before && buffer_->positions[before] == last_)
        return; // the buffer goes on this way already
    // A shared buffer holding another position at this index is copied up to it:
    // positions[0..before) and before+1 hashes, the first being the empty prefix's.
    if (buffer_ && buffer_->positions.size() > before && buffer_.use_count() > 1) {
        // Other paths go on another way: this one takes its own copy of the way so far.
        auto own = std::make_shared<Buffer>();
        own->positions.assign(buffer_->positions.begin(),
                              buffer_->positions.begin() + static_cast<std::ptrdiff_t>(before));
        own->hashes.assign(buffer_->hashes.begin(),
                           buffer_->hashes.begin() + static_cast<std::ptrdiff_t>(before) + 1);
        buffer_ = std::move(own);
    } else if (!buffer_) {
        buffer_ = std::make_shared<Buffer>();
        buffer_->hashes.push_back(kHashStart);
    } else {
        // Nobody else reads past the positions before the last.
        buffer_->positions.resize(before);
        buffer_->hashes.resize(before + 1);
    }
    buffer_->positions.push_back(last_);
    buffer_->hashes.push_back(HashStep(buffer_->hashes.back(), last_));
}

void ObjectPath::push_back(int32_t position) {
    // A path without positions has no last position to move.
    if (size_ > 0)
        KeepLastInBuffer();
    ++size_;
    last_ = position;
}

void ObjectPath::pop_back() {
    // Expects a non-empty path; the buffer keeps any positions past the new end, which a later
    // push_back of the same value reuses.
    --size_;
    if (size_ == 0) {
        buffer_.reset();
        last_ = 0;
    } else {
        last_ = buffer_->positions[size_ - 1];
    }
}

template <class Iterator>
void ObjectPath::InsertRange(const_iterator before, Iterator first, Iterator last) {
    // Appending goes through push_back to keep the buffer shared; an insert elsewhere rebuilds the
    // path with a fresh buffer.
    if (before == end()) {
        for (; first != last; ++first)
            push_back(*first);
        return;
    }
    std::vector<int32_t> positions(begin(), end());
    positions.insert(positions.begin() + (before - begin()), first, last);
    *this = ObjectPath(positions.begin(), positions.end());
}

void ObjectPath::insert(const_iterator before, size_t count, int32_t position) {
    const std::vector<int32_t> positions(count, position);
    InsertRange(before, positions.begin(), positions.end());
}

void ObjectPath::insert(const_iterator before, std::initializer_list<int32_t> positions) {
    InsertRange(before, positions.begin(), positions.end());
}

size_t ObjectPath::CommonLength(const ObjectPath& other) const {
    const size_t both = std::min(size_, other.size_);
    size_t same = 0;
    // Paths in one buffer share every entry before both-1; for lengths 5 and 3 only index 2 is
    // compared.
    if (both > 0 && buffer_ && buffer_ == other.buffer_)
        same = both - 1; // read from the same buffer by both
    while (same < both && (*this)[same] == other[same])
        ++same;
    return same;
}

size_t ObjectPath::Hash() const {
    if (size_ == 0)
        return static_cast<size_t>(kHashStart);
    // A path of one position has no buffer, so its prefix hash is that of no positions.
    const uint64_t prefix = buffer_ ? buffer_->hashes[size_ - 1] : kHashStart;
    return static_cast<size_t>(HashStep(prefix, last_));
}

bool operator==(const ObjectPath& a, const ObjectPath& b) {
    if (a.size_ != b.size_ || a.last_ != b.last_)
        return false;
    // Equal sizes in one buffer mean equal prefixes, since both read the same entries.
    if (a.size_ <= 1 || a.buffer_ == b.buffer_)
        return true;
    const size_t before = a.size_ - 1;
    // Different prefix hashes prove a difference; equal ones are confirmed position by position.
    if (a.buffer_->hashes[before] != b.buffer_->hashes[before])
        return false;
    return std::equal(a.buffer_->positions.begin(),
                      a.buffer_->positions.begin() + static_cast<std::ptrdiff_t>(before),
                      b.buffer_->positions.begin());
}
