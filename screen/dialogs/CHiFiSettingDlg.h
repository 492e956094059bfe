// The HiFi colorants dialog: edits a list of colorant names. The four process colours are added
// with buttons of their own, other names typed; OK gives the list back to the caller.
#pragma once

#include <afxwin.h>

#include <string>
#include <vector>

class CHiFiSettingDlg : public CDialog {
public:
    CHiFiSettingDlg(CWnd* parent, std::vector<std::string>* names);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;

private:
    bool IsListed(const CString& name) const;
    void AddName(const CString& name);
    void OnAddCustom();
    void OnDelete();
    // Each process colour's button is enabled while the list lacks its name.
    void UpdateCommonButtons();
    void UpdateDeleteButton();

    std::vector<std::string>* m_pNames;
    CListCtrl m_list;
};
