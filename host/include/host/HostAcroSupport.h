// "AcroSupport": table versions, error texts, fixed-point arithmetic, paths, memory streams,
// replacing a table entry, memory.
#pragma once

#include "host/HostTables.h"

// Each entry gives the return type, the name, the parameter declarations, and then the same
// parameter names again as a plain argument list. Keep the last two in step, same names in the
// same order: an X macro that declares from the third field and passes on the fourth would break,
// or pass arguments in the wrong order, if they drift. ReplaceEntry and GetReplacedEntry address
// an entry by table and selector, which for AcroView is the entry's position in its list.
#define HOST_ACROSUPPORT_OPERATIONS(X)                                                             \
    X(uint32_t, GetTableVersion, (HostTable table), (table))                                       \
    X(void, GetErrorText, (int32_t code, char* buffer, uint32_t size), (code, buffer, size))       \
    X(void, ReplaceEntry,                                                                          \
      (HostTable table, uint32_t selector, HostCallback replacement, uint32_t extensionId,         \
       uint16_t flag),                                                                             \
      (table, selector, replacement, extensionId, flag))                                           \
    X(HostCallback, GetReplacedEntry,                                                              \
      (HostTable table, uint32_t selector, HostCallback replacement),                              \
      (table, selector, replacement))                                                              \
    X(float, FixedToFloat, (HostFixed value), (value))                                             \
    X(HostFixed, FloatToFixed, (float value), (value))                                             \
    X(void, ConcatMatrix,                                                                          \
      (HostFixedMatrix * result, const HostFixedMatrix* first, const HostFixedMatrix* second),     \
      (result, first, second))                                                                     \
    X(void, TransformRect,                                                                         \
      (HostFixedRect * out, const HostFixedMatrix* matrix, const HostFixedRect* in),               \
      (out, matrix, in))                                                                           \
    X(HostFileSys, GetDefaultFileSys, (), ())                                                      \
    X(char*, PathToDisplayString, (HostFileSys fileSys, HostPath path), (fileSys, path))           \
    X(void, ReleasePath, (HostFileSys fileSys, HostPath path), (fileSys, path))                    \
    X(HostStream, OpenMemoryStream, (const char* data, uint32_t length), (data, length))           \
    X(uint32_t, StreamRead, (void* buffer, uint32_t itemSize, uint32_t count, HostStream stream),  \
      (buffer, itemSize, count, stream))                                                           \
    X(void, StreamClose, (HostStream stream), (stream))                                            \
    X(void*, Alloc, (uint32_t size), (size))                                                       \
    X(void, Free, (void* block), (block))

// Expanding the list with HOST_TABLE_MEMBER gives one member per operation, in list order, so
// reordering the list also reorders this struct.
struct HostAcroSupportTable {
    HOST_ACROSUPPORT_OPERATIONS(HOST_TABLE_MEMBER)
};

// Fixes the table's two name forms, AcroSupport and acroSupport, so the list can expand
// HOST_TABLE_WRAPPER with only the per-operation fields.
#define HOST_ACROSUPPORT_WRAPPER(...) HOST_TABLE_WRAPPER(AcroSupport, acroSupport, __VA_ARGS__)
// Gives one wrapper per operation, named with the HostAcroSupport prefix, such as
// HostAcroSupportReplaceEntry. The short macro is undefined right after, so it does not leak into
// files that include this header.
HOST_ACROSUPPORT_OPERATIONS(HOST_ACROSUPPORT_WRAPPER)
#undef HOST_ACROSUPPORT_WRAPPER
