// Numbers the host gives out as handles, in place of addresses: an address is given again to the
// next object once its object is freed, a number never is. Each HandleNumbers counts up in a
// range of its own, above every address (user space ends below 2^47), so that a handle of one
// kind is never taken for one of another and a number once given is known as given for the whole
// run.
#pragma once

#include <cstdint>

namespace host {

class HandleNumbers {
public:
    HandleNumbers();
    HandleNumbers(const HandleNumbers&) = delete;
    HandleNumbers& operator=(const HandleNumbers&) = delete;

    uint64_t next() { return next_++; }
    // Starts a new range: the numbers given before count as never given from now on.
    void renew();
    // Whether the number was given out here (its object may be gone since).
    bool given(uint64_t number) const { return number >= first_ && number < next_; }

private:
    uint64_t first_;
    uint64_t next_;
};

} // namespace host
