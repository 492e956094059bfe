// The add-to-group dialog: lists the document's groups and moves the objects the operator has
// picked into the chosen one. "View" shows the chosen group's settings in a read-only view that
// follows the list while it is open.
#pragma once

#include <afxwin.h>

#include "host/Host.h"

#include <memory>
#include <string>

class CAddToGoupDlg : public CDialog {
public:
    CAddToGoupDlg(CWnd* parent, HostDocView view);
    ~CAddToGoupDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;
    void OnCancel() override;

    void OnItemChanged(const NMLISTVIEW* change);
    void OnListRightClick(const NMITEMACTIVATE* click);
    void OnView();

private:
    void CloseGroupView();

    CListCtrl m_list;
    HostDocView hDocView;
    std::string strSelectedGroup;
    CButton m_viewButton;
    CButton m_okButton;
    // The group settings view while it is open.
    std::unique_ptr<CDialog> pGroupView;
};

// The dialog, modal, for the document of the view.
void ShowAddToGoupDlg(HostDocView view);
