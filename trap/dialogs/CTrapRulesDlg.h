// The "Trap Rules" page of the trap settings dialog: the six trap thresholds and the image-trap
// options of the edited set.
#pragma once

#include "CTrapSettingsPage.h"

class CTrapRulesDlg : public CTrapSettingsPage {
public:
    CTrapRulesDlg(CWnd* parent, TrapParamSet* set, CTrapSettingsDlg* owner);

    // Keeps the set and the owner and copies the combo and check-box fields into the page.
    void Bind(TrapParamSet* set, CTrapSettingsDlg* owner);
    void EnableControls(bool enable) override;
    // "Fine Bitmap" is offered only with "Trap 1 Bit image"; without it the page's copy is
    // cleared (the set keeps its flag).
    void SyncFineBitmapEnable();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnComboChanged(int id);
    void OnFlagClicked(int id);
    void OnOneBitImageClicked();

    TrapRules* m_pRules = nullptr;
    int m_nPlacement = 0;
    int m_nQuality = 0;
    int m_bImageToObject = 0;
    int m_bImageToImage = 0;
    int m_bOneBitImage = 0;
    int m_bFineBitmap = 0;
    int m_bImageInternal = 0;
};
