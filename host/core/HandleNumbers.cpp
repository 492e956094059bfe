/*
 * Hands each HandleNumbers a fresh range of 2^40 numbers from one atomic counter that all
 * instances and threads share.
 */
#include "core/HandleNumbers.h"

#include <atomic>
#include <stdexcept>

namespace host {
namespace {

// Each range holds 2^40 numbers; the first range starts at 2^56.
constexpr int kRangeBits = 40;
constexpr uint64_t kFirstRange = uint64_t{1} << 16;
constexpr uint64_t kRanges = uint64_t{1} << 24;

uint64_t takeRange() {
    static std::atomic<uint64_t> nextRange{kFirstRange};
    const uint64_t range = nextRange++;
    // Indexes from 2^16 up to 2^24 keep range << 40 within 64 bits.
    if (range >= kRanges)
        throw std::length_error("host: no range of handle numbers left");
    return range << kRangeBits;
}

} // namespace

HandleNumbers::HandleNumbers() : first_(takeRange()), next_(first_) {}

void HandleNumbers::renew() {
    first_ = next_ = takeRange();
}

} // namespace host
