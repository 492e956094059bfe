#include "TrapDocNotifications.h"

#include "DocTrapData.h"
#include "TrapZoneDialogs.h"

#include "TrapLayerVisibility.h"

void OpenDocTrapData(HostDocView view) {
    if (view == nullptr || FindDocTrapData(view) != nullptr)
        return;
    const HostPageView pageView = HostAcroViewDocViewGetPageView(view);
    auto data = std::make_unique<DocTrapData>();
    data->pZones = std::make_unique<TrapZoneStore>(pageView);
    data->pParamSets = std::make_unique<TrapParamSetMap>();
    data->pInkSet = std::make_unique<InkSet>();
    data->pCustomInkSet = std::make_unique<InkSet>();
    g_DocTrapData[view] = std::move(data);
}

void OnTrapDocDidOpen(void* view, void* /*clientData*/) {
    OpenDocTrapData(static_cast<HostDocView>(view));
    ApplyTrapLayerVisibility(static_cast<HostDocView>(view));
}

void OnTrapDocWillClose(void* view, void* /*clientData*/) {
    const auto docView = static_cast<HostDocView>(view);
    auto found = g_DocTrapData.find(docView);
    if (found != g_DocTrapData.end()) {
        found->second->Destroy();
        g_DocTrapData.erase(found);
    }
    // The zone dialogs show one document's zones: with the last document they go too.
    if (g_DocTrapData.empty())
        DestroyZoneDialogs();
    HostAcroViewDocClearUndos(docView);
}

void OnTrapDocWillSave(void* document, void* /*clientData*/) {
    const HostDocView view = HostAcroViewDocViewFromDocument(static_cast<HostDocument>(document));
    if (view == nullptr)
        return;
    // A document without data has no zones to store: its catalog is left as it is.
    DocTrapData* data = FindDocTrapData(view);
    if (data == nullptr)
        return;
}

void OnTrapActiveDocChanged(void* view, void* /*clientData*/) {
    if (view == nullptr || !(g_bSpottingZonesShown || g_bTrapSettingsShown))
        return;
    OpenDocTrapData(static_cast<HostDocView>(view));
}
