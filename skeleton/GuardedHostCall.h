// The guarded host call: host operations that may raise run inside an exception frame that the
// block owns. A raise resumes the block, which pops the frame and then hands the host's error
// code to its handler. Values the body changed are kept.
#pragma once

#include "host/Host.h"

#include <utility>

// The restore procedure pushed with every frame; resumes the block that owns the frame.
[[noreturn]] void ResumeExceptionFrame(HostExceptionFrame* frame);

// Carries the resume from ResumeExceptionFrame to the guarded block that owns the frame.
struct ExceptionFrameResume {
    HostExceptionFrame* frame;
};

// Runs body() inside a frame. On a raise: pops the frame, then calls handler(code) and answers
// false. On the normal way out: pops the frame and answers true.
template <class Body, class Handler> bool GuardedHostCall(Body&& body, Handler&& handler) {
    HostExceptionFrame frame;
    HostCorePushExceptionFrame(&frame, ResumeExceptionFrame);
    bool raised = false;
    try {
        body();
    } catch (const ExceptionFrameResume& resume) {
        if (resume.frame != &frame) {
            HostCorePopExceptionFrame();
            throw;
        }
        raised = true;
    } catch (...) {
        HostCorePopExceptionFrame();
        throw;
    }
    HostCorePopExceptionFrame();
    if (raised)
        handler(HostCoreGetExceptionCode());
    return !raised;
}

// A guarded block whose handler shows the host's text for the error in the host's alert.
template <class Body> bool GuardedHostCallWithAlert(Body&& body) {
    return GuardedHostCall(std::forward<Body>(body), [](int32_t code) {
        char text[260];
        HostAcroSupportGetErrorText(code, text, sizeof text);
        HostAcroViewAlertNote(text);
    });
}
