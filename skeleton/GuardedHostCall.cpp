#include "GuardedHostCall.h"

#include <cstring>

void ResumeExceptionFrame(HostExceptionFrame* frame) {
    // The frame's bytes are ours; mark it as resumed, which helps when reading a core dump.
    std::memcpy(frame->buffer, "resumed", 8);
    throw ExceptionFrameResume{frame};
}
