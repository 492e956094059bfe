// The trapping plug-in's about box: one picture, closed by a click on it.
#pragma once

#include <afxwin.h>

class CAboutStelvarTrapDlg : public CDialog {
public:
    explicit CAboutStelvarTrapDlg(CWnd* parent = nullptr);

    // Enter and Escape do not close the box; only a click does.
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, POINT point) override;
};

// Shows the about box modally.
void ShowAboutStelvarTrapDlg();
