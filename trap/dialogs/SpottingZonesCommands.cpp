#include "SpottingZonesCommands.h"

#include "CSpottingZonesDlg.h"
#include "DocTrapData.h"
#include "SpottingZonesIds.h"
#include "TrapZoneDialogs.h"
#include "ZoneDialogInterfaces.h"

CSpottingZonesDlg* g_pSpottingZonesDlg = nullptr;

bool OpenSpottingZonesDlg(TrapZoneStore* zones, TrapParamSetMap* sets) {
    if (g_pSpottingZonesDlg != nullptr)
        return false;
    auto* dialog = new CSpottingZonesDlg(nullptr, zones, sets);
    if (!dialog->Create(IDD_SPOTTING_ZONES, CWnd::GetDesktopWindow())) {
        delete dialog;
        return false;
    }
    dialog->ShowWindow(SW_SHOW);
    g_pSpottingZonesDlg = dialog;
    g_pSpottingZonesInterface = dialog;
    g_hSpottingZonesDlg = dialog->GetSafeHwnd();
    g_bSpottingZonesShown = 1;
    return true;
}

void DetachSpottingZonesDlg(const TrapZoneStore* store) {
    CSpottingZonesDlg* dialog = g_pSpottingZonesDlg;
    if (dialog == nullptr || store == nullptr || dialog->GetZoneStore() != store)
        return;
    dialog->Bind(nullptr, nullptr);
    dialog->RefreshPageList();
}

void ForgetSpottingZonesDlg(const CSpottingZonesDlg* dialog) {
    if (g_pSpottingZonesDlg != dialog)
        return;
    g_pSpottingZonesDlg = nullptr;
    if (g_pSpottingZonesInterface == dialog)
        g_pSpottingZonesInterface = nullptr;
    g_hSpottingZonesDlg = nullptr;
    g_bSpottingZonesShown = 0;
}
