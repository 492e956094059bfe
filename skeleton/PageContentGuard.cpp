#include "PageContentGuard.h"

#include "GuardedHostCall.h"
#include "PluginStartup.h"

#include <utility>

HostPage PageContentGuard::Page(HostPage acquired) {
    page_ = acquired;
    return acquired;
}

HostContent PageContentGuard::Content(HostPage page, HostContent acquired) {
    if (acquired != nullptr) {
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

bool PageContentGuard::Release() {
    bool accepted = true;
    const HostPage contentPage = std::exchange(contentPage_, nullptr);
    if (std::exchange(content_, nullptr) != nullptr)
        accepted &= GuardedHostCall([&] { HostPagePDEContentRelease(contentPage, gExtensionId); },
                                    [](int32_t) {});
    if (const HostPage page = std::exchange(page_, nullptr))
        accepted &= GuardedHostCall([&] { HostPDModelReleasePage(page); }, [](int32_t) {});
    return accepted;
}
