#include "core/PluginCall.h"

#include "view/Alerts.h"

namespace host {

void hostFrameRestore(HostExceptionFrame* frame) {
    throw HostFrameResume{frame};
}

void reportUncaughtRaise(const char* /*what*/, int32_t code) {
    alerts().hostAlert(errorText(code));
}

void checkFramesBalanced(const char* what, HostExceptionFrame* own, size_t depth) {
    ExceptionFrames& frames = exceptionFrames();
    if (frames.depth() != depth + 1 || frames.innermost() != own)
        throw EmulatorError(std::string(what) + " returned with its exception frames unbalanced");
}

} // namespace host
