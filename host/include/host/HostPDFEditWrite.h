// "PDFEditWrite": changing content elements and their graphic state.
#pragma once

#include "host/HostRecords.h"
#include "host/HostTables.h"

// Mixes getters with setters: forms are read here rather than in PDFEditRead, and
// MakeEmptyExtGState and MakeExtGState need the Cos document that PDModel's GetCosDocument
// answers. The Set calls take the record size alongside the record, as HostGraphicStateSize, and
// SetTextRunGraphicState takes a run index without the indexKind that the read table's run calls
// take.
#define HOST_PDFEDITWRITE_OPERATIONS(X)                                                            \
    X(HostContent, GetFormContent, (HostElement form), (form))                                     \
    X(void, GetFormMatrix, (HostElement form, HostFixedMatrix * out), (form, out))                 \
    X(HostExtGState, MakeEmptyExtGState, (HostCosDocument doc), (doc))                             \
    X(HostExtGState, MakeExtGState, (HostCosDocument doc, HostCosObj dict), (doc, dict))           \
    X(void, SetGraphicState, (HostElement element, const HostGraphicState* state, uint32_t size),  \
      (element, state, size))                                                                      \
    X(void, SetTextRunGraphicState,                                                                \
      (HostElement text, int32_t run, const HostGraphicState* state, uint32_t size),               \
      (text, run, state, size))                                                                    \
    X(void, SetFormContent, (HostElement form, HostContent content), (form, content))              \
    X(void, SetContainerContent, (HostElement container, HostContent content),                     \
      (container, content))                                                                        \
    X(void, SetGroupContent, (HostElement group, HostContent content), (group, content))           \
    X(HostColorSpace, MakeColorSpace, (HostCosObj colorSpace), (colorSpace))

// Member order is the selector order, so an entry inserted mid-list shifts every later operation.
struct HostPDFEditWriteTable {
    HOST_PDFEDITWRITE_OPERATIONS(HOST_TABLE_MEMBER)
};

// Gives inline HostPDFEditWrite<name> functions that call through HostTables.pdfEditWrite.table.
#define HOST_PDFEDITWRITE_WRAPPER(...) HOST_TABLE_WRAPPER(PDFEditWrite, pdfEditWrite, __VA_ARGS__)
HOST_PDFEDITWRITE_OPERATIONS(HOST_PDFEDITWRITE_WRAPPER)
#undef HOST_PDFEDITWRITE_WRAPPER
