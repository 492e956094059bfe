// "PagePDEContent": acquiring, committing and releasing a page's content.
#pragma once

#include "host/HostTables.h"

// None of the three takes a content handle: Commit and Release name the same page and extensionId
// pair that Acquire was given.
#define HOST_PAGEPDECONTENT_OPERATIONS(X)                                                          \
    X(HostContent, Acquire, (HostPage page, uint32_t extensionId), (page, extensionId))            \
    X(void, Release, (HostPage page, uint32_t extensionId), (page, extensionId))                   \
    X(void, Commit, (HostPage page, uint32_t extensionId), (page, extensionId))

struct HostPagePDEContentTable {
    HOST_PAGEPDECONTENT_OPERATIONS(HOST_TABLE_MEMBER)
};

// Produces inline HostPagePDEContent<name> functions calling through
// HostTables.pagePDEContent.table.
#define HOST_PAGEPDECONTENT_WRAPPER(...)                                                           \
    HOST_TABLE_WRAPPER(PagePDEContent, pagePDEContent, __VA_ARGS__)
HOST_PAGEPDECONTENT_OPERATIONS(HOST_PAGEPDECONTENT_WRAPPER)
#undef HOST_PAGEPDECONTENT_WRAPPER
