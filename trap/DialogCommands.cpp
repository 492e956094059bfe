// The commands that open Tarnwick's dialogs. The two modeless zone dialogs are toggled: the
// command closes a shown one and opens a closed one.
#include "DocTrapData.h"
#include "TrapCommandLinks.h"
#include "TrapCommands.h"
#include "TrapDocContext.h"
#include "TrapZoneDialogLinks.h"
#include "TrapZoneDialogs.h"

void OpenInkSettingsDlg(void* /*clientData*/) {
    const HostDocView view = HostAcroViewGetActiveDocView();
    DocTrapData* data = FindDocTrapData(view);
    if (data == nullptr)
        return;
    CallLinked(g_pfnOpenInkSettingsDlg, "OpenInkSettingsDlg", HostAcroViewDocViewGetDocument(view),
               data->pInkSet.get(), data->pCustomInkSet.get());
}

// With exactly one selected zone the dialog edits that zone and its set; otherwise no zone is
// its target and it edits a set of its own. The dialog counts as shown only once it is open.
void ToggleTrapSettingsDlg(void* /*clientData*/) {
    if (g_bTrapSettingsShown) {
        CloseTrapSettingsDlg();
        return;
    }
    TrapDocContext context;
    if (!GetTrapDocContext(nullptr, context))
        return;
    uint16_t page = 0;
    uint16_t zone = NoTargetZone;
    TrapParamSet* set = nullptr;
    if (context.zones->GetSelectedCount() == 1) {
        context.zones->GetSelectedZone(0, page, zone);
        set = context.sets->Get(page, zone);
    }
    if (CallLinked(g_pfnOpenTrapSettingsDlg, "ToggleTrapSettingsDlg", page, zone, context.zones,
                   set))
        g_bTrapSettingsShown = 1;
}

void ToggleSpottingZonesDlg(void* /*clientData*/) {
    if (g_bSpottingZonesShown) {
        CloseSpottingZonesDlg();
        return;
    }
    TrapDocContext context;
    if (GetTrapDocContext(nullptr, context) &&
        CallLinked(g_pfnOpenSpottingZonesDlg, "ToggleSpottingZonesDlg", context.zones,
                   context.sets))
        g_bSpottingZonesShown = 1;
}

// Enabled without a document too: the dialog then gets none.
void OpenTrapPreferencesDlg(void* /*clientData*/) {
    const HostDocView view = HostAcroViewGetActiveDocView();
    CallLinked(g_pfnOpenTrapPreferencesDlg, "OpenTrapPreferencesDlg",
               view == nullptr ? nullptr : HostAcroViewDocViewGetDocument(view));
}

void OpenAboutDlg(void* /*clientData*/) {
    CallLinked(g_pfnOpenAboutDlg, "OpenAboutDlg");
}

HostBool IsTrapSettingsShown(void* /*clientData*/) {
    return g_bTrapSettingsShown != 0;
}

HostBool IsSpottingZonesShown(void* /*clientData*/) {
    return g_bSpottingZonesShown != 0;
}

HostBool AlwaysEnabled(void* /*clientData*/) {
    return 1;
}

HostBool NeverMarked(void* /*clientData*/) {
    return 0;
}
