// The edit-group dialog of the screen manager: renames the manager's current group, drops
// members from it and splits selected members off into new groups. Its result goes into the
// manager's working list on "Ok"; the document is written later by the manager.
#pragma once

#include "ScreenModel.h"

#include <afxwin.h>

#include <string>
#include <vector>

class CKelvostManagerDlg;

class CEditGroupDlg : public CDialog {
public:
    // The group is copied and edited in the copy; a rename on "Ok" renames the given entry
    // too, so that the manager goes on showing the group under its new name.
    CEditGroupDlg(CWnd* parent, HostDocView view, ObjectGroupEntry* group,
                  CKelvostManagerDlg* owner);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

    // Deletes the selected members from the list and from the working copy of the group.
    void RemoveSelectedMembers();
    const std::vector<ObjectGroupEntry>& NewGroups() const { return vecNewGroups; }
    CKelvostManagerDlg* Owner() const { return pOwner; }

    void OnDelete();
    void OnNewGroup();

private:
    void InitMemberList();
    void UpdateButtons();
    void ShowObjectInfo();
    void SelectMembersInView();
    // Buttons, description and picks for the members' selection, once for a run of changes.
    void AnswerMemberChanges();
    std::vector<int> SelectedRows() const;
    bool NameIsFree(const std::string& name) const;
    void AddNewGroupsToOwner();

    HostDocView hDocView;
    ObjectGroupEntry* pShownEntry;
    std::string strOpeningName;
    ObjectGroupEntry entryGroup;
    ObjectGroupEntry entryNew;
    std::vector<ObjectGroupEntry> vecNewGroups;
    CEdit m_nameEdit;
    CListCtrl m_memberList;
    CButton m_infoGroup;
    CKelvostManagerDlg* pOwner;
    bool bInitialising = false;
    // A change of the members' selection waits for its answer: a click changes every row whose
    // selection it changes, one after another, and the answer is given once they all did.
    bool bAnswerPending = false;
};

// Drops the entry's spot rows whose colorant none of its objects paints with; process rows and
// the last row, the default screen, stay.
void DropUnusedSpotRows(HostDocView view, ObjectGroupEntry& entry);
