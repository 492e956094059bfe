// The rows of the screen settings window: built from the target's stored rows and the objects'
// spot colorants, reset to defaults, and the spot rows left out, brought back or brought in
// line with the objects.
#include "CKelvostSettingsDlg.h"

#include "ObjectColorants.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The first of the rows but the last that holds the colorant, or -1.
int RowOfColorant(const CListCtrl& list, const std::string& name) {
    for (int row = 0; row + 1 < list.GetItemCount(); ++row)
        if (list.GetItemText(row, 1) == name.c_str())
            return row;
    return -1;
}

} // namespace

bool CKelvostSettingsDlg::IsSpotNameRow(const std::string& name,
                                        const std::vector<std::string>& names) const {
    return IsColorantValidForMode(hDocView, name) || Contains(names, name);
}

void CKelvostSettingsDlg::BuildRows() {
    m_list.DeleteAllItems();
    vecSpotNames.clear();
    for (const ObjectPath& path : vecObjectPaths)
        CollectElementColorants(hDocView, path, vecSpotNames);
    if (!bHadRows || pTargetEntry->vecSeparations.empty()) {
        m_rows.AppendProcessRows(hDocView, ColorMode());
        for (const std::string& name : vecSpotNames)
            m_rows.AppendRow(FreshScreenRow(name));
        m_rows.AppendRow(FreshScreenRow(kDefaultSpotName));
        return;
    }
    const std::vector<SeparationScreen>& stored = pTargetEntry->vecSeparations;
    const size_t separations = stored.size() - 1;
    for (size_t i = 0; i < separations; ++i)
        if (IsColorantValidForMode(hDocView, stored[i].strColorName))
            m_rows.AppendRow(stored[i]);
    for (const std::string& name : vecSpotNames) {
        auto found =
            std::find_if(stored.begin(), stored.begin() + separations,
                         [&](const SeparationScreen& s) { return s.strColorName == name; });
        m_rows.AppendRow(found != stored.begin() + separations ? *found : FreshScreenRow(name));
    }
    // The stored default screen stays last, whatever it is named.
    m_rows.AppendRow(stored.back());
}

void CKelvostSettingsDlg::OnReset() {
    m_list.DeleteAllItems();
    m_rows.AppendProcessRows(hDocView, ColorMode());
    for (const std::string& name : vecSpotNames)
        m_rows.AppendRow(FreshScreenRow(name));
    m_rows.AppendRow(FreshScreenRow(kDefaultSpotName));
    for (CComboBox& combo : m_curves)
        combo.SetCurSel(0);
}

void CKelvostSettingsDlg::OnUseDefaultParams() {
    if (m_spotUseDefault.GetCheck() == BST_CHECKED) {
        // Only spot rows go, however the rows changed since they were built.
        for (const std::string& name : vecSpotNames)
            if (const int row = RowOfColorant(m_list, name); row >= 0)
                m_list.DeleteItem(row);
        return;
    }
    // Rows that are still listed (an entry stored with the flag set keeps them) are not
    // listed twice.
    for (const std::string& name : vecSpotNames)
        if (RowOfColorant(m_list, name) < 0)
            m_rows.InsertRow(m_list.GetItemCount() - 1, FreshScreenRow(name));
}

void CKelvostSettingsDlg::AddRowsForObjects() {
    // The objects' colorants are not looked for while the spot rows are left out: each is
    // found from its page, and every change of the ticks asks again.
    if (m_spotUseDefault.GetCheck() == BST_CHECKED)
        return;
    ColorantList names;
    for (const ObjectPath& path : vecObjectPaths)
        CollectElementColorants(hDocView, path, names);
    FollowColorants(names);
}

void CKelvostSettingsDlg::FollowColorants(const ColorantList& names) {
    if (m_spotUseDefault.GetCheck() == BST_CHECKED)
        return;
    for (int row = 0; row + 1 < m_list.GetItemCount();) {
        if (IsSpotNameRow(static_cast<const char*>(m_list.GetItemText(row, 1)), names))
            ++row;
        else
            m_list.DeleteItem(row);
    }
    for (const std::string& name : names)
        if (RowOfColorant(m_list, name) < 0)
            m_rows.InsertRow(m_list.GetItemCount() - 1, FreshScreenRow(name));
}
