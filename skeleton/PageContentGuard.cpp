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

void PageContentGuard::Release() {
    const HostPage contentPage = std::exchange(contentPage_, nullptr);
    if (std::exchange(content_, nullptr) != nullptr)
        GuardedHostCall([&] { HostPagePDEContentRelease(contentPage, gExtensionId); },
                        [](int32_t) {});
    if (const HostPage page = std::exchange(page_, nullptr))
        GuardedHostCall([&] { HostPDModelReleasePage(page); }, [](int32_t) {});
}
