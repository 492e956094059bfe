/*
 * Manages the modeless trap settings dialog. The toggle either closes the dialog or opens it on
 * the active document's single selected zone. Refresh and detach retarget the dialog when the
 * selection or the document changes, and ForgetTrapSettingsDlg clears the globals when the window
 * ends. The pointer, window handle and shown flag are set together, and only after Create
 * succeeds.
 */
#include "TrapSettingsCommands.h"

#include "CTrapSettingsDlg.h"
#include "DocTrapData.h"
#include "TrapSettingsIds.h"
#include "TrapZoneDialogs.h"

CTrapSettingsDlg* g_pTrapSettingsDlg = nullptr;

void ToggleTrapSettingsDlg() {
    if (g_bTrapSettingsShown) {
        // Cleared before the window is destroyed, so the shown flag is already off when the
        // window's end runs.
        g_bTrapSettingsShown = 0;
        // The window's end frees the object and clears the globals.
        if (g_pTrapSettingsDlg != nullptr)
            g_pTrapSettingsDlg->DestroyWindow();
        return;
    }
    DocTrapData* data = FindActiveDocTrapData();
    // A dialog object that still exists blocks opening a second one, even while the shown flag is
    // off.
    if (data == nullptr || g_pTrapSettingsDlg != nullptr)
        return;
    uint16_t page = 0;
    // With zero or several selected zones there is no target zone, and set stays null.
    uint16_t zone = kNoTargetZone;
    TrapParamSet* set = nullptr;
    if (data->pZones->GetSelectedCount() == 1) {
        data->pZones->GetSelectedZone(0, page, zone);
        set = data->pParamSets->Get(page, zone);
    }
    auto* dialog = new CTrapSettingsDlg(nullptr, page, zone, data->pZones.get(), set);
    // On failure the object is deleted here and no global is set, so the command can simply be run
    // again.
    if (!dialog->Create(IDD_TRAP_SETTINGS, CWnd::GetDesktopWindow())) {
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
    g_pTrapSettingsDlg = dialog;
    g_hTrapSettingsDlg = dialog->GetSafeHwnd();
    g_bTrapSettingsShown = 1;
}

void RefreshTrapSettingsDlg(TrapZoneStore* store, TrapParamSetMap* map) {
    CTrapSettingsDlg* dialog = g_pTrapSettingsDlg;
    if (dialog == nullptr || store == nullptr || map == nullptr)
        return;
    if (store->GetSelectedCount() != 1) {
        // Another document's zones, or a zone deleted meanwhile: the counts are shown, with
        // no zone to edit; the pages must not stay bound to a set that is gone.
        if (dialog->GetZoneStore() != store || !dialog->TargetStillHeld()) {
            dialog->SetTarget(0, kNoTargetZone, store, nullptr);
            dialog->RefreshFromTarget();
        }
        dialog->EnableControls(false);
        dialog->UpdateZoneCountLabels();
        return;
    }
    // Exactly one zone is selected: the controls come back and the dialog is bound to that zone
    // and to whatever set the map holds for it.
    dialog->EnableControls(true);
    uint16_t page = 0;
    uint16_t zone = 0;
    store->GetSelectedZone(0, page, zone);
    dialog->SetTarget(page, zone, store, map->Get(page, zone));
    dialog->RefreshFromTarget();
}

void DetachTrapSettingsDlg(const TrapZoneStore* store) {
    CTrapSettingsDlg* dialog = g_pTrapSettingsDlg;
    // Only a dialog that shows this store's zones is detached; any other keeps its target.
    if (dialog == nullptr || store == nullptr || dialog->GetZoneStore() != store)
        return;
    dialog->SetTarget(0, kNoTargetZone, nullptr, nullptr);
    dialog->RefreshFromTarget();
}

void ForgetTrapSettingsDlg(const CTrapSettingsDlg* dialog) {
    if (g_pTrapSettingsDlg != dialog)
        return;
    g_pTrapSettingsDlg = nullptr;
    g_hTrapSettingsDlg = nullptr;
}
