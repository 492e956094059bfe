// The new-group dialog of the edit-group dialog: names the group made of the members selected
// there, with the edited group's screens or the default screens of the colour mode.
#pragma once

#include "ScreenModel.h"

#include <afxwin.h>

#include <string>

class CEditGroupDlg;

class CNewGroupDlg : public CDialog {
public:
    // The entry is the caller's: a copy of the edited group holding the selected members. A run
    // needs the owner; the default rows are built without one.
    CNewGroupDlg(CWnd* parent, HostDocView view, ObjectGroupEntry* entry, CEditGroupDlg* owner);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    void OnCancel() override;

    // The rows of the document's colour mode, the members' spot colorants before "Default",
    // no spot-use-default, and every curve "None".
    void BuildDefaultSeparations(ObjectGroupEntry* entry) const;
    // "Group%d" from start, the first that neither the document's list, the manager's working
    // list nor the owner's new groups use.
    void ProposeGroupName(std::string& out, int32_t start) const;

private:
    // A name of the manager's working list or of the owner's new groups.
    bool NameIsTaken(const std::string& name) const;

    HostDocView hDocView;
    ObjectGroupEntry* pEntry;
    CEditGroupDlg* pOwner;
    CEdit m_nameEdit;
    CButton m_inherits;
};
