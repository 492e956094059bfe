#include "HeldPageContents.h"

#include "PageContentGuard.h"
#include "PluginStartup.h"

#include <map>
#include <utility>
#include <vector>

namespace {

struct HeldPages {
    int depth = 0;
    uint64_t scope = 0; // the outermost holder's number while one lives
    uint64_t lastScope = 0;
    // Acquired in this order, given back in the reverse one.
    std::map<std::pair<HostDocument, int32_t>, HostContent> contents;
    std::vector<PageContentGuard> guards;
};

HeldPages& Held() {
    static HeldPages held;
    return held;
}

} // namespace

HeldPageContents::HeldPageContents() {
    HeldPages& held = Held();
    if (held.depth++ == 0)
        held.scope = ++held.lastScope;
}

HeldPageContents::~HeldPageContents() {
    HeldPages& held = Held();
    if (--held.depth > 0)
        return;
    while (!held.guards.empty())
        held.guards.pop_back();
    held.contents.clear();
    held.scope = 0;
}

uint64_t HeldPageContentsScope() {
    return Held().scope;
}

HostContent AcquireHeldPageContent(PageContentGuard& guard, HostDocument doc, int32_t page) {
    HeldPages& held = Held();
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
    held.guards.push_back(std::move(kept));
    held.contents.emplace(std::make_pair(doc, page), content);
    return content;
}
