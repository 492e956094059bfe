// The settings dialog: the language and the width and type of the outlines, chosen for the next
// start of the host. It shows the pending settings and writes the choices that differ from them
// into them; they reach the registry at unload.
#pragma once

#include <afxwin.h>

class CQMVSetting : public CDialog {
public:
    explicit CQMVSetting(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    void OnOK() override;

    CComboBox m_language;  // 0 Chinese, 1 English
    CComboBox m_lineWidth; // index = width - 1
    CComboBox m_lineType;  // 0 solid, 1 dashed

private:
    void ShowTexts();
};
