/*
 * Keeps dialog paths in an ObjectStore, so a released or unknown handle raises instead of reading
 * freed text.
 */
#include "core/Paths.h"

namespace host {

Paths& paths() {
    static Paths instance;
    return instance;
}

HostPath Paths::make(std::string windowsPath) {
    Path* path = paths_.make();
    path->text = std::move(windowsPath);
    return paths_.handleOf<HostPath>(path);
}

const char* Paths::text(HostPath path) const {
    return paths_.get(path)->text.c_str();
}

void Paths::release(HostPath path) {
    paths_.destroy(paths_.get(path));
}

} // namespace host
