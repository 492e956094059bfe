// A page, and the content of a page, held for one block and given back on every way out of it,
// a host raise included: the content first, then the page, as the host expects. The plug-in
// still acquires with the plain host calls and hands the result to the guard:
//
//     PageContentGuard held;
//     const HostPage page = held.Page(HostPDModelAcquirePage(doc, index));
//     const HostContent content =
//         held.Content(page, HostPagePDEContentAcquire(page, gExtensionId));
//
// A content may be held without its page (the page of a page view, which the view holds). A
// guard may be moved, to hold a page across calls (a walk resumed between operator actions).
#pragma once

#include "host/Host.h"

class PageContentGuard {
public:
    PageContentGuard() = default;
    ~PageContentGuard() { Release(); }
    PageContentGuard(const PageContentGuard&) = delete;
    PageContentGuard& operator=(const PageContentGuard&) = delete;
    // The moved-from guard holds nothing; an assigned guard gives back what it held first.
    PageContentGuard(PageContentGuard&& other) noexcept;
    PageContentGuard& operator=(PageContentGuard&& other) noexcept;

    // Holds the page; answers it. A page and content held before are given back first, the
    // content first: a guard holds one page at a time.
    HostPage Page(HostPage acquired);
    // Holds the content acquired of the page; answers it. A content held before is given back
    // first; its page stays held.
    HostContent Content(HostPage page, HostContent acquired);

    // Gives back what is held, the content first, and holds nothing after. Each release runs in
    // a guarded block of its own: a release the host refuses neither stops the other nor
    // escapes a block that is already failing. Safe at any point, and again. False when the
    // host refused a release, for a caller that reports it.
    bool Release();

private:
    // Gives back the content held, if any; false when the host refused.
    bool ReleaseContent();

    HostPage page_ = nullptr;
    HostPage contentPage_ = nullptr;
    HostContent content_ = nullptr;
};
