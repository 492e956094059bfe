/*
 * Builds a TrapDocContext from a page view or from the active document, taking the zone data from
 * the per-view map. Also reports the document's modified bit.
 */
#include "TrapDocContext.h"

#include "DocTrapData.h"

bool GetTrapDocContext(HostPageView pageView, TrapDocContext& context) {
    // The context is reset first, so zones and sets stay null on every false return, even when the
    // views are already filled in.
    context = TrapDocContext{};
    if (pageView != nullptr) {
        context.docView = HostAcroViewPageViewGetDocView(pageView);
    } else {
        context.docView = HostAcroViewGetActiveDocView();
        if (context.docView == nullptr)
            return false;
        // With no page view given, the active document view's page view is used.
        pageView = HostAcroViewDocViewGetPageView(context.docView);
    }
    context.pageView = pageView;
    context.document = HostAcroViewDocViewGetDocument(context.docView);
    DocTrapData* data = FindDocTrapData(context.docView);
    // Both the zone store and the parameter-set map must exist for the context to be usable.
    if (data == nullptr || !data->pZones || !data->pParamSets)
        return false;
    context.zones = data->pZones.get();
    context.sets = data->pParamSets.get();
    return true;
}

uint16_t IsDocModified(HostDocument document) {
    return (HostPDModelGetDocFlags(document) & HostDocModified) != 0 ? 1 : 0;
}
