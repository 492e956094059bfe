// The "Geometry" page of the trap settings dialog: trap widths, their unit, and the end and
// joint styles of the edited set.
#pragma once

#include "CTrapSettingsPage.h"

class CTrapGeometryDlg : public CTrapSettingsPage {
public:
    CTrapGeometryDlg(CWnd* parent, TrapParamSet* set, CTrapSettingsDlg* owner);

    // Keeps the set and the owner and copies the unit, end and joint choices into the page.
    void Bind(TrapParamSet* set, CTrapSettingsDlg* owner);
    // save also copies the unit, end and joint choices into the set.
    bool UpdatePage(bool save) override;
    void EnableControls(bool enable) override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnUnitChanged();
    // index: the clicked button's place in its group; copy: the page's choice of that group.
    void OnStyleClicked(int index, int& copy, uint8_t& field);
    void CopyChoicesToSet();

    Geometry* m_pGeometry = nullptr;
    int m_nUnit = 0;
    int m_nEndStyle = 0;
    int m_nJointStyle = 0;
};
