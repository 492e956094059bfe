/*
 * Keeps the process-wide frame stack: a raise records its code, then runs the innermost frame's
 * restore procedure and leaves that frame on the stack for its catcher to pop.
 */
#include "core/ExceptionFrames.h"

#include "core/Errors.h"

namespace host {

ExceptionFrames& exceptionFrames() {
    static ExceptionFrames frames;
    return frames;
}

void ExceptionFrames::push(HostExceptionFrame* frame, HostRestoreProc restore) {
    // Null input raises through whichever frame was innermost before this push.
    if (frame == nullptr || restore == nullptr)
        host::raise(BadParameter);
    frames_.push_back({frame, restore});
}

void ExceptionFrames::pop() {
    if (frames_.empty())
        throw EmulatorError("HostCorePopExceptionFrame: no exception frame is pushed");
    frames_.pop_back();
}

HostExceptionFrame* ExceptionFrames::innermost() const {
    return frames_.empty() ? nullptr : frames_.back().frame;
}

void ExceptionFrames::raise(int32_t code) {
    lastCode_ = code;
    if (frames_.empty())
        throw HostRaise(code);
    Entry top = frames_.back();
    top.restore(top.frame);
    // Restore procedures must leave by another route, so reaching this line means one returned.
    throw EmulatorError("exception restore procedure returned");
}

void ExceptionFrames::reset() {
    frames_.clear();
    lastCode_ = 0;
}

} // namespace host
