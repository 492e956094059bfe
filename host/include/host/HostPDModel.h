// "PDModel": documents, pages, page boxes, flags and permissions, layers, page inks.
#pragma once

#include "host/HostTables.h"

// Bit of HostPDModelGetDocFlags: the document has changes not yet saved.
constexpr uint32_t HostDocModified = 1;

// Called once per optional-content group; answering false ends the enumeration.
typedef HostBool (*HostLayerEnumProc)(HostLayer layer, void* clientData);

// AcquirePage hands out a page that the caller gives back with ReleasePage, and GetPageBox names
// the wanted box by atom. SetDocFlags and ClearDocFlags each take a bit mask such as
// HostDocModified. EnumLayers expects a procedure of the HostLayerEnumProc kind and EnumPageInks
// one of the HostPageInkEnumProc kind, each passed as a HostCallback and given clientData on every
// call. IsLayerMembershipVisible pairs the context from GetDocLayerContext with a membership from
// PDFEditRead's GetElementLayerMembership.
#define HOST_PDMODEL_OPERATIONS(X)                                                                 \
    X(int32_t, GetPageCount, (HostDocument doc), (doc))                                            \
    X(HostPage, AcquirePage, (HostDocument doc, int32_t index), (doc, index))                      \
    X(void, ReleasePage, (HostPage page), (page))                                                  \
    X(int32_t, GetPageNumber, (HostPage page), (page))                                             \
    X(HostDocument, GetPageDocument, (HostPage page), (page))                                      \
    X(HostCosObj, GetPageDict, (HostPage page), (page))                                            \
    X(HostCosObj, GetPageResources, (HostPage page), (page))                                       \
    X(HostBool, GetPageBox, (HostPage page, HostAtom box, HostFixedRect * out), (page, box, out))  \
    X(int32_t, PageCheck, (HostPage page, int32_t what), (page, what))                             \
    X(HostCosDocument, GetCosDocument, (HostDocument doc), (doc))                                  \
    X(uint32_t, GetDocFlags, (HostDocument doc), (doc))                                            \
    X(void, SetDocFlags, (HostDocument doc, uint32_t bits), (doc, bits))                           \
    X(void, ClearDocFlags, (HostDocument doc, uint32_t bits), (doc, bits))                         \
    X(uint32_t, GetDocPermissions, (HostDocument doc), (doc))                                      \
    X(void, EnumPageInks, (HostPage page, HostCallback proc, void* clientData, uint16_t flag),     \
      (page, proc, clientData, flag))                                                              \
    X(HostBool, DocHasLayers, (HostDocument doc), (doc))                                           \
    X(void, EnumLayers, (HostDocument doc, HostCallback proc, void* clientData),                   \
      (doc, proc, clientData))                                                                     \
    X(void, QueryDocLayers, (HostDocument doc), (doc))                                             \
    X(HostLayerContext, GetDocLayerContext, (HostDocument doc), (doc))                             \
    X(HostDocument, GetLayerDocument, (HostLayer layer), (layer))                                  \
    X(HostText, GetLayerName, (HostLayer layer), (layer))                                          \
    X(void, SetLayerState, (HostLayer layer, HostLayerContext context, uint16_t on),               \
      (layer, context, on))                                                                        \
    X(HostBool, IsLayerMembershipVisible,                                                          \
      (HostLayerContext context, HostLayerMembership membership), (context, membership))

// One function pointer per operation in list order, each null until the host fills the table; the
// position of a member is its selector.
struct HostPDModelTable {
    HOST_PDMODEL_OPERATIONS(HOST_TABLE_MEMBER)
};

// Defines inline HostPDModel<name> functions, for example HostPDModelGetPageCount(doc), that call
// through HostTables.pdModel.table and so need that slot filled at set-up.
#define HOST_PDMODEL_WRAPPER(...) HOST_TABLE_WRAPPER(PDModel, pdModel, __VA_ARGS__)
HOST_PDMODEL_OPERATIONS(HOST_PDMODEL_WRAPPER)
#undef HOST_PDMODEL_WRAPPER
