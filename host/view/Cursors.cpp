/*
 * Hands out one stable handle per standard cursor id, the address of a heap integer holding that
 * id, and maps a handle back to its id by searching these.
 */
#include "view/Cursors.h"

namespace host {

Cursors& cursors() {
    static Cursors instance;
    return instance;
}

HostCursor Cursors::standard(int32_t id) {
    auto& slot = standard_[id];
    if (!slot)
        slot = std::make_unique<int32_t>(id);
    return reinterpret_cast<HostCursor>(slot.get());
}

int32_t Cursors::idOf(HostCursor cursor) const {
    for (const auto& [id, storage] : standard_)
        if (reinterpret_cast<HostCursor>(storage.get()) == cursor)
            return id;
    return -1;
}

} // namespace host
