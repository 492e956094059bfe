// "PDFEditWrite": changing content elements and their graphic state.
#pragma once

#include "host/HostTables.h"

#define HOST_PDFEDITWRITE_OPERATIONS(X)

struct HostPDFEditWriteTable {
    HOST_PDFEDITWRITE_OPERATIONS(HOST_TABLE_MEMBER)
};

#define HOST_PDFEDITWRITE_WRAPPER(...) HOST_TABLE_WRAPPER(PDFEditWrite, pdfEditWrite, __VA_ARGS__)
HOST_PDFEDITWRITE_OPERATIONS(HOST_PDFEDITWRITE_WRAPPER)
#undef HOST_PDFEDITWRITE_WRAPPER
