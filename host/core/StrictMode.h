// Strict mode of the emulator. The real host passes silently over some misuses that hide
// faults in a plug-in: a call through a callback the plug-in has destroyed (a registration that
// still holds it) and a DrawNow from inside a drawing pass of the same view. Off by default, as
// for the command-line host; tests turn it on, and then each such misuse throws EmulatorError
// where it happens. Nested DrawNow calls are counted in either mode.
#pragma once

#include "host/HostTypes.h"

namespace host {

class StrictMode {
public:
    void setOn(bool on) { on_ = on; }
    bool on() const { return on_; }

    // Whether the host may call the procedure: false for null, false for a destroyed callback
    // (an EmulatorError in strict mode), true otherwise.
    bool mayCall(HostCallback proc, const char* what) const;
    // Counts a DrawNow of a view whose pass is running; an EmulatorError in strict mode.
    void nestedDrawNow();
    int nestedDrawNows() const { return nestedDrawNows_; }

    // Off, nothing counted.
    void reset();

private:
    bool on_ = false;
    int nestedDrawNows_ = 0;
};

StrictMode& strictMode();

} // namespace host
