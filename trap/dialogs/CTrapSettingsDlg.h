// The trap settings dialog: the modeless editor of the parameter set of the one zone selected
// in the active document. Its three tab pages write each accepted value straight into the set;
// OK keeps the edits, Cancel puts the set and the zone back as they were at the last retarget.
#pragma once

#include "CMenuButton.h"
#include "CTabSheet.h"
#include "TrapParamSet.h"
#include "TrapZone.h"
#include "ZoneDialogInterfaces.h"

#include <afxwin.h>

#include <cstdint>
#include <memory>

class CTrapRulesDlg;
class CTrapGeometryDlg;
class CSmallObjProDlg;
class TrapZoneStore;

// The dialog implements the zone tools' interface to it (ZoneDialogInterfaces.h) while its window
// exists.
class CTrapSettingsDlg : public CDialog, public TrapSettingsDlgInterface {
public:
    // A zone of NoTargetZone ignores the set and shows the dialog's own. The window is made
    // by the caller (Create from the template, the desktop as parent).
    CTrapSettingsDlg(CWnd* parent, uint16_t page, uint16_t zone, TrapZoneStore* store,
                     TrapParamSet* set);
    ~CTrapSettingsDlg() override;

    // Retargets without redrawing: entry copies of the set and the zone are taken afresh.
    void SetTarget(uint16_t page, uint16_t zone, TrapZoneStore* store, TrapParamSet* set) override;
    // Shows everything from the target.
    void RefreshFromTarget() override;
    // The zone-count and global-zone labels only.
    void UpdateZoneCountLabels() override;
    void EnableZoneControls(bool enable) override { EnableControls(enable); }
    // A target the store no longer holds (another document's, or a deleted zone) is let go:
    // the dialog shows its own set until it is retargeted.
    void ReleaseTarget(TrapZoneStore* store) override;
    // Every input of the pages, "Enabled" and "Set...".
    void EnableControls(bool enable);
    // A page accepted a change: the set becomes "Custom", Revert is offered and the active
    // document is marked as changed.
    void OnParamValueChanged();
    // The zone's enable flag was changed in the page view.
    void SyncEnabledFromZone() override;

    uint16_t GetTargetPage() const { return m_nPage; }
    uint16_t GetTargetZone() const { return m_nZone; }
    TrapParamSet* GetEditedSet() const { return m_pSet; }
    TrapZoneStore* GetZoneStore() const { return m_pZoneStore; }
    // Whether an open document still holds the target zone and its set: a zone deleted since
    // the last retarget must not be written to.
    bool TargetStillHeld() const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void PostNcDestroy() override;

private:
    static constexpr UINT kRevertGrayed = MF_GRAYED | MF_DISABLED;

    void OnEnabledCheck();
    void OnSetMenu();
    void OnOpenParamSet();
    void OnListedParamSet(const CString& fileName);
    void OnSaveParamSet();
    void OnRevertParamSet();
    // Escape: Cancel, with the check a click on Cancel gives the entry being edited.
    void CancelFromKeyboard();
    // The set takes the file's values and name; the pages show them.
    void LoadParamSet(const CString& path);
    void BindPages();
    // Gives the target zone's enable flag, to every page's global zone for zone 0.
    void ApplyEnabled(uint16_t enabled);
    // Puts the target zone's enable flag back as it was at the last retarget, as one more undo
    // step when it differs.
    void RestoreEntryEnabled();
    // Closes the window and frees the object.
    void Close();

    CTabSheet m_tabSheet;
    // The dialog owns its three pages; the tab sheet only refers to them.
    std::unique_ptr<CTrapRulesDlg> m_pRulesPage;
    std::unique_ptr<CTrapGeometryDlg> m_pGeometryPage;
    std::unique_ptr<CSmallObjProDlg> m_pSmallObjPage;
    TrapZoneStore* m_pZoneStore = nullptr;
    CMenuButton m_btnSetMenu;
    uint16_t m_nPage = 0;
    uint16_t m_nZone = NoTargetZone;
    TrapZone* m_pZone = nullptr;
    TrapZone m_privateZone;
    TrapParamSet* m_pSet = nullptr;
    TrapParamSet m_privateSet;
    int m_bEnabled = 0;
    TrapParamSet m_entrySet;
    uint16_t m_bEntryEnabled = 0;
    UINT m_nRevertState = kRevertGrayed;
    CString m_strCustom;
};
