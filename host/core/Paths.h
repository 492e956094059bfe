// Paths the host's file and folder dialogs hand out (HostPath), holding Windows path text, and
// the host's one file system.
#pragma once

#include "core/ObjectStore.h"
#include "host/HostTypes.h"

#include <string>

namespace host {

class Paths {
public:
    HostPath make(std::string windowsPath);
    // The text, valid until the path is released.
    const char* text(HostPath path) const;
    void release(HostPath path);
    HostFileSys defaultFileSys() { return reinterpret_cast<HostFileSys>(&fileSysTag_); }
    // Paths handed out and not yet released.
    size_t held() const { return paths_.countAlive(); }
    void reset() { paths_.clear(); }

private:
    struct Path {
        std::string text;
    };
    ObjectStore<Path> paths_;
    int fileSysTag_ = 0;
};

Paths& paths();

} // namespace host
