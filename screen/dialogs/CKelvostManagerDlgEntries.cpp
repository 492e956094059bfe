// The manager's list of objects and groups: one row per entry of the working list with its
// pages, name and kind, and the entry shown kept across refills.
#include "CKelvostManagerDlg.h"

#include "ManagerDialogIds.h"
#include "ScreenStrings.h"

#include <set>

// Paths store a zero-based page in their first element; the set sorts the pages, removes
// duplicates and skips empty paths. For example, page indices 4, 0, 4, 7 give {1, 5, 8}, shown as
// "1,5...". A lone page gives "5", and no pages give an empty text.
std::string EntryPagesText(const std::vector<ObjectPath>& paths) {
    std::set<int32_t> pages;
    for (const ObjectPath& path : paths)
        if (!path.empty())
            pages.insert(path[0] + 1);
    if (pages.empty())
        return "";
    auto page = pages.begin();
    std::string text = std::to_string(*page);
    if (pages.size() >= 2)
        text += "," + std::to_string(*++page);
    if (pages.size() >= 3)
        text += "...";
    return text;
}

void CKelvostManagerDlg::InitEntryList() {
    m_entryList.InsertColumn(0, LoadScreenString(IDS_COLUMN_PAGES), LVCFMT_LEFT, 50);
    m_entryList.InsertColumn(1, LoadScreenString(IDS_COLUMN_NAME), LVCFMT_LEFT, 50);
    m_entryList.InsertColumn(2, LoadScreenString(IDS_TYPE), LVCFMT_LEFT, 50);
    // Full-row select lets a click anywhere on a row select the entry.
    m_entryList.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    FillEntryList();
    UpdateButtons();
}

void CKelvostManagerDlg::FillEntryList() {
    m_entryList.DeleteAllItems();
    for (const ObjectGroupEntry& entry : pWorkingList->GetEntries()) {
        const int row = m_entryList.InsertItem(m_entryList.GetItemCount(),
                                               EntryPagesText(entry.vecObjectPaths).c_str());
        m_entryList.SetItemText(row, 1, entry.strName.c_str());
        m_entryList.SetItemText(row, 2, LoadScreenString(entry.bIsGroup ? IDS_GROUP : IDS_OBJECT));
    }
    // An empty list has no row to select, so the current entry is cleared and shown empty
    // directly.
    if (m_entryList.GetItemCount() == 0) {
        entryCurrent.strName.clear();
        ShowCurrentEntry();
        return;
    }
    // The entry shown before the refill is found again by its name; if it is gone, row 0 is used.
    int shown = 0;
    if (!entryCurrent.strName.empty())
        for (int row = 0; row < m_entryList.GetItemCount(); ++row)
            if (m_entryList.GetItemText(row, 1) == entryCurrent.strName.c_str()) {
                shown = row;
                break;
            }
    // Selecting the row first lets its notification take the entry too; the explicit take and show
    // below cover the case where the row was already selected and nothing changed.
    SelectRow(shown);
    TakeEntryOfRow(shown);
    ShowCurrentEntry();
}
