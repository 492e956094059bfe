/*
 * Keeps the page contents acquired during a step in one record for the whole process until the
 * outermost HeldPageContents ends. Holders only count how deeply they nest. AcquireHeldPageContent
 * and HeldPathWay read that count: while it is above zero they cache contents by document and page
 * and share one PathWay, and the last destructor gives everything back.
 */
#include "HeldPageContents.h"

#include "PageContentGuard.h"
#include "PathWay.h"
#include "PluginStartup.h"

#include <map>
#include <utility>
#include <vector>

namespace {

struct HeldPages {
    int depth = 0;
    // Acquired in this order, given back in the reverse one.
    std::map<std::pair<HostDocument, int32_t>, HostContent> contents;
    std::vector<PageContentGuard> guards;
    // Its lists are those of the held contents of wayDoc.
    HostDocument wayDoc = nullptr;
    PathWay way;
};

HeldPages& Held() {
    static HeldPages held;
    return held;
}

} // namespace

HeldPageContents::HeldPageContents() {
    ++Held().depth;
}

HeldPageContents::~HeldPageContents() {
    HeldPages& held = Held();
    // Only the outermost holder releases anything; inner ones just lower the count.
    if (--held.depth > 0)
        return;
    // Popping from the back releases the guards in reverse order; the map and the way go after,
    // since their contents are no longer held.
    while (!held.guards.empty())
        held.guards.pop_back();
    held.contents.clear();
    held.way.Forget();
    held.wayDoc = nullptr;
}

PathWay* HeldPathWay(HostDocument doc) {
    HeldPages& held = Held();
    if (held.depth == 0)
        return nullptr;
    // The way's lists belong to one document, so a walk in another document starts it again.
    if (held.wayDoc != doc) {
        held.way.Forget();
        held.wayDoc = doc;
    }
    return &held.way;
}

HostContent AcquireHeldPageContent(PageContentGuard& guard, HostDocument doc, int32_t page) {
    HeldPages& held = Held();
    // With no holder alive, the caller's guard owns what is acquired.
    if (held.depth == 0) {
        const HostPage acquired = guard.Page(HostPDModelAcquirePage(doc, page));
        return guard.Content(acquired, HostPagePDEContentAcquire(acquired, gExtensionId));
    }
    auto found = held.contents.find({doc, page});
    if (found != held.contents.end())
        return found->second;
    PageContentGuard kept;
    const HostPage acquired = kept.Page(HostPDModelAcquirePage(doc, page));
    const HostContent content =
        kept.Content(acquired, HostPagePDEContentAcquire(acquired, gExtensionId));
    // The guard is moved into the record, so the content outlives this call.
    held.guards.push_back(std::move(kept));
    held.contents.emplace(std::make_pair(doc, page), content);
    return content;
}
