/*
 * Shows the bound zone store as two list views, kept in step with the store's selection. The page
 * list has an "(All)" row followed by one row per page, so a page's row index equals its page
 * number. The zone list holds the zones of the selected pages in print order, with the global row
 * last, and the buttons and set labels follow what is selected. The dialog changes selections
 * itself through SelectRow, which counts itself in m_nOwnSelection so OnNotify ignores those
 * changes. Keyboard changes run the same click handling as a mouse click, but later, through a
 * posted message. The window is modeless and frees its own object in PostNcDestroy.
 */
#include "CSpottingZonesDlg.h"

#include "SpottingZoneLabels.h"
#include "SpottingZonesCommands.h"
#include "SpottingZonesIds.h"
#include "TrapStrings.h"
#include "TrapZoneDialogs.h"

#include <cstdio>

namespace {

constexpr int kColumnWidth = 60;
constexpr int kZoneColumnWidth = 100;
// Indices into m_images, which match the order InitLists adds its bitmaps: the disabled bitmap
// first, then the enabled one.
constexpr int kImageDisabled = 0;
constexpr int kImageEnabled = 1;
// Posted to the dialog when the operator changed a list's selection without a click.
constexpr UINT kListSelectionChanged = WM_APP + 1;

} // namespace

CSpottingZonesDlg::CSpottingZonesDlg(CWnd* parent, TrapZoneStore* zones, TrapParamSetMap* sets)
    : CDialog(IDD_SPOTTING_ZONES, parent) {
    Bind(zones, sets);
}

void CSpottingZonesDlg::Bind(TrapZoneStore* zones, TrapParamSetMap* sets) {
    // Null when no store is bound; otherwise the page view is taken from the store.
    m_pageView = zones == nullptr ? nullptr : zones->GetPageView();
    m_pZones = zones;
    m_pSets = sets;
}

BOOL CSpottingZonesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The arguments are the normal, pressed, focused and disabled bitmaps, so pressed and focused
    // look the same.
    m_btnForward.LoadBitmaps("UP", "UPD", "UPD", "UPX");
    m_btnBackward.LoadBitmaps("DOWN", "DOWND", "DOWND", "DOWNX");
    // The columns and the image list have to exist before RefreshPageList inserts any rows.
    InitLists();
    RefreshPageList();
    return TRUE;
}

void CSpottingZonesDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_PAGE_LIST, m_pageList);
    DDX_Control(exchange, IDC_ZONE_LIST, m_zoneList);
    DDX_Control(exchange, IDC_ZONE_FORWARD, m_btnForward);
    DDX_Control(exchange, IDC_ZONE_BACKWARD, m_btnBackward);
    DDX_Control(exchange, IDC_ENABLE_ZONES, m_btnEnable);
    DDX_Control(exchange, IDC_ADD_GLOBAL, m_btnAddGlobal);
    DDX_Control(exchange, IDC_GO_TO_ZONE, m_btnGoTo);
    DDX_Control(exchange, IDC_DELETE_ZONES, m_btnDelete);
}

void CSpottingZonesDlg::InitLists() {
    m_images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 1);
    CBitmap disabled;
    CBitmap enabled;
    disabled.LoadBitmap(IDB_ZONE_DISABLED);
    enabled.LoadBitmap(IDB_ZONE_ENABLED);
    // White pixels become transparent through the mask. The image list keeps its own copy of each
    // bitmap, so the local CBitmaps may be destroyed on return.
    m_images.Add(&disabled, RGB(255, 255, 255));
    m_images.Add(&enabled, RGB(255, 255, 255));

    // Full-row selection lets a click on the count column select the page.
    m_pageList.SetExtendedStyle(m_pageList.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_pageList.InsertColumn(0, LoadTrapString(IDS_COLUMN_PAGE), LVCFMT_CENTER, kColumnWidth);
    m_pageList.InsertColumn(1, "#", LVCFMT_CENTER, kColumnWidth);
    m_zoneList.SetExtendedStyle(m_zoneList.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_zoneList.InsertColumn(0, LoadTrapString(IDS_COLUMN_ZONE), LVCFMT_CENTER, kZoneColumnWidth);
    m_zoneList.SetImageList(&m_images, LVSIL_SMALL);
}

void CSpottingZonesDlg::RefreshPageList() {
    if (GetSafeHwnd() == nullptr)
        return;
    // The selected row indices are read before FillPageList deletes every row. They are restored
    // by index, so if the page count shrinks, SelectRow skips the rows that are now out of range.
    std::vector<int> selected;
    POSITION position = m_pageList.GetFirstSelectedItemPosition();
    while (position != nullptr)
        selected.push_back(m_pageList.GetNextSelectedItem(position));
    FillPageList();
    for (int row : selected)
        SelectRow(m_pageList, row, true);
    FillZoneList();
}

void CSpottingZonesDlg::FillPageList() {
    m_pageList.DeleteAllItems();
    if (m_pZones == nullptr)
        return;
    char text[32];
    // Row 0 shows the total zone count. Row n is page n, for example with three pages holding 2, 0
    // and 1 zones: "(All)" "(3)", "1" "(2)", "2" with an empty count, "3" "(1)".
    m_pageList.InsertItem(0, "(All)");
    std::snprintf(text, sizeof text, "(%u)", m_pZones->GetTotalZoneCount());
    m_pageList.SetItemText(0, 1, text);
    for (int32_t page = 1; page <= m_pZones->GetPageCount(); ++page) {
        std::snprintf(text, sizeof text, "%d", page);
        m_pageList.InsertItem(page, text);
        const uint32_t count = m_pZones->GetZoneCount(static_cast<uint16_t>(page));
        if (count == 0)
            continue;
        std::snprintf(text, sizeof text, "(%u)", count);
        m_pageList.SetItemText(page, 1, text);
    }
}

void CSpottingZonesDlg::FillZoneList() {
    if (GetSafeHwnd() == nullptr)
        return;
    // Every zone button is disabled first, so each branch below only enables what applies to it.
    DisableZoneButtons();
    m_zoneList.DeleteAllItems();
    if (m_pZones == nullptr)
        return;
    const uint32_t count = m_pZones->GetSelectedCount();
    // This is read before any page row is reselected below, so it reflects the operator's choice.
    const bool all = PageRowSelected(0);
    // With the global zones selected, every zone is listed and the (All) row and the global row
    // are selected. The set labels start from the global zone, and go-to and the move buttons stay
    // disabled.
    if (m_pZones->IsGlobalSelected()) {
        AddAllZoneRows();
        AddGlobalRow();
        SelectRow(m_pageList, 0, true);
        SelectRow(m_zoneList, m_zoneList.GetItemCount() - 1, true);
        Enable(IDC_DELETE_ZONES, true);
        SetEnableButtonText(ZoneEnabled(1, 0));
        ShowSetName(0, 0);
        for (uint32_t k = 0; k < count; ++k) {
            uint16_t page = 0;
            uint16_t zone = 0;
            m_pZones->GetSelectedZone(k, page, zone);
            // Zone 0 is the global zone, which was already handled above.
            if (zone == 0)
                continue;
            SelectRow(m_zoneList, FindZoneRow(page, zone), true);
            SelectRow(m_pageList, page, true);
            ClearSetNameUnlessSame(page, zone);
            if (ZoneEnabled(page, zone))
                SetEnableButtonText(1);
        }
        return;
    }
    if (all) {
        AddAllZoneRows();
        if (m_pZones->GetGlobalZonesAdded())
            AddGlobalRow();
    }
    for (uint32_t k = 0; k < count; ++k) {
        uint16_t page = 0;
        uint16_t zone = 0;
        m_pZones->GetSelectedZone(k, page, zone);
        // Without (All), only the pages of selected zones are listed. AddZoneRows skips a page
        // that is already in the list, so two selected zones on one page add its rows once.
        if (!all) {
            int row = m_zoneList.GetItemCount();
            AddZoneRows(page, row);
            SelectRow(m_pageList, page, true);
        }
        SelectRow(m_zoneList, FindZoneRow(page, zone), true);
        // Only the first selected zone enables go-to and the move buttons. Any further zone
        // disables them again, because they act on one zone.
        if (k == 0)
            ShowFirstZone(page, zone);
        else
            ShowFurtherZone(page, zone);
    }
}

void CSpottingZonesDlg::DisableZoneButtons() {
    for (int id :
         {IDC_DELETE_ZONES, IDC_GO_TO_ZONE, IDC_ENABLE_ZONES, IDC_ZONE_FORWARD, IDC_ZONE_BACKWARD})
        Enable(id, false);
    SetText(IDC_ZONE_SET_LABEL, "");
    SetText(IDC_ZONE_SET_NAME, "");
    // Add global is offered only while a store is bound and its global zones have not been added
    // yet.
    Enable(IDC_ADD_GLOBAL, m_pZones != nullptr && !m_pZones->GetGlobalZonesAdded());
}

void CSpottingZonesDlg::AddZoneRows(uint16_t page, int& row) {
    uint16_t zone = 0;
    // Walks the page's zones in print order until the store returns null. The caller's row counter
    // advances, so successive calls append rows page after page.
    for (uint32_t index = 0; TrapZone* record = m_pZones->GetZoneByOrder(page, index, zone);
         ++index) {
        // If any zone of the page already has a row, the page is treated as listed and nothing
        // more is added.
        if (FindZoneRow(page, zone) >= 0)
            return;
        m_zoneList.InsertItem(row, FormatZoneLabel(page, zone),
                              record->bEnabled ? kImageEnabled : kImageDisabled);
        ++row;
    }
}

void CSpottingZonesDlg::AddAllZoneRows() {
    int row = m_zoneList.GetItemCount();
    for (int32_t page = 1; page <= m_pZones->GetPageCount(); ++page)
        AddZoneRows(static_cast<uint16_t>(page), row);
}

void CSpottingZonesDlg::AddGlobalRow() {
    // The global row's icon follows the global zone of page 1.
    m_zoneList.InsertItem(m_zoneList.GetItemCount(), GlobalZonesLabel,
                          ZoneEnabled(1, 0) ? kImageEnabled : kImageDisabled);
}

void CSpottingZonesDlg::SetEnableButtonText(uint16_t enabled) {
    Enable(IDC_ENABLE_ZONES, true);
    // The label names the action: Disable when the zone is enabled, Enable otherwise.
    SetText(IDC_ENABLE_ZONES, LoadTrapString(enabled ? IDS_DISABLE : IDS_ENABLE));
}

void CSpottingZonesDlg::ShowFirstZone(uint16_t page, uint16_t zone) {
    Enable(IDC_DELETE_ZONES, true);
    SetEnableButtonText(ZoneEnabled(page, zone));
    // Zone 0, the global zone, cannot be visited or reordered.
    Enable(IDC_GO_TO_ZONE, zone != 0);
    Enable(IDC_ZONE_FORWARD, zone != 0 && m_pZones->CanBringForward(page, zone));
    Enable(IDC_ZONE_BACKWARD, zone != 0 && m_pZones->CanSendBackward(page, zone));
    ShowSetName(page, zone);
}

void CSpottingZonesDlg::ShowFurtherZone(uint16_t page, uint16_t zone) {
    if (ZoneEnabled(page, zone))
        SetEnableButtonText(1);
    for (int id : {IDC_GO_TO_ZONE, IDC_ZONE_FORWARD, IDC_ZONE_BACKWARD})
        Enable(id, false);
    ClearSetNameUnlessSame(page, zone);
}

void CSpottingZonesDlg::ShowSetName(uint16_t page, uint16_t zone) {
    // A non-empty label marks that a single set's name is shown; ClearSetNameUnlessSame and
    // SetParamSetName test for it.
    SetText(IDC_ZONE_SET_LABEL, LoadTrapString(IDS_PARAM_SET_LABEL));
    SetText(IDC_ZONE_SET_NAME, SetNameOf(page, zone));
}

void CSpottingZonesDlg::ClearSetNameUnlessSame(uint16_t page, uint16_t zone) {
    // Once the labels are empty they stay empty for the rest of the pass, so one differing set
    // blanks them for the whole selection.
    if (Text(IDC_ZONE_SET_LABEL).IsEmpty() ||
        Text(IDC_ZONE_SET_NAME).Compare(SetNameOf(page, zone)) == 0)
        return;
    SetText(IDC_ZONE_SET_LABEL, "");
    SetText(IDC_ZONE_SET_NAME, "");
}

void CSpottingZonesDlg::SetParamSetName(const char* name) {
    // With several sets in the selection the labels stay empty.
    if (GetSafeHwnd() == nullptr || Text(IDC_ZONE_SET_LABEL).IsEmpty())
        return;
    SetText(IDC_ZONE_SET_NAME, name);
}

CString CSpottingZonesDlg::SetNameOf(uint16_t page, uint16_t zone) const {
    const TrapParamSet* set = m_pSets == nullptr ? nullptr : m_pSets->Get(page, zone);
    // Gives an empty name when no map is bound or the zone has no set.
    return set == nullptr ? CString() : set->strName;
}

uint16_t CSpottingZonesDlg::ZoneEnabled(uint16_t page, uint16_t zone) const {
    // The global zone (zone 0) is always looked up on page 1, whatever page is passed.
    return m_pZones->IsZoneEnabled(zone == 0 ? 1 : page, zone);
}

int CSpottingZonesDlg::FindZoneRow(uint16_t page, uint16_t zone) const {
    // Finds the first row whose text equals the zone's label; FindItem answers -1 when there is
    // none, and SelectRow ignores that.
    const CString label = FormatZoneLabel(page, zone);
    LVFINDINFOA find{};
    find.flags = LVFI_STRING;
    find.psz = label;
    return m_zoneList.FindItem(&find);
}

void CSpottingZonesDlg::SelectRow(CListCtrl& list, int row, bool select) {
    if (row < 0 || row >= list.GetItemCount())
        return;
    // A counter rather than a flag, so nested calls stay suppressed. SetItemState sends
    // LVN_ITEMCHANGED before it returns, and OnNotify drops it while the count is non-zero.
    ++m_nOwnSelection;
    list.SetItemState(row, select ? LVIS_SELECTED : 0, LVIS_SELECTED);
    --m_nOwnSelection;
}

bool CSpottingZonesDlg::PageRowSelected(int row) const {
    // False when the list has no such row, for example while it is empty.
    return m_pageList.GetItemCount() > row &&
           (m_pageList.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
}

CString CSpottingZonesDlg::Text(int id) const {
    CString text;
    // Gives an empty text when the dialog has no control with that id.
    if (CWnd* item = GetDlgItem(id))
        item->GetWindowText(text);
    return text;
}

void CSpottingZonesDlg::SetText(int id, const char* text) {
    SetDlgItemTextA(m_hWnd, id, text);
}

void CSpottingZonesDlg::Enable(int id, bool enable) {
    if (CWnd* item = GetDlgItem(id))
        item->EnableWindow(enable ? TRUE : FALSE);
}

BOOL CSpottingZonesDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_DELETE_ZONES:
            OnDelete();
            return TRUE;
        case IDC_ENABLE_ZONES:
            OnEnable();
            return TRUE;
        case IDC_ADD_GLOBAL:
            OnAddGlobal();
            return TRUE;
        case IDC_GO_TO_ZONE:
            OnGoTo();
            return TRUE;
        case IDC_ZONE_FORWARD:
            // Forward is -1, an earlier place in the page's order; backward is +1.
            OnMove(-1);
            return TRUE;
        case IDC_ZONE_BACKWARD:
            OnMove(1);
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// A selection changed with the keyboard acts as a click on that list. The lists report every
// selection change (LVN_ITEMCHANGED), a mouse click's too, which NM_CLICK then follows; so a
// change only asks for the click handling by a posted message, run once the list has settled,
// and a click that came first makes it unnecessary.
BOOL CSpottingZonesDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    const bool fromList =
        header != nullptr && (header->idFrom == IDC_PAGE_LIST || header->idFrom == IDC_ZONE_LIST);
    if (fromList && header->code == NM_CLICK) {
        // The click runs now, so a posted run that is still pending finds 0 in WindowProc and does
        // nothing.
        m_nPendingList = 0;
        RunListClick(static_cast<int>(header->idFrom));
        *result = 0;
        return TRUE;
    }
    if (fromList && header->code == static_cast<UINT>(LVN_ITEMCHANGED) && m_nOwnSelection == 0) {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // Only changes that flip the selected bit count; focus-only state changes are ignored.
        if ((change->uChanged & LVIF_STATE) &&
            ((change->uNewState ^ change->uOldState) & LVIS_SELECTED)) {
            // A burst of changes posts one message. For example, an arrow key deselects the old
            // row and selects the new one: two notifications, one post and one handler run, for
            // the list changed last.
            if (m_nPendingList == 0)
                PostMessage(kListSelectionChanged);
            m_nPendingList = static_cast<int>(header->idFrom);
        }
        *result = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

LRESULT CSpottingZonesDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kListSelectionChanged)
        return CDialog::WindowProc(message, wParam, lParam);
    const int list = m_nPendingList;
    // Cleared before the handler runs, so a change made during the handler can post again.
    m_nPendingList = 0;
    if (list != 0)
        RunListClick(list);
    return 0;
}

void CSpottingZonesDlg::RunListClick(int list) {
    if (list == IDC_PAGE_LIST)
        OnPageListClick();
    else
        OnZoneListClick();
}

void CSpottingZonesDlg::OnOK() {
    // The dialog has no default button: Enter does not end it.
}

// Escape and the close box close the dialog, as Escape cancels the trap settings dialog.
void CSpottingZonesDlg::OnCancel() {
    // Clears the global shown flag before the window goes. The window is destroyed instead of
    // ending a modal loop, because the dialog is modeless.
    g_bSpottingZonesShown = 0;
    DestroyWindow();
}

void CSpottingZonesDlg::PostNcDestroy() {
    // The dialog unregisters itself before freeing its own object. The object has to be allocated
    // with new, and nothing may touch it after this call.
    ForgetSpottingZonesDlg(this);
    delete this;
}
