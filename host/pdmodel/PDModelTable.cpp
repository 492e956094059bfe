// The host function table of its folder; its operations are added here as they are built.
#include "core/TableInstances.h"

namespace host {

HostPDModelTable& pdModelTable() {
    static HostPDModelTable table{};
    return table;
}

} // namespace host
