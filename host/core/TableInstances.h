// The one instance of each host function table, shared by all plug-ins. Each is defined next
// to the implementation of its operations.
#pragma once

#include "host/Host.h"

namespace host {

HostCoreTable& coreTable();
HostAcroSupportTable& acroSupportTable();
HostASExtraTable& asExtraTable();
HostCosTable& cosTable();
HostPDModelTable& pdModelTable();
HostPDFEditReadTable& pdfEditReadTable();
HostPDFEditWriteTable& pdfEditWriteTable();
HostPagePDEContentTable& pagePDEContentTable();
HostAcroViewTable& acroViewTable();
HostWinTable& winTable();
HostPDSysFontTable& pdSysFontTable();
HostPDSReadTable& pdsReadTable();
HostPDSWriteTable& pdsWriteTable();

} // namespace host
