/*
 * Walks every open document view and, for each document that has layers, enumerates its
 * optional-content groups. The group titled as the trapping layer is switched on or off from
 * bShowTraps. Host callbacks are created just before each enumeration and destroyed right after
 * it.
 */
#include "TrapLayerVisibility.h"

#include "PluginStartup.h"
#include "TrapLayerMarkers.h"
#include "TrapPreferences.h"

HostBool SetTrapLayerOcgVisibility(HostLayer layer, void* /*clientData*/) {
    const HostDocument doc = HostPDModelGetLayerDocument(layer);
    if (doc == nullptr)
        return 0;
    HostPDModelQueryDocLayers(doc);
    const HostLayerContext context = HostPDModelGetDocLayerContext(doc);
    HostText name = HostPDModelGetLayerName(layer);
    HostText wanted = HostASExtraTextFromString(TrapLayerName, 0);
    // Only an exact title match, where the compare answers 0, is changed; every other group keeps
    // its state.
    if (HostASExtraTextCompare(name, wanted) == 0)
        HostPDModelSetLayerState(layer, context, g_ShowParamSet.bShowTraps != 0 ? 1 : 0);
    // Both text objects are destroyed whether or not the titles matched.
    HostASExtraTextDestroy(name);
    HostASExtraTextDestroy(wanted);
    return 1;
}

HostBool ApplyTrapLayerVisibility(HostDocView view, void* /*clientData*/) {
    const HostDocument doc = HostAcroViewDocViewGetDocument(view);
    if (doc == nullptr || !HostPDModelDocHasLayers(doc))
        return 1;
    HostCallback callback =
        HostCoreCreateCallback(gExtensionId, HostProcOf(SetTrapLayerOcgVisibility));
    HostPDModelEnumLayers(doc, callback, nullptr);
    HostCoreDestroyCallback(callback);
    return 1;
}

void ApplyTrapLayerVisibilityToAllDocs() {
    HostCallback callback = HostCoreCreateCallback(
        gExtensionId, HostProcOf(static_cast<HostDocViewEnumProc>(ApplyTrapLayerVisibility)));
    HostAcroViewEnumDocViews(callback, nullptr);
    HostCoreDestroyCallback(callback);
}
