/*
 * Runs the object-or-group dialog. It shows one list row per path, where ticks mark the objects to
 * be screened and the selection marks the objects shown picked in the view. vecListPaths and the
 * list rows stay in the same order, so a row index finds its path. Tick changes go through
 * OnItemChanged or ChangeTicks into AnswerTicks, which refreshes vecCheckedPaths, the buttons, the
 * info panel and the view. AnswerTicks then keeps either the open settings window or the working
 * entry's spot rows in line with the ticked objects' colorants. bInitializing and bQuietTicks hold
 * these answers back while the list is filled or a run of ticks is made.
 */
#include "CObjectOrGroupDlg.h"

#include "CKelvostSettingsDlg.h"
#include "CObjectsAttributeDlg.h"
#include "HalftoneReader.h"
#include "ListRowSelection.h"
#include "ObjectDescriptions.h"
#include "ObjectDialogIds.h"
#include "ObjectLocators.h"
#include "ScreenDocData.h"
#include "ScreenStrings.h"
#include "SettingsWindowPause.h"
#include "TickRunColorants.h"

#include <optional>

namespace {

// The state-image index of a list state: 1 unticked, 2 ticked, 0 none.
int TickImage(UINT state) {
    // Bits 12 to 15 of the state hold the state-image index. With check boxes, image 2 gives 1,
    // and image 1 gives 0 just as no image does, so a comparison only sees whether a row is
    // ticked.
    const int image = static_cast<int>((state & LVIS_STATEIMAGEMASK) >> 12);
    return image == 0 ? 0 : image - 1;
}

} // namespace

// A non-empty source is listed as given; a null or empty one lists the objects picked in the view.
CObjectOrGroupDlg::CObjectOrGroupDlg(CWnd* parent, HostDocView view, int32_t newGroupMode,
                                     const std::vector<ObjectPath>* source,
                                     CObjectOrGroupDlg* owner)
    : CDialog(IDD_OBJECT_GROUP, parent), hDocView(view), bNewGroupMode(newGroupMode),
      vecListPaths(source != nullptr && !source->empty() ? *source : PickedPaths(view)),
      bMultiple(vecListPaths.size() >= 2 ? 1 : 0), pOwner(owner) {}

void CObjectOrGroupDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_OBJECT_LIST, m_list);
    DDX_Control(exchange, IDC_GROUP_NAME, m_name);
    DDX_Control(exchange, IDC_INFO_FRAME, m_infoFrame);
}

BOOL CObjectOrGroupDlg::OnInitDialog() {
    // Stays set until the list is full and the name is proposed, so OnItemChanged and
    // ShowSelectedObjectsInView stay quiet during the fill.
    bInitializing = 1;
    CDialog::OnInitDialog();
    if (bNewGroupMode) {
        RECT rect;
        GetWindowRect(&rect);
        // A dialog in new-group mode opens 30 pixels right of and below its template position and
        // keeps its size.
        MoveWindow(rect.left + 30, rect.top + 30, rect.right - rect.left, rect.bottom - rect.top);
        SetWindowText(LoadScreenString(IDS_NEW_GROUP));
    }
    FillObjectList();
    // The ticks made during the fill are taken here in one pass.
    vecCheckedPaths = PathsOfRows(true);
    const ScreenDocData* data = FindScreenDocData(hDocView);
    if (data != nullptr) {
        // A single listed object outside new-group mode gets an object name; any other count, or
        // new-group mode, gets a group name. Without screen data the proposal stays as it was.
        if (bNewGroupMode || m_list.GetItemCount() != 1)
            data->pObjectList->MakeGroupName(strProposedName, 1);
        else
            data->pObjectList->MakeObjectName(strProposedName, 1);
    }
    m_name.SetWindowText(strProposedName.c_str());
    UpdateButtons();
    UpdateInfoPanel();
    bInitializing = 0;
    // Called after bInitializing is cleared, since it does nothing while that flag is set.
    ShowSelectedObjectsInView();
    return TRUE;
}

void CObjectOrGroupDlg::FillObjectList() {
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES |
                            LVS_EX_GRIDLINES);
    const std::pair<UINT, int> columns[] = {
        {IDS_GROUP, 60}, {IDS_COLUMN_PAGES, 65}, {IDS_TYPE, 80}, {IDS_STATUS, 75}};
    for (int column = 0; column < 4; ++column)
        m_list.InsertColumn(column, LoadScreenString(columns[column].first), LVCFMT_LEFT,
                            columns[column].second);
    for (int row = 0; row < static_cast<int>(vecListPaths.size()); ++row) {
        const ObjectPath& path = vecListPaths[row];
        m_list.InsertItem(row, "");
        // path[0] is the zero-based page, so 0 is shown as page 1.
        m_list.SetItemText(row, 1, std::to_string(path[0] + 1).c_str());
        m_list.SetItemText(row, 2, ElementTypeText(ElementTypeAt(hDocView, path)).c_str());
        // Objects that already have screen info are labelled and left unticked; every other row
        // starts ticked.
        if (HasScreenInfo(hDocView, path))
            m_list.SetItemText(row, kStatusColumn, LoadScreenString(IDS_ALREADY_SET));
        else
            m_list.SetCheck(row, TRUE);
    }
    SelectAllRows(m_list);
}

std::vector<ObjectPath> CObjectOrGroupDlg::PathsOfRows(bool ticked) const {
    std::vector<ObjectPath> paths;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        // Ticks or selection, per the argument; a row reaches vecListPaths through its index.
        const bool wanted =
            ticked ? m_list.GetCheck(row) != 0 : m_list.GetItemState(row, LVIS_SELECTED) != 0;
        if (wanted)
            paths.push_back(vecListPaths[row]);
    }
    return paths;
}

int CObjectOrGroupDlg::TickedCount() const {
    int ticked = 0;
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        ticked += m_list.GetCheck(row) ? 1 : 0;
    return ticked;
}

void CObjectOrGroupDlg::UpdateButtons() {
    // Does nothing while the dialog has no window.
    if (m_hWnd == nullptr)
        return;
    const int ticked = TickedCount();
    const int rows = m_list.GetItemCount();
    bool selectedTicked = false;
    int selected = 0;
    for (int row = 0; row < rows; ++row) {
        if (m_list.GetItemState(row, LVIS_SELECTED) == 0)
            continue;
        ++selected;
        selectedTicked = selectedTicked || m_list.GetCheck(row);
    }
    // New needs a selection in a non-empty list outside new-group mode; Delete needs only a
    // selection.
    GetDlgItem(IDC_GROUP_NEW)->EnableWindow(!bNewGroupMode && rows > 0 && selected > 0);
    GetDlgItem(IDC_GROUP_DELETE)->EnableWindow(selected > 0);
    GetDlgItem(IDOK)->EnableWindow(!entryWorking.vecSeparations.empty() && ticked > 0);
    // One settings window at a time: the button waits while it is open.
    const bool setting =
        ticked > 0 && (selected == 0 || selectedTicked) && !g_bModelessSettingsOpen;
    GetDlgItem(IDC_GROUP_SETTING)->EnableWindow(setting);
}

void CObjectOrGroupDlg::UpdateInfoPanel() {
    ObjectInfoLines lines;
    // Only a single selection is described; for any other selection the four fields get the
    // default-constructed lines.
    if (m_list.GetSelectedCount() == 1)
        lines = DescribeElement(hDocView, vecListPaths[m_list.GetNextItem(-1, LVNI_SELECTED)]);
    const std::pair<int, const std::string*> panel[] = {{IDC_INFO_LABEL1, &lines.label},
                                                        {IDC_INFO_VALUE1, &lines.value},
                                                        {IDC_INFO_LABEL2, &lines.label2},
                                                        {IDC_INFO_VALUE2, &lines.value2}};
    for (const auto& [id, text] : panel)
        ::SetDlgItemTextA(m_hWnd, id, text->c_str());
}

void CObjectOrGroupDlg::ShowSelectedObjectsInView() {
    if (bInitializing || m_hWnd == nullptr)
        return;
    // Picks the selected rows in the view, not the ticked ones.
    PickObjectsInView(hDocView, PathsOfRows(false));
}

BOOL CObjectOrGroupDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Menu commands carry 0 in the high word, the same value as BN_CLICKED, so the popup's items
    // are dispatched by this switch too.
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_GROUP_SETTING:
            OnSetting();
            return TRUE;
        case IDC_GROUP_NEW:
            OnNew();
            return TRUE;
        case IDC_GROUP_DELETE:
            OnDelete();
            return TRUE;
        case IDC_GROUP_CANCEL:
            OnCancel();
            return TRUE;
        case ID_GROUP_SELECT_ALL:
            OnSelectAll();
            return TRUE;
        case ID_GROUP_DESELECT:
            OnDeselect();
            return TRUE;
        case ID_GROUP_PROPERTY:
            OnProperty();
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CObjectOrGroupDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (wParam != IDC_OBJECT_LIST || header == nullptr)
        return CDialog::OnNotify(wParam, lParam, result);
    switch (header->code) {
    // A click may change the selection, so the buttons, the panel and the view's pick follow it.
    case NM_CLICK:
        UpdateButtons();
        UpdateInfoPanel();
        ShowSelectedObjectsInView();
        break;
    case NM_RCLICK:
        OnListRightClick(reinterpret_cast<const NMITEMACTIVATE*>(lParam));
        break;
    case LVN_ITEMCHANGED:
        OnItemChanged(reinterpret_cast<const NMLISTVIEW*>(lParam));
        break;
    default:
        return CDialog::OnNotify(wParam, lParam, result);
    }
    *result = 0;
    return TRUE;
}

void CObjectOrGroupDlg::OnListRightClick(const NMITEMACTIVATE* click) {
    POINT point = click->ptAction;
    ClientToScreen(&point);
    CMenu menu;
    if (!menu.LoadMenu(IDR_OBJECT_GROUP_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    // The popup mirrors the buttons: each disabled button greys its menu item.
    for (int id : {IDC_GROUP_NEW, IDC_GROUP_DELETE, IDC_GROUP_SETTING}) {
        if (!GetDlgItem(id)->IsWindowEnabled())
            popup->EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
    }
    if (m_list.GetSelectedCount() != 1)
        popup->EnableMenuItem(ID_GROUP_PROPERTY, MF_BYCOMMAND | MF_GRAYED);
    // The menu opens 20 pixels right of and 50 pixels below the click.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x + 20, point.y + 50, this);
}

void CObjectOrGroupDlg::OnItemChanged(const NMLISTVIEW* change) {
    // The rows ticked while the list is filled are taken once the list is full: a pass over
    // every row for each of thousands of picks would make opening grow with their square.
    if (bInitializing || bQuietTicks ||
        TickImage(change->uNewState) == TickImage(change->uOldState))
        return;
    AnswerTicks();
}

void CObjectOrGroupDlg::AnswerTicks(const TickRunColorants* run) {
    vecCheckedPaths = PathsOfRows(true);
    UpdateButtons();
    UpdateInfoPanel();
    ShowSelectedObjectsInView();
    // While the window is open the working entry is left alone and the window follows the ticks
    // instead. Once no row is ticked, the window is destroyed and the Setting button is
    // reconsidered.
    if (g_bModelessSettingsOpen) {
        if (!vecCheckedPaths.empty() && g_pModelessSettingsDlg != nullptr) {
            g_pModelessSettingsDlg->SetObjectPaths(&vecCheckedPaths);
            // Without a run the window collects every ticked object's colorants again; with one,
            // it follows the kept colorants and then the used ones.
            if (run == nullptr) {
                g_pModelessSettingsDlg->AddRowsForObjects();
            } else {
                g_pModelessSettingsDlg->FollowColorants(run->Kept());
                g_pModelessSettingsDlg->FollowColorants(run->Used());
            }
        } else {
            DestroyModelessSettingsDlg();
            UpdateButtons();
        }
    } else if (!entryWorking.vecSeparations.empty() && entryWorking.bIsSpotUseDefault == 0) {
        if (run == nullptr) {
            BuildObjectDefaults();
        } else {
            FollowColorants(run->Kept());
            FollowColorants(run->Used());
        }
    }
}

ColorantList CObjectOrGroupDlg::ColorantsOfRow(int row) const {
    ColorantList colorants;
    CollectElementColorants(hDocView, vecListPaths[row], colorants);
    return colorants;
}

void CObjectOrGroupDlg::ChangeTicks(const std::vector<std::pair<int, bool>>& changes) {
    // Each change answered alone would pass over every row, and thousands of them would grow
    // with their square. The rows of the window or the working entry are what one answer
    // cannot give for many changes: the run follows the colorants through them instead.
    int ticked = TickedCount();
    bool answerNext = true;
    bool pending = false; // quiet changes wait for their answer
    std::optional<TickRunColorants> run;
    for (const auto& [row, tick] : changes) {
        // Rows already in the wanted state are skipped and do not change the count.
        if ((m_list.GetCheck(row) != 0) == tick)
            continue;
        ticked += tick ? 1 : -1;
        // A change that leaves no tick while the window is open must close the window, so it is
        // answered alone.
        const bool closesWindow = g_bModelessSettingsOpen && ticked == 0;
        if (answerNext || closesWindow) {
            // Quiet changes made before it get their answer first, so answers keep the order of
            // the changes.
            if (pending)
                AnswerTicks(run ? &*run : nullptr);
            pending = false;
            run.reset();
            m_list.SetCheck(row, tick);
            // The working entry was left alone while the window was open: the change after the
            // window closed brings it in line with the ticks first.
            answerNext = closesWindow;
            continue;
        }
        // The colorants are followed only when rows will follow them: each is found from its
        // object's page, for every ticked row.
        if (!pending && RowsFollowColorants()) {
            // The run starts from the rows ticked before this first quiet change, and its
            // predicate keeps only colorants valid for the document's mode.
            std::vector<ColorantList> colorants;
            for (int other = 0; other < m_list.GetItemCount(); ++other)
                if (m_list.GetCheck(other))
                    colorants.push_back(ColorantsOfRow(other));
            run.emplace(colorants, [this](const std::string& name) {
                return IsColorantValidForMode(hDocView, name);
            });
        }
        pending = true;
        // The run learns each quiet change's colorants. Without a run, the closing answer collects
        // them from scratch.
        if (run)
            run->Change(ColorantsOfRow(row), tick);
        // bQuietTicks makes OnItemChanged ignore the notification this SetCheck sends.
        bQuietTicks = 1;
        m_list.SetCheck(row, tick);
        bQuietTicks = 0;
    }
    if (pending)
        AnswerTicks(run ? &*run : nullptr);
}

bool CObjectOrGroupDlg::RowsFollowColorants() const {
    // These are the same two cases in which AnswerTicks changes rows.
    return g_bModelessSettingsOpen ||
           (!entryWorking.vecSeparations.empty() && entryWorking.bIsSpotUseDefault == 0);
}

void CObjectOrGroupDlg::OnSetting() {
    vecCheckedPaths = PathsOfRows(true);
    // The window writes into entryWorking and reports to this dialog as its owner.
    OpenModelessSettingsDlg(this, hDocView, vecCheckedPaths, &entryWorking, this);
    // The button goes off at once, and UpdateButtons keeps it off while g_bModelessSettingsOpen is
    // set.
    GetDlgItem(IDC_GROUP_SETTING)->EnableWindow(FALSE);
}

void CObjectOrGroupDlg::OnNew() {
    bMultiple = 1;
    // The selected rows, not the ticked ones, become the new group's objects.
    vecCheckedPaths = PathsOfRows(false);
    // With anything but exactly one row, a nested dialog in new-group mode lists the selected
    // objects; a single row turns this dialog itself into new-group mode.
    if (m_list.GetItemCount() != 1) {
        {
            // This dialog's settings window, and what was entered in it, wait for the nested
            // dialog to end: its Cancel or Ok must not close them, nor its ticks retarget them.
            const SettingsWindowPause pause;
            CObjectOrGroupDlg nested(nullptr, hDocView, 1, &vecCheckedPaths, this);
            nested.DoModal();
        }
        // The nested dialog may have added a group, so the proposed name is worked out again.
        ProposeFreeNameAgain();
        UpdateButtons();
        return;
    }
    EnterNewGroupMode();
}

void CObjectOrGroupDlg::ProposeFreeNameAgain() {
    const ScreenDocData* data = FindScreenDocData(hDocView);
    CString shown;
    m_name.GetWindowText(shown);
    // A name the operator typed stays as typed; only the dialog's own proposal follows the list.
    if (data == nullptr || shown != strProposedName.c_str())
        return;
    data->pObjectList->MakeGroupName(strProposedName, 1);
    m_name.SetWindowText(strProposedName.c_str());
}

void CObjectOrGroupDlg::EnterNewGroupMode() {
    bNewGroupMode = 1;
    if (const ScreenDocData* data = FindScreenDocData(hDocView))
        data->pObjectList->MakeGroupName(strProposedName, 1);
    // In new-group mode UpdateButtons turns the New button off.
    UpdateButtons();
    SetWindowText(LoadScreenString(IDS_NEW_GROUP));
    m_name.SetWindowText(strProposedName.c_str());
    m_name.SetFocus();
    // The whole name is selected, so typing replaces it.
    m_name.SetSel(0, -1);
}

void CObjectOrGroupDlg::OnDelete() {
    // The loop runs backwards so each deletion leaves the rows still to visit where they were, and
    // each path is erased with its row to keep the indexes matched.
    for (int row = m_list.GetItemCount() - 1; row >= 0; --row) {
        if (m_list.GetItemState(row, LVIS_SELECTED) == 0)
            continue;
        m_list.DeleteItem(row);
        vecListPaths.erase(vecListPaths.begin() + row);
    }
    UpdateButtons();
    UpdateInfoPanel();
    ShowSelectedObjectsInView();
    RedrawDocPageView(hDocView);
}

void CObjectOrGroupDlg::OnSelectAll() {
    std::vector<std::pair<int, bool>> changes;
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        changes.emplace_back(row, true);
    // Every row is asked to be ticked; ChangeTicks skips those already ticked.
    ChangeTicks(changes);
    UpdateButtons();
    UpdateInfoPanel();
}

void CObjectOrGroupDlg::OnDeselect() {
    std::vector<std::pair<int, bool>> changes;
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        changes.emplace_back(row, !m_list.GetCheck(row));
    ChangeTicks(changes);
    // Buttons and panel are refreshed even when ChangeTicks had nothing to answer.
    UpdateButtons();
    UpdateInfoPanel();
}

void CObjectOrGroupDlg::OnProperty() {
    CObjectsAttributeDlg viewer(nullptr, hDocView, this);
    viewer.DoModal();
}

void CObjectOrGroupDlg::OnCancel() {
    EndDialog(IDCANCEL);
    // The settings window writes into this dialog's entryWorking, so it is destroyed along with
    // the dialog.
    DestroyModelessSettingsDlg();
}

void ShowObjectOrGroupDlg(HostDocView view) {
    // Mode 0 with no source and no owner: the dialog lists the objects picked in the view.
    CObjectOrGroupDlg dialog(nullptr, view, 0, nullptr, nullptr);
    dialog.DoModal();
}
