// The stack of exception frames pushed by plug-ins and by the host itself, and the host's own
// frame around every call into a plug-in.
#pragma once

#include "host/HostCallbacks.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

class ExceptionFrames {
public:
    void push(HostExceptionFrame* frame, HostRestoreProc restore);
    void pop();
    int32_t lastCode() const { return lastCode_; }
    size_t depth() const { return frames_.size(); }
    HostExceptionFrame* innermost() const;

    // Records the code and calls the restore procedure of the innermost frame, which does not
    // return. With no frame pushed, throws HostRaise.
    [[noreturn]] void raise(int32_t code);

    void reset();

private:
    struct Entry {
        HostExceptionFrame* frame;
        HostRestoreProc restore;
    };
    std::vector<Entry> frames_;
    int32_t lastCode_ = 0;
};

ExceptionFrames& exceptionFrames();

} // namespace host
