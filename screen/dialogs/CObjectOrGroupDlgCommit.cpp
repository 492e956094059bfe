// The object-or-group dialog's commit: the checks of "Ok", the new entry with its screens, and
// the spot rows of the working entry kept in line with the ticked objects.
#include "CKelvostSettingsDlg.h"
#include "CObjectOrGroupDlg.h"
#include "EnglishMessageBox.h"
#include "HalftoneWriter.h"
#include "ObjectColorants.h"
#include "ObjectDescriptions.h"
#include "ScreenDocData.h"
#include "ScreenStrings.h"

#include <algorithm>

void CObjectOrGroupDlg::BuildObjectDefaults() {
    ColorantList colorants;
    for (const ObjectPath& path : vecCheckedPaths)
        CollectElementColorants(hDocView, path, colorants);
    FollowColorants(colorants);
}

void CObjectOrGroupDlg::FollowColorants(const ColorantList& colorants) {
    std::vector<SeparationScreen>& rows = entryWorking.vecSeparations;
    if (rows.size() > 1) {
        for (size_t i = 0; i + 1 < rows.size();) {
            const std::string& name = rows[i].strColorName;
            const bool keep =
                IsColorantValidForMode(hDocView, name) ||
                std::find(colorants.begin(), colorants.end(), name) != colorants.end();
            if (keep)
                ++i;
            else
                rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (rows.empty())
        return;
    const SeparationScreen last = rows.back();
    rows.pop_back();
    for (const std::string& name : colorants) {
        const bool named = std::any_of(rows.begin(), rows.end(), [&](const SeparationScreen& row) {
            return row.strColorName == name;
        });
        if (!named)
            rows.push_back({name, static_cast<const char*>(LoadScreenString(IDS_ROUND)), "75.0",
                            "175", "1024", kNotSet, kNotSet, kNotSet});
    }
    rows.push_back(last);
}

bool CObjectOrGroupDlg::CanCommit() {
    CString name;
    m_name.GetWindowText(name);
    if (name.IsEmpty()) {
        ShowEnglishMessageBox(this, LoadScreenString(IDS_GROUP_NAME_EMPTY),
                              LoadScreenString(IDS_NOTE_CAPTION), MB_OK);
        return false;
    }
    const ScreenDocData* data = FindScreenDocData(hDocView);
    if (data == nullptr)
        return false;
    for (const ObjectGroupEntry& entry : data->pObjectList->GetEntries()) {
        if (entry.strName == static_cast<const char*>(name)) {
            ShowEnglishMessageBox(this, LoadScreenString(IDS_GROUP_NAME_USED), nullptr, MB_OK);
            return false;
        }
    }
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (!m_list.GetCheck(row) || m_list.GetItemText(row, kStatusColumn).IsEmpty())
            continue;
        return ShowEnglishMessageBox(this, LoadScreenString(IDS_OLD_SCREENS_GO),
                                     LoadScreenString(IDS_NOTE_CAPTION), MB_OKCANCEL) == IDOK;
    }
    return true;
}

void CObjectOrGroupDlg::OnOK() {
    // Enter reaches here too: nothing is committed while "Ok" is not offered (no screen rows
    // yet, or nothing ticked).
    if (!GetDlgItem(IDOK)->IsWindowEnabled() || !CanCommit())
        return;
    EndDialog(IDOK);
    Commit();
}

void CObjectOrGroupDlg::Commit() {
    CObjectGroupList& list = *FindScreenDocData(hDocView)->pObjectList;
    vecCheckedPaths = PathsOfRows(true);
    entryWorking.vecObjectPaths = vecCheckedPaths;
    entryWorking.bIsGroup = bMultiple;
    CString name;
    m_name.GetWindowText(name);
    entryWorking.strName = static_cast<const char*>(name);
    // The screens are written first: when the host fails the write, its raise leaves the list
    // as it was, naming the objects with the screens their pages still hold.
    ApplyScreensToObjects(hDocView, entryWorking.vecObjectPaths, entryWorking);
    // Every ticked object leaves the entry it was in, screened or not, so that it never
    // belongs to two entries whose screens would overwrite each other.
    {
        CObjectGroupList::RemovalBatch batch(list);
        for (int row = 0; row < m_list.GetItemCount(); ++row) {
            if (!m_list.GetCheck(row))
                continue;
            const ObjectGroupEntry* old = list.FindEntryByPath(vecListPaths[row]);
            if (old == nullptr)
                continue;
            const std::string oldName = old->strName;
            list.RemoveObject(oldName, vecListPaths[row]);
            const ObjectGroupEntry* left = list.FindEntry(oldName);
            if (left != nullptr && left->vecObjectPaths.empty())
                list.RemoveEntry(oldName);
        }
    }
    list.AddEntry(entryWorking);
    if (bNewGroupMode && pOwner != nullptr) {
        for (size_t i = 0; i < vecCheckedPaths.size(); ++i)
            pOwner->OnDelete();
    }
    ShowSelectedObjectsInView();
    RedrawDocPageView(hDocView);
    DestroyModelessSettingsDlg();
}
