// The host function table of its folder; its operations are added here as they are built.
#include "core/TableInstances.h"

namespace host {

HostPDFEditWriteTable& pdfEditWriteTable() {
    static HostPDFEditWriteTable table{};
    return table;
}

} // namespace host
