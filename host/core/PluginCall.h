// Every call from the host into a plug-in procedure runs inside a frame of the host's own, as
// in the real host: a raise that no plug-in frame catches ends that procedure with the host's
// alert, and the host carries on as if the procedure had answered false. A qpdf failure that
// reached the plug-in as a C++ exception (qpdf reads a damaged object, or parses a text, with a
// warning it raises, or cannot number a new object) ends the procedure the same way, as the
// host error it stands for (qpdfFailureCode); any other exception passes on.
#pragma once

#include "core/Callbacks.h"
#include "core/Errors.h"
#include "core/ExceptionFrames.h"
#include "core/QpdfErrors.h"
#include "core/StrictMode.h"
#include "host/HostCallbacks.h"

#include <string>
#include <type_traits>

namespace host {

struct HostFrameResume {
    HostExceptionFrame* frame;
};

void hostFrameRestore(HostExceptionFrame* frame);

// Shows the host's alert for a raise that reached the host's frame, through the alert the view
// enters with setUncaughtRaiseAlert (view/Alerts.cpp); nothing is shown while none is entered.
void reportUncaughtRaise(const char* what, int32_t code);
void setUncaughtRaiseAlert(void (*alert)(const std::string& text));

// Throws EmulatorError unless the frame pushed at the given depth is again the innermost.
void checkFramesBalanced(const char* what, HostExceptionFrame* own, size_t depth);

// Calls call() inside the host's frame; answers onRaise when a raise reached that frame, whose
// code then goes into *raised when given.
template <class R, class F>
R callIntoPlugin(const char* what, R onRaise, F&& call, int32_t* raised = nullptr) {
    ExceptionFrames& frames = exceptionFrames();
    HostExceptionFrame frame{};
    const size_t depth = frames.depth();
    frames.push(&frame, &hostFrameRestore);
    try {
        if constexpr (std::is_void_v<R>) {
            call();
            checkFramesBalanced(what, &frame, depth);
            frames.pop();
        } else {
            R result = call();
            checkFramesBalanced(what, &frame, depth);
            frames.pop();
            return result;
        }
    } catch (const HostFrameResume& resume) {
        if (resume.frame != &frame)
            throw;
        frames.pop();
        const int32_t code = frames.lastCode();
        if (raised != nullptr)
            *raised = code;
        reportUncaughtRaise(what, code);
        if constexpr (!std::is_void_v<R>)
            return onRaise;
    } catch (const std::exception& failure) {
        while (frames.depth() > depth)
            frames.pop();
        const int32_t code = qpdfFailureCode(failure);
        if (code == 0)
            throw;
        if (raised != nullptr)
            *raised = code;
        reportUncaughtRaise(what, code);
        if constexpr (!std::is_void_v<R>)
            return onRaise;
    } catch (...) {
        while (frames.depth() > depth)
            frames.pop();
        throw;
    }
}

template <class F> void callIntoPlugin(const char* what, F&& call, int32_t* raised = nullptr) {
    struct Nothing {};
    callIntoPlugin<Nothing>(
        what, Nothing{},
        [&] {
            call();
            return Nothing{};
        },
        raised);
}

// Calls a plug-in procedure of type Proc (a callback or a plain address) inside the host's
// frame. A null or destroyed procedure is not called (a destroyed one is an emulator error in
// strict mode) and the answer is `absent`; a raise that ends the call answers as false
// (Result{}).
template <class Proc, class Result, class... Args>
Result callPluginProc(HostCallback proc, const char* what, Result absent, Args... args) {
    if (!strictMode().mayCall(proc, what))
        return absent;
    return callIntoPlugin<Result>(what, Result{}, [&] { return HostProcAs<Proc>(proc)(args...); });
}

// The same for procedures without an answer; answers the code of the raise that ended the call,
// 0 when none did.
template <class Proc, class... Args>
int32_t runPluginProc(HostCallback proc, const char* what, Args... args) {
    int32_t raised = 0;
    if (strictMode().mayCall(proc, what))
        callIntoPlugin(
            what, [&] { HostProcAs<Proc>(proc)(args...); }, &raised);
    return raised;
}

} // namespace host
