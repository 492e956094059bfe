// What the operator does in the spotting zones dialog: clicks in the two lists and the six
// buttons.
#include "CSpottingZonesDlg.h"

#include "SpottingZoneLabels.h"
#include "SpottingZonesIds.h"
#include "TrapRefresh.h"
#include "TrapStrings.h"
#include "TrapZoneEdits.h"

#include <cstdio>
#include <vector>

namespace {

// The selected rows come back in ascending order, and the vector is empty when no row is selected.
std::vector<int> SelectedRows(const CListCtrl& list) {
    std::vector<int> rows;
    POSITION position = list.GetFirstSelectedItemPosition();
    while (position != nullptr)
        rows.push_back(list.GetNextSelectedItem(position));
    return rows;
}

} // namespace

void CSpottingZonesDlg::ZoneOfRow(int row, uint16_t& page, uint16_t& zone) const {
    ParseZoneLabel(m_zoneList.GetItemText(row, 0), page, zone);
    // The global zones go together under page 1's.
    if (zone == 0)
        page = 1;
}

void CSpottingZonesDlg::OnPageListClick() {
    // The zone list is rebuilt from scratch, and the zone buttons are disabled before anything is
    // shown.
    m_zoneList.DeleteAllItems();
    DisableZoneButtons();
    if (m_pZones == nullptr)
        return;
    bool cleared = false;
    for (int pageRow : SelectedRows(m_pageList)) {
        // Row 0 of the page list stands for all pages. It lists every zone, adds the global row
        // when global zones were added, and reselects the zones already selected; any other
        // selected page rows are then ignored.
        if (pageRow == 0) {
            AddAllZoneRows();
            if (m_pZones->GetGlobalZonesAdded())
                AddGlobalRow();
            for (uint32_t k = 0; k < m_pZones->GetSelectedCount(); ++k) {
                uint16_t page = 0;
                uint16_t zone = 0;
                m_pZones->GetSelectedZone(k, page, zone);
                SelectRow(m_zoneList, FindZoneRow(page, zone), true);
                if (k == 0)
                    ShowFirstZone(page, zone);
                else
                    ShowFurtherZone(page, zone);
            }
            break;
        }
        // Otherwise row n stands for page n. Choosing a page drops the zone selection, and each
        // page's rows are appended after the rows already listed.
        m_pZones->ClearSelection();
        cleared = true;
        int row = m_zoneList.GetItemCount();
        AddZoneRows(static_cast<uint16_t>(pageRow), row);
    }
    InvalidateActivePageView();
    // The trap settings dialog must not go on editing a zone that is no longer selected.
    if (cleared)
        RefreshTrapSettingsDlg(m_pZones, m_pSets);
}

void CSpottingZonesDlg::OnZoneListClick() {
    DisableZoneButtons();
    if (m_pZones == nullptr)
        return;
    // The model's selection is rebuilt from the list rows, so after a click it matches the
    // highlighted rows.
    m_pZones->ClearSelection();
    int selected = 0;
    for (int row : SelectedRows(m_zoneList)) {
        uint16_t page = 0;
        uint16_t zone = 0;
        ZoneOfRow(row, page, zone);
        m_pZones->SelectZone(page, zone, 1);
        // The first zone goes to ShowFirstZone, and every further one goes to ShowFurtherZone.
        if (selected++ == 0)
            ShowFirstZone(page, zone);
        else
            ShowFurtherZone(page, zone);
    }
    // Delete is enabled only when at least one row is selected; the other buttons stay as
    // DisableZoneButtons left them.
    if (selected > 0)
        Enable(IDC_DELETE_ZONES, true);
    InvalidateActivePageView();
    // The trap settings dialog is refreshed on every click, even when no row ends up selected.
    RefreshTrapSettingsDlg(m_pZones, m_pSets);
}

void CSpottingZonesDlg::OnDelete() {
    DeleteSelectedZones(0);
    // After the delete, the lists are rebuilt from the current page selection.
    OnPageListClick();
}

void CSpottingZonesDlg::OnEnable() {
    if (m_pZones == nullptr)
        return;
    // The button's caption picks the direction: while it reads Enable, the click enables.
    const uint16_t enable = Text(IDC_ENABLE_ZONES).Compare(LoadTrapString(IDS_ENABLE)) == 0;
    // Nothing changes when the undo step cannot be recorded.
    if (!SetSelectedZonesEnabled(enable ? UndoEnableTrapZones : UndoDisableTrapZones))
        return;
    SetText(IDC_ENABLE_ZONES, LoadTrapString(enable ? IDS_DISABLE : IDS_ENABLE));
    for (int row : SelectedRows(m_zoneList)) {
        uint16_t page = 0;
        uint16_t zone = 0;
        ZoneOfRow(row, page, zone);
        // Rows already in the target state are skipped. A row of zone 0 switches all global zones
        // at once.
        if ((m_pZones->IsZoneEnabled(page, zone) != 0) == (enable != 0))
            continue;
        LVITEMA item{};
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        // The row's image index is the new state, 1 for enabled and 0 for disabled.
        item.iImage = enable;
        m_zoneList.SetItem(&item);
        if (zone == 0)
            m_pZones->SetGlobalZonesEnabled(enable);
        else
            m_pZones->SetZoneEnabled(page, zone, enable);
    }
    InvalidateActivePageView();
    RefreshTrapSettingsDlg(m_pZones, m_pSets);
}

void CSpottingZonesDlg::OnAddGlobal() {
    if (m_pZones == nullptr || !AddGlobalZonesWithUndo())
        return;
    // The button is disabled after a successful add.
    Enable(IDC_ADD_GLOBAL, false);
    const uint32_t total = m_pZones->GetTotalZoneCount();
    char text[32];
    // Page row 0 shows the total zone count, for example (7).
    std::snprintf(text, sizeof text, "(%u)", total);
    m_pageList.SetItemText(0, 1, text);
    if (PageRowSelected(0))
        m_zoneList.InsertItem(static_cast<int>(total) - 1, GlobalZonesLabel, 1);
    RefreshZoneDialogs(m_pZones, m_pSets);
    InvalidateActivePageView();
}

void CSpottingZonesDlg::OnGoTo() {
    const std::vector<int> rows = SelectedRows(m_zoneList);
    if (rows.empty() || m_pZones == nullptr)
        return;
    uint16_t page = 0;
    uint16_t zone = 0;
    ParseZoneLabel(m_zoneList.GetItemText(rows.front(), 0), page, zone);
    // The global row names no page.
    if (page == 0 || page > m_pZones->GetPageCount())
        return;
    // Labels count pages from 1 and the page view counts from 0, so page 3 goes to index 2.
    HostAcroViewPageViewGoToPage(m_pageView, page - 1);
    InvalidateActivePageView();
}

void CSpottingZonesDlg::OnMove(int step) {
    const std::vector<int> rows = SelectedRows(m_zoneList);
    if (rows.empty() || m_pZones == nullptr)
        return;
    const int row = rows.front();
    uint16_t page = 0;
    uint16_t zone = 0;
    ParseZoneLabel(m_zoneList.GetItemText(row, 0), page, zone);
    // A negative step brings the zone forward and moves its row up; a positive step sends it
    // backward and moves its row down.
    const bool forward = step < 0;
    if (forward ? !m_pZones->CanBringForward(page, zone) : !m_pZones->CanSendBackward(page, zone))
        return;
    m_zoneList.SetFocus();
    // The undo step is recorded before the model changes, and if recording fails nothing moves.
    if (!ReorderSelectedZone(forward ? UndoBringForward : UndoSendBackward))
        return;
    if (forward)
        m_pZones->BringForward(page, zone);
    else
        m_pZones->SendBackward(page, zone);
    // Example: row 3 with step -1 trades places with row 2, which then holds the zone.
    SwapZoneRows(row, row + step);
    // The buttons follow the zone's new place in the order.
    Enable(IDC_ZONE_FORWARD, m_pZones->CanBringForward(page, zone));
    Enable(IDC_ZONE_BACKWARD, m_pZones->CanSendBackward(page, zone));
    UpdateData(FALSE);
}

void CSpottingZonesDlg::SwapZoneRows(int from, int to) {
    LVITEMA first{};
    LVITEMA second{};
    for (LVITEMA* item : {&first, &second})
        item->mask = LVIF_IMAGE;
    first.iItem = from;
    second.iItem = to;
    m_zoneList.GetItem(&first);
    m_zoneList.GetItem(&second);
    const CString firstText = m_zoneList.GetItemText(from, 0);
    const CString secondText = m_zoneList.GetItemText(to, 0);
    m_zoneList.SetItemText(from, 0, secondText);
    m_zoneList.SetItemText(to, 0, firstText);
    std::swap(first.iImage, second.iImage);
    m_zoneList.SetItem(&first);
    m_zoneList.SetItem(&second);
    m_zoneList.RedrawItems(from < to ? from : to, from < to ? to : from);
    // The moved zone stays the chosen one: its row is selected as the dialog's own change, not
    // as the operator's, which would retarget the trap settings dialog and so lose what its
    // Cancel and Revert take back.
    ++m_nOwnSelection;
    m_zoneList.SetItemState(to, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    --m_nOwnSelection;
    // The row the zone left is deselected.
    SelectRow(m_zoneList, from, false);
}
