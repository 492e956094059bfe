/*
 * Keeps the one strict-mode switch and nested-DrawNow counter, and decides whether the host may
 * call a callback, throwing EmulatorError on a misuse only while strict mode is on.
 */
#include "core/StrictMode.h"

#include "core/Callbacks.h"
#include "core/Errors.h"

#include <string>

namespace host {

StrictMode& strictMode() {
    static StrictMode instance;
    return instance;
}

bool StrictMode::mayCall(HostCallback proc, const char* what) const {
    if (proc == nullptr)
        return false;
    if (!callbacks().isDestroyed(proc))
        return true;
    // With strict mode off, a destroyed callback is skipped without a sign.
    if (on_)
        throw EmulatorError(std::string(what) + ": the host would call a destroyed callback");
    return false;
}

void StrictMode::nestedDrawNow() {
    ++nestedDrawNows_;
    if (on_)
        throw EmulatorError("HostAcroViewPageViewDrawNow called inside a drawing pass of the view");
}

void StrictMode::reset() {
    on_ = false;
    nestedDrawNows_ = 0;
}

} // namespace host
