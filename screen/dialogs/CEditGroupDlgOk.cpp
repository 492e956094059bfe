// The edit-group dialog's end: on "Ok" the group, renamed and without the members it lost,
// and the groups split off go into the manager's working list; "Cancel" drops them all.
#include "CEditGroupDlg.h"

#include "CKelvostManagerDlg.h"
#include "EnglishMessageBox.h"
#include "ManagerDialogIds.h"
#include "ObjectColorants.h"
#include "ScreenCatalogue.h"
#include "ScreenStrings.h"

#include <algorithm>

void DropUnusedSpotRows(HostDocView view, ObjectGroupEntry& entry) {
    if (entry.vecSeparations.empty())
        return;
    ColorantList used;
    for (const ObjectPath& path : entry.vecObjectPaths)
        CollectElementColorants(view, path, used);
    std::vector<SeparationScreen>& rows = entry.vecSeparations;
    // The last row, the default screen, always stays.
    const auto last = rows.end() - 1;
    const auto kept = std::remove_if(rows.begin(), last, [&](const SeparationScreen& row) {
        return !IsProcessColorName(row.strColorName.c_str()) &&
               std::find(used.begin(), used.end(), row.strColorName) == used.end();
    });
    rows.erase(kept, last);
}

bool CEditGroupDlg::NameIsFree(const std::string& name) const {
    for (const ObjectGroupEntry& group : vecNewGroups)
        if (group.strName == name)
            return false;
    for (const ObjectGroupEntry& entry : pOwner->WorkingList()->GetEntries())
        if (entry.strName == name && name != strOpeningName)
            return false;
    return true;
}

void CEditGroupDlg::AddNewGroupsToOwner() {
    for (const ObjectGroupEntry& group : vecNewGroups)
        pOwner->WorkingList()->AddEntry(group);
}

void CEditGroupDlg::OnOK() {
    AnswerMemberChanges();
    if (entryGroup.bIsSpotUseDefault == 0)
        DropUnusedSpotRows(hDocView, entryGroup);
    CObjectGroupList* working = pOwner->WorkingList();
    if (entryGroup.vecObjectPaths.empty()) {
        AddNewGroupsToOwner();
        working->RemoveEntry(strOpeningName);
        pOwner->FillEntryList();
        EndDialog(IDOK);
        return;
    }
    CString text;
    m_nameEdit.GetWindowText(text);
    const std::string name = static_cast<const char*>(text);
    const UINT refusal =
        name.empty() ? IDS_GROUP_NAME_EMPTY : (NameIsFree(name) ? 0 : IDS_GROUP_NAME_USED);
    if (refusal != 0) {
        ShowEnglishMessageBox(this, LoadScreenString(refusal), LoadScreenString(IDS_NOTE_CAPTION),
                              MB_OK);
        return;
    }
    AddNewGroupsToOwner();
    entryGroup.strName = name;
    working->SetEntry(strOpeningName, entryGroup);
    // The manager finds the entry it showed by name when it refills its list.
    pShownEntry->strName = name;
    pOwner->FillEntryList();
    pOwner->SelectEntryObjectsInView(ObjectGroupEntry(entryGroup));
    EndDialog(IDOK);
}

void CEditGroupDlg::OnCancel() {
    AnswerMemberChanges();
    pOwner->SelectEntryObjectsInView(ObjectGroupEntry(entryGroup));
    EndDialog(IDCANCEL);
}
