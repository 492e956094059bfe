/*
 * Supports the host frame around plug-in calls: its restore procedure throws the frame's address
 * for callIntoPlugin to match, and uncaught raises reach an optional alert.
 */
#include "core/PluginCall.h"

namespace host {
namespace {

void (*uncaughtRaiseAlert)(const std::string& text) = nullptr;

} // namespace

void hostFrameRestore(HostExceptionFrame* frame) {
    throw HostFrameResume{frame};
}

void reportUncaughtRaise(const char* /*what*/, int32_t code) {
    if (uncaughtRaiseAlert)
        uncaughtRaiseAlert(errorText(code));
}

void setUncaughtRaiseAlert(void (*alert)(const std::string& text)) {
    uncaughtRaiseAlert = alert;
}

void checkFramesBalanced(const char* what, HostExceptionFrame* own, size_t depth) {
    ExceptionFrames& frames = exceptionFrames();
    // The host's own frame sits one above the depth recorded before it was pushed.
    if (frames.depth() != depth + 1 || frames.innermost() != own)
        throw EmulatorError(std::string(what) + " returned with its exception frames unbalanced");
}

} // namespace host
