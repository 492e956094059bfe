// The about box: the product picture in the language of the settings.
#pragma once

#include <afxwin.h>

class CQMVAboutDlg : public CDialog {
public:
    explicit CQMVAboutDlg(CWnd* parent = nullptr);
    ~CQMVAboutDlg() override;

    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

private:
    // The picture shown; a picture control does not free its bitmap, so the box does.
    HBITMAP m_picture = nullptr;
};
