// "Core": tables, atoms, callbacks, exception frames, configuration.
#pragma once

#include "host/HostTables.h"

// GetTable takes an atom and a version and answers a table. CreateCallback wraps a plug-in
// procedure, converted with HostProcOf, under an extension id. PushExceptionFrame takes a
// HostRestoreProc, whose type receives the HostExceptionFrame pointer.
#define HOST_CORE_OPERATIONS(X)                                                                    \
    X(HostTable, GetTable, (HostAtom name, uint32_t version), (name, version))                     \
    X(HostAtom, AtomFromString, (const char* text), (text))                                        \
    X(const char*, AtomToString, (HostAtom atom), (atom))                                          \
    X(HostCallback, CreateCallback, (uint32_t extensionId, HostCallback proc),                     \
      (extensionId, proc))                                                                         \
    X(void, DestroyCallback, (HostCallback callback), (callback))                                  \
    X(uint32_t, GetConfiguration, (HostAtom key), (key))                                           \
    X(void, PushExceptionFrame, (HostExceptionFrame * frame, HostRestoreProc restore),             \
      (frame, restore))                                                                            \
    X(void, PopExceptionFrame, (), ())                                                             \
    X(int32_t, GetExceptionCode, (), ())

// One member per Core operation, in list order.
struct HostCoreTable {
    HOST_CORE_OPERATIONS(HOST_TABLE_MEMBER)
};

// Fixes the two name forms, Core and core, and is undefined after use.
#define HOST_CORE_WRAPPER(...) HOST_TABLE_WRAPPER(Core, core, __VA_ARGS__)
HOST_CORE_OPERATIONS(HOST_CORE_WRAPPER)
#undef HOST_CORE_WRAPPER
