// The "Set..." menu of the trap settings dialog: the parameter-set files of the preferred
// folder, then Open, Save and Revert.
#include "CTrapGeometryDlg.h"
#include "CTrapRulesDlg.h"
#include "CTrapSettingsDlg.h"
#include "FolderFiles.h"
#include "ParamSetChoosers.h"
#include "ParamSetFile.h"
#include "TrapPreferences.h"
#include "TrapRefresh.h"
#include "TrapSettingsIds.h"
#include "TrapStrings.h"

#include <vector>

namespace {

constexpr UINT kFirstMenuCommand = 20000;

} // namespace

void CTrapSettingsDlg::OnSetMenu() {
    const std::vector<CString> files = ListParamSetFiles(g_TrapPrefs.strParamFolder);
    CMenu menu;
    menu.CreatePopupMenu();
    UINT next = kFirstMenuCommand;
    for (const CString& name : files)
        menu.AppendMenu(MF_STRING, next++, name);
    if (!files.empty())
        menu.AppendMenu(MF_SEPARATOR);
    const UINT open = next;
    menu.AppendMenu(MF_STRING, open, LoadTrapString(IDS_MENU_OPEN));
    menu.AppendMenu(MF_STRING, open + 1, LoadTrapString(IDS_MENU_SAVE));
    menu.AppendMenu(MF_STRING | m_nRevertState, open + 2, LoadTrapString(IDS_MENU_REVERT));
    const UINT chosen = static_cast<UINT>(m_btnSetMenu.TrackMenu(&menu));
    menu.DestroyMenu();

    if (chosen == 0)
        return;
    if (chosen == open)
        OnOpenParamSet();
    else if (chosen == open + 1)
        OnSaveParamSet();
    else if (chosen == open + 2)
        OnRevertParamSet();
    else if (chosen >= kFirstMenuCommand && chosen < open)
        OnListedParamSet(files[chosen - kFirstMenuCommand]);
}

void CTrapSettingsDlg::OnOpenParamSet() {
    char path[MAX_PATH] = "";
    if (!ChooseParamSetFile(path, "etp", false))
        return;
    LoadParamSet(path);
}

void CTrapSettingsDlg::OnListedParamSet(const CString& fileName) {
    LoadParamSet(WithBackslash(g_TrapPrefs.strParamFolder) + fileName);
}

void CTrapSettingsDlg::LoadParamSet(const CString& path) {
    // A file that went away since it was listed leaves the set as it was.
    if (!ReadParamSetFile(*m_pSet, path))
        return;
    BindPages();
    m_pRulesPage->SyncFineBitmapEnable();
    RefreshFromTarget();
    m_nRevertState = 0;
    // The zone's set changed as much as by an edit on a page.
    SetActiveDocModified(1);
}

void CTrapSettingsDlg::OnSaveParamSet() {
    char path[MAX_PATH] = "";
    if (!ChooseParamSetFile(path, "etp", true))
        return;
    SaveParamSetFileWithReport(m_hWnd, *m_pSet, path);
    RefreshFromTarget();
}

void CTrapSettingsDlg::OnRevertParamSet() {
    if (!TargetStillHeld())
        return;
    CopyTrapParamSet(*m_pSet, m_entrySet);
    BindPages();
    m_pRulesPage->SyncFineBitmapEnable();
    RestoreEntryEnabled();
    RefreshFromTarget();
    m_nRevertState = kRevertGrayed;
}
