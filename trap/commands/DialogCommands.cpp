// The commands that open Tarnwick's dialogs (Trap Settings has its own, ToggleTrapSettingsDlg).
// The modeless spotting-zones dialog is toggled: the command closes it when it is shown and
// opens it otherwise.
#include "CAboutStelvarTrapDlg.h"
#include "CInkSettingsDlg.h"
#include "CTrapPrefersDlg.h"
#include "DocTrapData.h"
#include "SpottingZonesCommands.h"
#include "TrapCommands.h"
#include "TrapDocContext.h"
#include "TrapZoneDialogs.h"

void OpenInkSettingsDlg(void* /*clientData*/) {
    const HostDocView view = HostAcroViewGetActiveDocView();
    DocTrapData* data = FindDocTrapData(view);
    if (data == nullptr)
        return;
    ShowInkSettingsDlg(HostAcroViewDocViewGetDocument(view), data->pInkSet.get(),
                       data->pCustomInkSet.get());
}

void ToggleSpottingZonesDlg(void* /*clientData*/) {
    if (g_bSpottingZonesShown) {
        CloseSpottingZonesDlg();
        return;
    }
    TrapDocContext context;
    if (GetTrapDocContext(nullptr, context) && OpenSpottingZonesDlg(context.zones, context.sets))
        g_bSpottingZonesShown = 1;
}

// Enabled without a document too: the dialog then gets none.
void OpenTrapPreferencesDlg(void* /*clientData*/) {
    const HostDocView view = HostAcroViewGetActiveDocView();
    ShowTrapPreferencesDlg(view == nullptr ? nullptr : HostAcroViewDocViewGetDocument(view));
}

void OpenAboutDlg(void* /*clientData*/) {
    ShowAboutStelvarTrapDlg();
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
