/*
 * Manages the single modeless trap settings dialog through globals, the same way the spotting
 * zones commands do. Toggle either destroys the open window or opens a new one on the active
 * document's selection. Open records the dialog's pointer, interface, window and shown flag.
 * Detach retargets the dialog to nothing when its store goes, and Forget clears the globals when
 * the window ends. A file-scope opener, entered into g_pTrapSettingsOpener by Register, lets the
 * zone tools reach OpenTrapSettingsDlg.
 */
#include "TrapSettingsCommands.h"

#include "CTrapSettingsDlg.h"
#include "DocTrapData.h"
#include "TrapSettingsIds.h"
#include "TrapZoneDialogs.h"
#include "ZoneDialogInterfaces.h"

#include <memory>

CTrapSettingsDlg* g_pTrapSettingsDlg = nullptr;

namespace {

class DialogsPartOpener : public TrapSettingsDlgOpener {
public:
    bool Open(uint16_t page, uint16_t zone, TrapZoneStore* store, TrapParamSet* set) override {
        return OpenTrapSettingsDlg(page, zone, store, set);
    }
};

DialogsPartOpener g_Opener;

} // namespace

void RegisterTrapSettingsDlgOpener() {
    g_pTrapSettingsOpener = &g_Opener;
}

void UnregisterTrapSettingsDlgOpener() {
    // Takes the pointer back only while it is still this opener, so any other registered opener
    // stays in place.
    if (g_pTrapSettingsOpener == &g_Opener)
        g_pTrapSettingsOpener = nullptr;
}

void ToggleTrapSettingsDlg(void* /*clientData*/) {
    if (g_bTrapSettingsShown) {
        // The flag is cleared before anything else, so the next toggle opens even when no dialog
        // object exists.
        g_bTrapSettingsShown = 0;
        // The window's end frees the object and clears the globals.
        if (g_pTrapSettingsDlg != nullptr)
            g_pTrapSettingsDlg->DestroyWindow();
        return;
    }
    DocTrapData* data = FindActiveDocTrapData();
    if (data == nullptr)
        return;
    uint16_t page = 0;
    uint16_t zone = NoTargetZone;
    TrapParamSet* set = nullptr;
    // Only a single selection gives a target; GetSelectedZone(0, …) fills in its page and zone.
    if (data->pZones->GetSelectedCount() == 1) {
        data->pZones->GetSelectedZone(0, page, zone);
        set = data->pParamSets->Get(page, zone);
    }
    OpenTrapSettingsDlg(page, zone, data->pZones.get(), set);
}

bool OpenTrapSettingsDlg(uint16_t page, uint16_t zone, TrapZoneStore* store, TrapParamSet* set) {
    if (g_pTrapSettingsDlg != nullptr)
        return false;
    auto created = std::make_unique<CTrapSettingsDlg>(nullptr, page, zone, store, set);
    if (!created->Create(IDD_TRAP_SETTINGS, CWnd::GetDesktopWindow()))
        return false;
    // From here the window owns the dialog object: it is freed when the window is destroyed.
    CTrapSettingsDlg* dialog = created.release();
    dialog->ShowWindow(SW_SHOW);
    g_pTrapSettingsDlg = dialog;
    g_pTrapSettingsInterface = dialog;
    g_hTrapSettingsDlg = dialog->GetSafeHwnd();
    g_bTrapSettingsShown = 1;
    return true;
}

void DetachTrapSettingsDlg(const TrapZoneStore* store) {
    CTrapSettingsDlg* dialog = g_pTrapSettingsDlg;
    if (dialog == nullptr || store == nullptr || dialog->GetZoneStore() != store)
        return;
    // Page 0, NoTargetZone and null store and set are the same no-target state the toggle uses
    // without a single selection.
    dialog->SetTarget(0, NoTargetZone, nullptr, nullptr);
    dialog->RefreshFromTarget();
}

void ForgetTrapSettingsDlg(const CTrapSettingsDlg* dialog) {
    if (g_pTrapSettingsDlg != dialog)
        return;
    g_pTrapSettingsDlg = nullptr;
    if (g_pTrapSettingsInterface == dialog)
        g_pTrapSettingsInterface = nullptr;
    g_hTrapSettingsDlg = nullptr;
}
