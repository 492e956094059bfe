// Tables every plug-in imports and never calls. They must be offered, or no plug-in loads.
#include "core/TableInstances.h"

namespace host {

HostWinTable& winTable() {
    static HostWinTable table{};
    return table;
}

HostPDSysFontTable& pdSysFontTable() {
    static HostPDSysFontTable table{};
    return table;
}

HostPDSReadTable& pdsReadTable() {
    static HostPDSReadTable table{};
    return table;
}

HostPDSWriteTable& pdsWriteTable() {
    static HostPDSWriteTable table{};
    return table;
}

} // namespace host
