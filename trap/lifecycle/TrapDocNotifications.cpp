#include "TrapDocNotifications.h"

#include "DocTrapData.h"
#include "JobTicket.h"
#include "SpottingZonesCommands.h"
#include "TrapPreferences.h"
#include "TrapRefresh.h"
#include "TrapSettingsCommands.h"
#include "TrapStrings.h"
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
    DocTrapData& made = *data;
    g_DocTrapData[view] = std::move(data);

    // What the document stored at its last save, then the inks its pages use; the ink-set
    // file the set names gives the densities and types, and overrides the spot densities
    // worked out from the CMYK equivalents.
    ReadJobTicket(view);
    InkSet& inks = *made.pInkSet;
    inks.EnumerateDocumentInks(view);
    inks.ApplySpotPolicy(g_TrapPrefs.nSpotPolicy);
    inks.LoadInkFile(inks.GetName());
    if (inks.GetName() != LoadTrapString(IDS_PARAMSET_CUSTOM)) {
        inks.ComputeSpotDensities();
        inks.LoadInkFile(inks.GetName());
    } else {
        made.pCustomInkSet->Assign(inks);
    }
}

void OnTrapDocDidOpen(void* view, void* /*clientData*/) {
    OpenDocTrapData(static_cast<HostDocView>(view));
    ApplyTrapLayerVisibility(static_cast<HostDocView>(view));
}

void OnTrapDocWillClose(void* view, void* /*clientData*/) {
    const auto docView = static_cast<HostDocView>(view);
    auto found = g_DocTrapData.find(docView);
    if (found != g_DocTrapData.end()) {
        DetachTrapSettingsDlg(found->second->pZones.get());
        DetachSpottingZonesDlg(found->second->pZones.get());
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
    if (FindDocTrapData(view) == nullptr)
        return;
    // Every save stores a complete ticket built from the current state, replacing the last.
    const HostCosDocument cosDoc = HostPDModelGetCosDocument(static_cast<HostDocument>(document));
    const HostCosObj ticket = WriteJobTicket(view);
    HostCosPutDictValue(HostCosGetRootDict(cosDoc), HostCoreAtomFromString("JT1"), ticket);
}

void OnTrapActiveDocChanged(void* view, void* /*clientData*/) {
    if (view == nullptr || !(g_bSpottingZonesShown || g_bTrapSettingsShown))
        return;
    const auto docView = static_cast<HostDocView>(view);
    OpenDocTrapData(docView);
    if (DocTrapData* data = FindDocTrapData(docView))
        RefreshZoneDialogs(data->pZones.get(), data->pParamSets.get());
}
