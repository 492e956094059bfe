// The "AcroView" table.
#include "core/TableInstances.h"

namespace host {

HostAcroViewTable& acroViewTable() {
    static HostAcroViewTable table{};
    return table;
}

} // namespace host
