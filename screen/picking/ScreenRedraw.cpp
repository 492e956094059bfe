/*
 * Invalidates and immediately repaints the page view of every open document view, through the
 * host's document view enumeration.
 */
#include "ScreenRedraw.h"

void RedrawAllDocuments(void* /*clientData*/) {
    HostAcroViewEnumDocViews(HostProcOf(ScreenInvalidateDocView), nullptr);
}

HostBool ScreenInvalidateDocView(HostDocView view, void* /*clientData*/) {
    const HostPageView pageView = HostAcroViewDocViewGetPageView(view);
    HostAcroViewPageViewInvalidateRect(pageView, nullptr);
    HostAcroViewPageViewDrawNow(pageView);
    return 1;
}
