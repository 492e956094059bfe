// The "PagePDEContent" table: a page's content as an element tree, acquired, released and
// committed.
#include "core/FaultInjection.h"
#include "core/QpdfErrors.h"
#include "core/TableInstances.h"
#include "document/Pages.h"
#include "pdfedit/ContentStore.h"

namespace host {
namespace {

// Resolves the page from its handle and has the content store of the page's document acquire that
// page's content, answering the content's handle; the extension id is ignored.
HostContent Acquire(HostPage handle, uint32_t /*extensionId*/) {
    // Each entry enters its named fault point before the handle is even resolved.
    faults().enter("HostPagePDEContentAcquire");
    Page& page = pageOf(handle);
    return contentStore(page.document()).acquire(page).handle();
}

void Release(HostPage handle, uint32_t /*extensionId*/) {
    faults().enter("HostPagePDEContentRelease");
    Page& page = pageOf(handle);
    contentStore(page.document()).release(page);
}

void Commit(HostPage handle, uint32_t /*extensionId*/) {
    faults().enter("HostPagePDEContentCommit");
    Page& page = pageOf(handle);
    contentStore(page.document()).commit(page);
}

} // namespace

HostPagePDEContentTable& pagePDEContentTable() {
    // One table for the process, built on the first call; Acquire and Commit are wrapped in
    // HOST_QPDF_ENTRY, while Release is stored as it is.
    static HostPagePDEContentTable table{
        .Acquire = HOST_QPDF_ENTRY(Acquire),
        .Release = Release,
        .Commit = HOST_QPDF_ENTRY(Commit),
    };
    return table;
}

} // namespace host
