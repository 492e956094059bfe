// "PDFEditRead": reading content elements, graphic states, colour spaces, fonts, clips.
#pragma once

#include "host/HostTables.h"

#define HOST_PDFEDITREAD_OPERATIONS(X)

struct HostPDFEditReadTable {
    HOST_PDFEDITREAD_OPERATIONS(HOST_TABLE_MEMBER)
};

#define HOST_PDFEDITREAD_WRAPPER(...) HOST_TABLE_WRAPPER(PDFEditRead, pdfEditRead, __VA_ARGS__)
HOST_PDFEDITREAD_OPERATIONS(HOST_PDFEDITREAD_WRAPPER)
#undef HOST_PDFEDITREAD_WRAPPER
