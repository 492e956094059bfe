// The host interface as plug-ins compile against it: every table is a plain array of function
// pointers (a member's position is its selector, so nothing else may sit between them), every
// wrapper exists under its full name, and records start with their size field.
#include "core/TableInstances.h"
#include "host/Host.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>

namespace {

#define COUNT_OPERATION(ret, name, params, args) +1

#define CHECK_MEMBER(Table, ret, name, params, args)                                               \
    static_assert(std::is_same_v<decltype(Table::name), ret(*) params>,                            \
                  #Table "::" #name " is not a function pointer of its declared type");

#define CHECK_TABLE(Table, LIST)                                                                   \
    constexpr size_t Table##Count = 0 LIST(COUNT_OPERATION);                                       \
    static_assert(Table##Count == 0 ? std::is_empty_v<Table>                                       \
                                    : sizeof(Table) == Table##Count * sizeof(void*),               \
                  #Table " is not a plain array of function pointers");                            \
    static_assert(std::is_standard_layout_v<Table> && std::is_trivially_copyable_v<Table>);

#define CHECK_ASEXTRA(...) CHECK_MEMBER(HostASExtraTable, __VA_ARGS__)
#define CHECK_PDFEDITREAD(...) CHECK_MEMBER(HostPDFEditReadTable, __VA_ARGS__)
#define CHECK_PDFEDITWRITE(...) CHECK_MEMBER(HostPDFEditWriteTable, __VA_ARGS__)
#define CHECK_PAGEPDECONTENT(...) CHECK_MEMBER(HostPagePDEContentTable, __VA_ARGS__)
HOST_ASEXTRA_OPERATIONS(CHECK_ASEXTRA)
HOST_PDFEDITREAD_OPERATIONS(CHECK_PDFEDITREAD)
HOST_PDFEDITWRITE_OPERATIONS(CHECK_PDFEDITWRITE)
HOST_PAGEPDECONTENT_OPERATIONS(CHECK_PAGEPDECONTENT)

CHECK_TABLE(HostCoreTable, HOST_CORE_OPERATIONS)
CHECK_TABLE(HostAcroSupportTable, HOST_ACROSUPPORT_OPERATIONS)
CHECK_TABLE(HostASExtraTable, HOST_ASEXTRA_OPERATIONS)
CHECK_TABLE(HostCosTable, HOST_COS_OPERATIONS)
CHECK_TABLE(HostPDModelTable, HOST_PDMODEL_OPERATIONS)
CHECK_TABLE(HostPDFEditReadTable, HOST_PDFEDITREAD_OPERATIONS)
CHECK_TABLE(HostPDFEditWriteTable, HOST_PDFEDITWRITE_OPERATIONS)
CHECK_TABLE(HostPagePDEContentTable, HOST_PAGEPDECONTENT_OPERATIONS)
CHECK_TABLE(HostAcroViewTable, HOST_ACROVIEW_OPERATIONS)
CHECK_TABLE(HostWinTable, HOST_WIN_OPERATIONS)
CHECK_TABLE(HostPDSysFontTable, HOST_PDSYSFONT_OPERATIONS)
CHECK_TABLE(HostPDSReadTable, HOST_PDSREAD_OPERATIONS)
CHECK_TABLE(HostPDSWriteTable, HOST_PDSWRITE_OPERATIONS)

// Selectors the plug-ins and the host agree on by position.
static_assert(offsetof(HostPDFEditReadTable, GetElementCount) == 0);
static_assert(offsetof(HostPagePDEContentTable, Commit) == 2 * sizeof(void*));
static_assert(offsetof(HostASExtraTable, TextCompare) == 5 * sizeof(void*));

#define CHECK_SIZE_FIELD_FIRST(Record)                                                             \
    static_assert(offsetof(Record, size) == 0 && std::is_same_v<decltype(Record::size), uint32_t>, \
                  #Record " does not start with its 32-bit size field");                           \
    static_assert(sizeof(Record) >= Record##Size, #Record " is smaller than its 32-bit layout");

CHECK_SIZE_FIELD_FIRST(HostToolRec)
CHECK_SIZE_FIELD_FIRST(HostSelectionServerRec)
CHECK_SIZE_FIELD_FIRST(HostUndoHandlerRec)
CHECK_SIZE_FIELD_FIRST(HostDragRectParams)
CHECK_SIZE_FIELD_FIRST(HostFileDialogParams)
CHECK_SIZE_FIELD_FIRST(HostPageInk)

// Records without a size field are still at least their 32-bit size, so a host that fills the
// given number of bytes never writes past the caller's record.
static_assert(sizeof(HostGraphicState) >= HostGraphicStateSize);
static_assert(sizeof(HostTextState) >= HostTextStateSize);
static_assert(sizeof(HostFontAttributes) >= HostFontAttributesSize);
static_assert(sizeof(HostImageAttributes) >= HostImageAttributesSize);

// Records without pointers keep the 32-bit offsets callers read.
static_assert(offsetof(HostPageInk, colorant) == 4 && offsetof(HostPageInk, noCmyk) == 6);
static_assert(offsetof(HostPageInk, red) == 9 && offsetof(HostPageInk, green) == 10 &&
              offsetof(HostPageInk, blue) == 11);
static_assert(offsetof(HostPageInk, cyan) == 28 && offsetof(HostPageInk, black) == 40 &&
              offsetof(HostPageInk, density) == 44);
static_assert(offsetof(HostTextState, renderMode) == 24);
static_assert(offsetof(HostFontAttributes, type) == 2 &&
              offsetof(HostFontAttributes, encoding) == 6);
static_assert(offsetof(HostImageFilterArray, items) == 4 && sizeof(HostImageFilterItem) == 20);
static_assert(HostImageFilterArraySize(3) == 64);

// Every wrapper exists under its full name and has its table member's type.
#define CHECK_WRAPPER(Tbl, ret, name, params, args)                                                \
    static_assert(std::is_same_v<decltype(&Host##Tbl##name), ret(*) params>);
#define CHECK_ASEXTRA_WRAPPER(...) CHECK_WRAPPER(ASExtra, __VA_ARGS__)
#define CHECK_PDFEDITREAD_WRAPPER(...) CHECK_WRAPPER(PDFEditRead, __VA_ARGS__)
#define CHECK_PDFEDITWRITE_WRAPPER(...) CHECK_WRAPPER(PDFEditWrite, __VA_ARGS__)
#define CHECK_PAGEPDECONTENT_WRAPPER(...) CHECK_WRAPPER(PagePDEContent, __VA_ARGS__)
HOST_ASEXTRA_OPERATIONS(CHECK_ASEXTRA_WRAPPER)
HOST_PDFEDITREAD_OPERATIONS(CHECK_PDFEDITREAD_WRAPPER)
HOST_PDFEDITWRITE_OPERATIONS(CHECK_PDFEDITWRITE_WRAPPER)
HOST_PAGEPDECONTENT_OPERATIONS(CHECK_PAGEPDECONTENT_WRAPPER)

// The wrapper a plug-in calls for a released colour space is the same entry an ExtGState or a
// soft mask goes through.
static_assert(std::is_invocable_v<decltype(&HostPDFEditReadReleaseObject), HostExtGState> &&
              std::is_invocable_v<decltype(&HostPDFEditReadReleaseObject), HostSoftMask> &&
              std::is_invocable_v<decltype(&HostPDFEditReadReleaseObject), HostColorSpace>);

} // namespace

// The host's own instance answers every text operation.
TEST(HostInterfaceLayout, HostFillsEveryASExtraOperation) {
    const HostASExtraTable& table = host::asExtraTable();
#define EXPECT_FILLED(ret, name, params, args) EXPECT_NE(table.name, nullptr) << #name;
    HOST_ASEXTRA_OPERATIONS(EXPECT_FILLED)
#undef EXPECT_FILLED
}
