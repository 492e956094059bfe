// The modeless screen settings window: the separation rows, the spot-use-default flag and the
// four curves of the object or group being set up, written into the opening dialog's entry by
// "Apply" and "Ok". The halftones themselves are written later by that dialog.
#pragma once

#include "CListCtrlComboBox.h"
#include "ObjectColorants.h"
#include "ScreenModel.h"
#include "ScreenRowList.h"

#include <afxwin.h>

#include <cstdint>
#include <string>
#include <vector>

class SettingsDlgOwner;

class CKelvostSettingsDlg : public CDialog {
public:
    // The paths are copied when there are any; the target and the owner are not owned and must
    // outlive the window.
    CKelvostSettingsDlg(CWnd* parent, HostDocView view, const std::vector<ObjectPath>* source,
                        ObjectGroupEntry* target, SettingsDlgOwner* owner);

    void SetObjectPaths(const std::vector<ObjectPath>* paths);
    // The spot rows follow the objects: rows of colorants they no longer use go, rows of new
    // colorants come in before the default row. Nothing while the spot rows are left out.
    void AddRowsForObjects();
    // The spot rows follow these colorants as they would the objects'.
    void FollowColorants(const ColorantList& names);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    void OnCancel() override;

    void OnReset();
    void OnApply();
    void OnUseDefaultParams();

private:
    // Checks the rows and writes them, the flag and the curves into the target.
    bool WriteTarget();
    void InitSettingsList();
    void InitSettingsDialog();
    void BuildRows();
    bool IsSpotNameRow(const std::string& name, const std::vector<std::string>& names) const;
    int ColorMode() const;

    CListCtrl m_list;
    CListCtrlComboBox m_cellCombo;
    CButton m_permitCheck;
    CComboBox m_curves[4]; // calibration, tone, intended press, actual press
    CStatic m_colorModeName;
    CButton m_spotUseDefault;
    ScreenRowList m_rows;

    HostDocView hDocView;
    std::vector<ObjectPath> vecObjectPaths;
    ObjectGroupEntry* pTargetEntry;
    SettingsDlgOwner* pOwner;
    uint8_t bHadRows;
    std::vector<std::string> vecSpotNames;
};

// The one settings window of the plug-in, open or hidden; null when there is none.
extern CKelvostSettingsDlg* g_pModelessSettingsDlg;
// 1 from the opening of the window until its "Ok" or confirmed "Cancel", or its destruction.
extern uint16_t g_bModelessSettingsOpen;

// Makes and shows the window for the objects, writing into the target, owned by the parent.
void OpenModelessSettingsDlg(CWnd* parent, HostDocView view, const std::vector<ObjectPath>& paths,
                             ObjectGroupEntry* target, SettingsDlgOwner* owner);
// Destroys the window and frees it.
void DestroyModelessSettingsDlg();
