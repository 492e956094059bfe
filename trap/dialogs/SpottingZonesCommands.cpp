/*
 * Keeps the single modeless spotting zones dialog in globals. Open creates it only when none
 * exists and then records its pointer, interface, window and shown flag. Detach unbinds it when
 * the document whose zone store it shows lets go of that store. Forget clears the globals when the
 * window ends, but only for the dialog they still name.
 */
#include "SpottingZonesCommands.h"

#include "CSpottingZonesDlg.h"
#include "DocTrapData.h"
#include "SpottingZonesIds.h"
#include "TrapZoneDialogs.h"
#include "ZoneDialogInterfaces.h"

#include <memory>

CSpottingZonesDlg* g_pSpottingZonesDlg = nullptr;

bool OpenSpottingZonesDlg(TrapZoneStore* zones, TrapParamSetMap* sets) {
    if (g_pSpottingZonesDlg != nullptr)
        return false;
    auto created = std::make_unique<CSpottingZonesDlg>(nullptr, zones, sets);
    // On a failed creation the unique_ptr frees the object, and no global has been touched.
    if (!created->Create(IDD_SPOTTING_ZONES, CWnd::GetDesktopWindow()))
        return false;
    // From here the window owns the dialog object: it is freed when the window is destroyed.
    CSpottingZonesDlg* dialog = created.release();
    dialog->ShowWindow(SW_SHOW);
    g_pSpottingZonesDlg = dialog;
    g_pSpottingZonesInterface = dialog;
    g_hSpottingZonesDlg = dialog->GetSafeHwnd();
    g_bSpottingZonesShown = 1;
    return true;
}

void DetachSpottingZonesDlg(const TrapZoneStore* store) {
    CSpottingZonesDlg* dialog = g_pSpottingZonesDlg;
    // A dialog bound to another document's store keeps its binding.
    if (dialog == nullptr || store == nullptr || dialog->GetZoneStore() != store)
        return;
    dialog->Bind(nullptr, nullptr);
    dialog->RefreshPageList();
}

void ForgetSpottingZonesDlg(const CSpottingZonesDlg* dialog) {
    if (g_pSpottingZonesDlg != dialog)
        return;
    g_pSpottingZonesDlg = nullptr;
    // The interface global is cleared only when it points at this same dialog.
    if (g_pSpottingZonesInterface == dialog)
        g_pSpottingZonesInterface = nullptr;
    g_hSpottingZonesDlg = nullptr;
    g_bSpottingZonesShown = 0;
}
