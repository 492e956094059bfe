// The host's standard cursors and the cursor shown. A cursor may be a host cursor or one a
// plug-in loaded from its own module; both are recorded as shown.
#pragma once

#include "host/HostTypes.h"

#include <map>
#include <memory>
#include <vector>

namespace host {

class Cursors {
public:
    // A distinct handle per id (1000 cross-hair, 1100 pointing hand, 1204 and 1205 diagonal
    // resize, 1206 move); the same handle for the same id.
    HostCursor standard(int32_t id);
    // The standard id of a host cursor, or -1 for a cursor of a plug-in module.
    int32_t idOf(HostCursor cursor) const;

    void show(HostCursor cursor) { shown_.push_back(cursor); }
    HostCursor current() const { return shown_.empty() ? nullptr : shown_.back(); }
    const std::vector<HostCursor>& shown() const { return shown_; }
    void reset() { shown_.clear(); }

private:
    std::map<int32_t, std::unique_ptr<int32_t>> standard_; // the id's storage is the handle
    std::vector<HostCursor> shown_;
};

Cursors& cursors();

} // namespace host
