// "PDSWrite": imported by every plug-in, never called.
#pragma once

#include "host/HostTables.h"

#define HOST_PDSWRITE_OPERATIONS(X)

struct HostPDSWriteTable {
    HOST_PDSWRITE_OPERATIONS(HOST_TABLE_MEMBER)
};

#define HOST_PDSWRITE_WRAPPER(...) HOST_TABLE_WRAPPER(PDSWrite, pdsWrite, __VA_ARGS__)
HOST_PDSWRITE_OPERATIONS(HOST_PDSWRITE_WRAPPER)
#undef HOST_PDSWRITE_WRAPPER
