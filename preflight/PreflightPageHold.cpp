/*
 * Acquires a page, and optionally its content, for one reading, and records what is held so that
 * Release gives back the content before the page and then clears both fields. The host error alert
 * is shared by the page readers.
 */
#include "PreflightPageHold.h"

#include "PluginStartup.h"
#include "PreflightPageResults.h"

HostContent PreflightPageHold::Acquire(HostDocument doc, int index) {
    page = HostPDModelAcquirePage(doc, index);
    HostContent content = HostPagePDEContentAcquire(page, gExtensionId);
    // Set only after the host returned the content, so a raise from the acquisition leaves Release
    // to give back the page alone.
    contentHeld = true;
    return content;
}

HostContent PreflightPageHold::AcquireIfMayHoldResults(HostDocument doc, int index) {
    page = HostPDModelAcquirePage(doc, index);
    if (!PageMayHoldResults(page))
        return nullptr;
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
