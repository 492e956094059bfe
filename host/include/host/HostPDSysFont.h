// "PDSysFont": imported by every plug-in, never called.
#pragma once

#include "host/HostTables.h"

#define HOST_PDSYSFONT_OPERATIONS(X)

struct HostPDSysFontTable {
    HOST_PDSYSFONT_OPERATIONS(HOST_TABLE_MEMBER)
};

#define HOST_PDSYSFONT_WRAPPER(...) HOST_TABLE_WRAPPER(PDSysFont, pdSysFont, __VA_ARGS__)
HOST_PDSYSFONT_OPERATIONS(HOST_PDSYSFONT_WRAPPER)
#undef HOST_PDSYSFONT_WRAPPER
