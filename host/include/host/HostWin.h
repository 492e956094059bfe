// "Win": imported by every plug-in, never called.
#pragma once

#include "host/HostTables.h"

#define HOST_WIN_OPERATIONS(X)

struct HostWinTable {
    HOST_WIN_OPERATIONS(HOST_TABLE_MEMBER)
};

#define HOST_WIN_WRAPPER(...) HOST_TABLE_WRAPPER(Win, win, __VA_ARGS__)
HOST_WIN_OPERATIONS(HOST_WIN_WRAPPER)
#undef HOST_WIN_WRAPPER
