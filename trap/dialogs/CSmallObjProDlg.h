// The "Small Object Protection" page of the trap settings dialog: size limits and width
// scalings of small text and thin lines. The black-overprint fields have no control and keep
// the values the set was given.
#pragma once

#include "CTrapSettingsPage.h"

class CSmallObjProDlg : public CTrapSettingsPage {
public:
    CSmallObjProDlg(CWnd* parent, TrapParamSet* set, CTrapSettingsDlg* owner);

    void Bind(TrapParamSet* set, CTrapSettingsDlg* owner);
    void EnableControls(bool enable) override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    SmallObjProct* m_pSmallObjects = nullptr;
};
