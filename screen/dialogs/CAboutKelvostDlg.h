// The about box, which also serves as the splash of the first gated command: painted picture
// and build number, no controls. While the splash flag is clear it closes itself after 800 ms
// and ignores clicks; once set, it stays until it is clicked.
#pragma once

#include <afxwin.h>

// The about box was already shown as a splash since the host started.
extern bool g_bSplashShown;

class CAboutKelvostDlg : public CDialog {
public:
    explicit CAboutKelvostDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR id) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnPaint() override;
    BOOL PreTranslateMessage(MSG* msg) override;
};

// The about box, modal: it closes itself after a moment unless it was already shown as the
// splash (g_bSplashShown).
void ShowAboutKelvostDlg();
