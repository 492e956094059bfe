// CDialog: a dialog made from a template of the resource module, run modally (DoModal) or
// modeless (Create). Its PreTranslateMessage is the dialog manager's keyboard interface.
#pragma once

#include "mfc/CWnd.h"

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    virtual INT_PTR DoModal();
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);

    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDHelp;

protected:
    CWnd* m_pParentWnd;

private:
    static INT_PTR dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
};
