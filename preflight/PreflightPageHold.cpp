#include "PreflightPageHold.h"

#include "PluginStartup.h"

HostContent PreflightPageHold::Acquire(HostDocument doc, int index) {
    page = HostPDModelAcquirePage(doc, index);
    HostContent content = HostPagePDEContentAcquire(page, gExtensionId);
    contentHeld = true;
    return content;
}

void PreflightPageHold::Release() {
    if (contentHeld)
        HostPagePDEContentRelease(page, gExtensionId);
    contentHeld = false;
    if (page)
        HostPDModelReleasePage(page);
    page = nullptr;
}

void ShowPreflightHostError(int32_t code) {
    char text[256];
    HostAcroSupportGetErrorText(code, text, sizeof text);
    HostAcroViewAlertNote(text);
}
