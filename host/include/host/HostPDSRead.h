// "PDSRead": imported by every plug-in, never called.
#pragma once

#include "host/HostTables.h"

#define HOST_PDSREAD_OPERATIONS(X)

struct HostPDSReadTable {
    HOST_PDSREAD_OPERATIONS(HOST_TABLE_MEMBER)
};

#define HOST_PDSREAD_WRAPPER(...) HOST_TABLE_WRAPPER(PDSRead, pdsRead, __VA_ARGS__)
HOST_PDSREAD_OPERATIONS(HOST_PDSREAD_WRAPPER)
#undef HOST_PDSREAD_WRAPPER
