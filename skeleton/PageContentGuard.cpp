/*
 * Holds one page and one page content, and gives them back through guarded host calls. Page gives
 * up everything before it holds a new page. Content replaces only the content and remembers the
 * page it was acquired from, because the content release needs it. Fields are cleared with
 * std::exchange before each release call, so after a refused release nothing is held.
 */
#include "PageContentGuard.h"

#include "GuardedHostCall.h"
#include "PluginStartup.h"

#include <utility>

HostPage PageContentGuard::Page(HostPage acquired) {
    // The page and content held before go back first: the host counts every acquisition.
    Release();
    page_ = acquired;
    return acquired;
}

HostContent PageContentGuard::Content(HostPage page, HostContent acquired) {
    // A null acquisition changes nothing held and is passed straight back.
    if (acquired != nullptr) {
        ReleaseContent();
        contentPage_ = page;
        content_ = acquired;
    }
    return acquired;
}

PageContentGuard::PageContentGuard(PageContentGuard&& other) noexcept
    : page_(std::exchange(other.page_, nullptr)),
      contentPage_(std::exchange(other.contentPage_, nullptr)),
      content_(std::exchange(other.content_, nullptr)) {}

PageContentGuard& PageContentGuard::operator=(PageContentGuard&& other) noexcept {
    if (this != &other) {
        Release();
        page_ = std::exchange(other.page_, nullptr);
        contentPage_ = std::exchange(other.contentPage_, nullptr);
        content_ = std::exchange(other.content_, nullptr);
    }
    return *this;
}

bool PageContentGuard::ReleaseContent() {
    // Both fields are cleared before the host call, so a second call does nothing.
    const HostPage contentPage = std::exchange(contentPage_, nullptr);
    if (std::exchange(content_, nullptr) == nullptr)
        return true;
    // The empty handler drops the raise code; GuardedHostCall's answer tells whether the host
    // accepted the release.
    return GuardedHostCall([&] { HostPagePDEContentRelease(contentPage, gExtensionId); },
                           [](int32_t) {});
}

bool PageContentGuard::Release() {
    bool accepted = ReleaseContent();
    if (const HostPage page = std::exchange(page_, nullptr))
        accepted &= GuardedHostCall([&] { HostPDModelReleasePage(page); }, [](int32_t) {});
    return accepted;
}
