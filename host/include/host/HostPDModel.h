// "PDModel": documents, pages, page boxes, flags and permissions, layers, page inks.
#pragma once

#include "host/HostTables.h"

#define HOST_PDMODEL_OPERATIONS(X)

struct HostPDModelTable {
    HOST_PDMODEL_OPERATIONS(HOST_TABLE_MEMBER)
};

#define HOST_PDMODEL_WRAPPER(...) HOST_TABLE_WRAPPER(PDModel, pdModel, __VA_ARGS__)
HOST_PDMODEL_OPERATIONS(HOST_PDMODEL_WRAPPER)
#undef HOST_PDMODEL_WRAPPER
