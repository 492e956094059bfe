// The host function table of its folder; its operations are added here as they are built.
#include "core/TableInstances.h"

namespace host {

HostASExtraTable& asExtraTable() {
    static HostASExtraTable table{};
    return table;
}

} // namespace host
