// The preferences dialog: the look of the picked-object outline, the document's colour mode
// (Gray or CMYK; HiFi too for a document in HiFi mode) and HiFi colorant names, and a
// reconnection to the screening server. Its OK asks before a change of colour mode throws the
// document's screens away.
#pragma once

#include "ScreenPreferences.h"

#include <afxwin.h>

#include "host/Host.h"

#include <string>
#include <vector>

class CKelvostPreferenceDlg : public CDialog {
public:
    CKelvostPreferenceDlg(CWnd* parent, HostDocView view);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind) override;
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;

private:
    void OnColorSwatch();
    void OnHiFiSetting();
    void UpdateHiFiButton();
    int Selection(int id) const;
    // Asks before the document's screens are thrown away; false when the operator says no or
    // the host fails while they are.
    bool ApplyColorMode(int32_t mode);

    HighlightSettings m_prefs;
    HostDocView m_view;
    int32_t m_nColorMode = 1;
    std::vector<std::string> m_hiFiColors;
    CBrush m_brush;
    HCURSOR m_hHandCursor; // the system's shared hand: not ours to destroy
};

// The preferences dialog, modal, for the document of the view.
void ShowKelvostPreferenceDlg(HostDocView view);
