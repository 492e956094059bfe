/*
 * The redraw runs at once after invalidating, and the modified flag is set or cleared outright,
 * never toggled, so a value saved earlier can be passed back.
 */
#include "TrapDocRefresh.h"

namespace {

// The document flag bit passed to the host's set and clear calls for the modified state.
constexpr uint32_t kDocModified = 1;

} // namespace

void InvalidatePageView(HostPageView view) {
    if (view == nullptr)
        return;
    HostAcroViewPageViewInvalidateRect(view, nullptr);
    HostAcroViewPageViewDrawNow(view);
}

void InvalidateActivePageView() {
    const HostDocView view = HostAcroViewGetActiveDocView();
    if (view != nullptr)
        InvalidatePageView(HostAcroViewDocViewGetPageView(view));
}

void RestoreDocModified(HostDocument document, uint16_t modified) {
    // Any nonzero value sets the flag, so a flag read before an edit can be passed back unchanged.
    if (modified)
        HostPDModelSetDocFlags(document, kDocModified);
    else
        HostPDModelClearDocFlags(document, kDocModified);
}

void SetActiveDocModified(uint16_t modified) {
    const HostDocView view = HostAcroViewGetActiveDocView();
    if (view != nullptr)
        RestoreDocModified(HostAcroViewDocViewGetDocument(view), modified);
}
