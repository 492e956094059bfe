// The host's text objects (HostText): 8-bit text in the system code page. Plug-ins make and
// destroy them through "ASExtra"; host code reads their bytes and copies what it keeps.
#pragma once

#include "core/ObjectStore.h"
#include "host/HostTypes.h"

#include <string>

namespace host {

class TextObjects {
public:
    HostText make(std::string bytes);
    // The text's bytes. A handle never made raises "Bad parameter.", a destroyed one "The
    // object no longer exists."
    const std::string& bytes(HostText text) const;
    void set(HostText text, std::string bytes);
    // Later use of the handle raises; destroying it twice raises as well.
    void destroy(HostText text);
    // Texts made and not destroyed yet: what callers still owe the host.
    size_t liveCount() const { return texts_.countAlive(); }

    void reset();

private:
    struct Text {
        std::string bytes;
    };
    ObjectStore<Text> texts_;
};

TextObjects& textObjects();

} // namespace host
