/*
 * Redraws views and keeps the zone dialogs and each document's modified bit in step with the zone
 * data. RefreshAllDocViews runs RefreshDocView on every document view with a flag word. The flags
 * can rebuild the global zones or reapply the spot-ink policy before the redraw.
 * RefreshZoneDialogs points the settings dialog at the single selected zone and rebinds the
 * spotting dialog.
 */
#include "TrapRefresh.h"

#include "DocTrapData.h"
#include "TrapPreferences.h"
#include "ZoneDialogInterfaces.h"

namespace {

// True when at least one spot ink has a different policy, so reapplying it would change the
// document. Other inks are ignored.
bool SpotPolicyDiffers(const InkSet& inks, uint8_t policy) {
    for (const auto& ink : inks.inks)
        if (IsSpotInk(ink->atom) && ink->nSpotPolicy != policy)
            return true;
    return false;
}

} // namespace

void InvalidatePageView(HostPageView view) {
    if (view == nullptr)
        return;
    // A null rectangle invalidates the whole view, which is then drawn at once.
    HostAcroViewPageViewInvalidateRect(view, nullptr);
    HostAcroViewPageViewDrawNow(view);
}

void InvalidateActivePageView() {
    const HostDocView view = HostAcroViewGetActiveDocView();
    if (view != nullptr)
        InvalidatePageView(HostAcroViewDocViewGetPageView(view));
}

void RefreshAllDocViews(const uint32_t* flags) {
    // flags may be null, which RefreshDocView reads as no bits set.
    HostAcroViewEnumDocViews(HostProcOf(RefreshDocView),
                             const_cast<uint32_t*>(flags)); // read only by RefreshDocView
}

HostBool RefreshDocView(HostDocView view, void* flags) {
    const uint32_t bits = flags == nullptr ? 0 : *static_cast<const uint32_t*>(flags);
    DocTrapData* data = FindDocTrapData(view);
    // The global zones and the inks' spot policy are stored with the document: a document
    // whose zones or inks this changes has changed.
    bool changed = false;
    if ((bits & RefreshRebuildGlobalZones) && data != nullptr && data->pZones &&
        data->pZones->GetGlobalZonesAdded()) {
        data->pZones->BuildGlobalZones();
        changed = true;
    }
    if ((bits & RefreshApplySpotPolicy) && data != nullptr && data->pInkSet) {
        // The check runs before ApplySpotPolicy, while the old values are still in place, and the
        // || keeps a true from the zone step.
        changed = changed || SpotPolicyDiffers(*data->pInkSet, g_TrapPrefs.nSpotPolicy);
        data->pInkSet->ApplySpotPolicy(g_TrapPrefs.nSpotPolicy);
    }
    // This only ever sets the modified bit; a document with no changes keeps whatever bit it
    // already had.
    if (changed)
        RestoreDocModified(HostAcroViewDocViewGetDocument(view), 1);
    InvalidatePageView(HostAcroViewDocViewGetPageView(view));
    return 1;
}

void RefreshTrapSettingsDlg(TrapZoneStore* zones, TrapParamSetMap* sets) {
    TrapSettingsDlgInterface* dialog = g_pTrapSettingsInterface;
    if (dialog == nullptr || zones == nullptr)
        return;
    // With zero zones selected, or several, the dialog lets go of this store's target, disables
    // its zone controls and keeps only the count labels current.
    if (zones->GetSelectedCount() != 1) {
        dialog->ReleaseTarget(zones);
        dialog->EnableZoneControls(false);
        dialog->UpdateZoneCountLabels();
        return;
    }
    dialog->EnableZoneControls(true);
    uint16_t page = 0;
    uint16_t zone = 0;
    // Index 0 is the one selected zone, since the count is exactly 1 here.
    zones->GetSelectedZone(0, page, zone);
    dialog->SetTarget(page, zone, zones, sets == nullptr ? nullptr : sets->Get(page, zone));
    dialog->RefreshFromTarget();
}

void RefreshSpottingZonesDlg(TrapZoneStore* zones, TrapParamSetMap* sets) {
    SpottingZonesDlgInterface* dialog = g_pSpottingZonesInterface;
    if (dialog == nullptr)
        return;
    dialog->Bind(zones, sets);
    dialog->RefreshPageList();
}

void RefreshZoneDialogs(TrapZoneStore* zones, TrapParamSetMap* sets) {
    RefreshTrapSettingsDlg(zones, sets);
    RefreshSpottingZonesDlg(zones, sets);
}

void RestoreDocModified(HostDocument document, uint16_t modified) {
    // Only the modified flag is set or cleared.
    if (modified)
        HostPDModelSetDocFlags(document, HostDocModified);
    else
        HostPDModelClearDocFlags(document, HostDocModified);
}

void SetActiveDocModified(uint16_t modified) {
    const HostDocView view = HostAcroViewGetActiveDocView();
    if (view != nullptr)
        RestoreDocModified(HostAcroViewDocViewGetDocument(view), modified);
}
