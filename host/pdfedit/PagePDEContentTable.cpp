// The host function table of its folder; its operations are added here as they are built.
#include "core/TableInstances.h"

namespace host {

HostPagePDEContentTable& pagePDEContentTable() {
    static HostPagePDEContentTable table{};
    return table;
}

} // namespace host
