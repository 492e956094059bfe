// "ASExtra": text objects.
#pragma once

#include "host/HostTables.h"

#define HOST_ASEXTRA_OPERATIONS(X)

struct HostASExtraTable {
    HOST_ASEXTRA_OPERATIONS(HOST_TABLE_MEMBER)
};

#define HOST_ASEXTRA_WRAPPER(...) HOST_TABLE_WRAPPER(ASExtra, asExtra, __VA_ARGS__)
HOST_ASEXTRA_OPERATIONS(HOST_ASEXTRA_WRAPPER)
#undef HOST_ASEXTRA_WRAPPER
