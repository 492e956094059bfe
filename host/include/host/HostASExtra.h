// "ASExtra": text objects.
#pragma once

#include "host/HostTables.h"

// Each entry gives an operation's return type, name, parameter list and argument list, and the
// list is expanded once into table members and once into wrappers.
#define HOST_ASEXTRA_OPERATIONS(X)                                                                 \
    X(HostText, TextFromString, (const char* text, int32_t encoding), (text, encoding))            \
    X(HostText, TextNew, (), ())                                                                   \
    X(void, TextSetScriptString, (HostText text, const char* string, int32_t script),              \
      (text, string, script))                                                                      \
    X(void, TextSetEncodedString, (HostText text, const char* bytes, int32_t encoding),            \
      (text, bytes, encoding))                                                                     \
    X(void, TextDestroy, (HostText text), (text))                                                  \
    X(int32_t, TextCompare, (HostText a, HostText b), (a, b))

// Holds one member per operation, in the list's order, as HOST_TABLE_MEMBER shapes it.
struct HostASExtraTable {
    HOST_ASEXTRA_OPERATIONS(HOST_TABLE_MEMBER)
};

// Each wrapper is made by HOST_TABLE_WRAPPER with the ASExtra and asExtra names. The helper macro
// is undefined right after use.
#define HOST_ASEXTRA_WRAPPER(...) HOST_TABLE_WRAPPER(ASExtra, asExtra, __VA_ARGS__)
HOST_ASEXTRA_OPERATIONS(HOST_ASEXTRA_WRAPPER)
#undef HOST_ASEXTRA_WRAPPER
