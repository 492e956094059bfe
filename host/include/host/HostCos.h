// "Cos": low-level PDF objects of a document.
#pragma once

#include "host/HostTables.h"

#define HOST_COS_OPERATIONS(X)

struct HostCosTable {
    HOST_COS_OPERATIONS(HOST_TABLE_MEMBER)
};

#define HOST_COS_WRAPPER(...) HOST_TABLE_WRAPPER(Cos, cos, __VA_ARGS__)
HOST_COS_OPERATIONS(HOST_COS_WRAPPER)
#undef HOST_COS_WRAPPER
