/*
 * A modal dialog that lists only the entries of the view's document data that are marked as
 * groups. It keeps the chosen name in strSelectedGroup and, on OK, moves the current picks into
 * that group. A list change updates the name, the View and OK buttons, and any open settings view.
 * View, or its right-click menu item, opens that view once and reuses it after that. OK, Cancel
 * and the destructor all close the view, so it goes away with the dialog.
 */
#include "CAddToGoupDlg.h"

#include "AddToGroupIds.h"
#include "CGroupSettingsDlg.h"
#include "GroupMembership.h"
#include "PdeSelectionServer.h"
#include "ScreenDocData.h"

namespace {

constexpr int kGroupColumnWidth = 400;
constexpr int kMenuOffset = 20;

} // namespace

CAddToGoupDlg::CAddToGoupDlg(CWnd* parent, HostDocView view)
    : CDialog(IDD_ADD_TO_GROUP, parent), hDocView(view) {}

CAddToGoupDlg::~CAddToGoupDlg() {
    CloseGroupView();
}

void CAddToGoupDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_GROUP_LIST, m_list);
    DDX_Control(exchange, IDC_VIEW_GROUP, m_viewButton);
    DDX_Control(exchange, IDOK, m_okButton);
}

BOOL CAddToGoupDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, "", LVCFMT_LEFT, kGroupColumnWidth);
    // With no document data the list stays empty, selecting row 0 selects nothing, and the check
    // below disables both buttons.
    if (const ScreenDocData* data = FindScreenDocData(hDocView)) {
        for (const ObjectGroupEntry& entry : data->pObjectList->GetEntries())
            if (entry.bIsGroup != 0)
                m_list.InsertItem(m_list.GetItemCount(), entry.strName.c_str());
    }
    // The first group is chosen; its notification sets the buttons.
    m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    if (m_list.GetSelectedCount() == 0) {
        m_viewButton.EnableWindow(FALSE);
        m_okButton.EnableWindow(FALSE);
    }
    return TRUE;
}

BOOL CAddToGoupDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The button and the item of the popup menu alike.
    if (LOWORD(wParam) == IDC_VIEW_GROUP && HIWORD(wParam) == BN_CLICKED) {
        // Both sources match because a menu command carries 0 in the high word, the value of
        // BN_CLICKED.
        OnView();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CAddToGoupDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Only the group list's item changes and right clicks are handled here; every other
    // notification goes to CDialog.
    if (header->idFrom == IDC_GROUP_LIST && header->code == LVN_ITEMCHANGED) {
        OnItemChanged(reinterpret_cast<const NMLISTVIEW*>(lParam));
        *result = 0;
        return TRUE;
    }
    if (header->idFrom == IDC_GROUP_LIST && header->code == NM_RCLICK) {
        OnListRightClick(reinterpret_cast<const NMITEMACTIVATE*>(lParam));
        *result = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void CAddToGoupDlg::OnItemChanged(const NMLISTVIEW* change) {
    // The name is taken from the item that changed, whether it gained or lost the selection, while
    // the buttons follow the overall selected count.
    strSelectedGroup = static_cast<LPCSTR>(m_list.GetItemText(change->iItem, 0));
    const BOOL chosen = m_list.GetSelectedCount() > 0;
    m_viewButton.EnableWindow(chosen);
    m_okButton.EnableWindow(chosen);
    if (pGroupView != nullptr)
        ShowGroupInSettingsView(pGroupView.get(), strSelectedGroup);
}

void CAddToGoupDlg::OnListRightClick(const NMITEMACTIVATE* click) {
    POINT point = click->ptAction;
    ClientToScreen(&point);
    CMenu menu;
    if (!menu.LoadMenu(IDR_GROUP_INFO_VIEW_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return;
    // The menu item mirrors the View button, so it is grayed when no group is chosen.
    if (!m_viewButton.IsWindowEnabled())
        popup->EnableMenuItem(IDC_VIEW_GROUP, MF_BYCOMMAND | MF_GRAYED);
    // The menu opens kMenuOffset, 20 pixels, right of and below the converted point.
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x + kMenuOffset, point.y + kMenuOffset, this);
}

void CAddToGoupDlg::OnView() {
    // One view at a time: an open one shows the chosen group again.
    if (pGroupView != nullptr) {
        ShowGroupInSettingsView(pGroupView.get(), strSelectedGroup);
        pGroupView->ShowWindow(SW_SHOW);
        return;
    }
    // The returned view is owned by pGroupView from here until CloseGroupView.
    pGroupView = OpenGroupSettingsView(this, hDocView, strSelectedGroup);
}

void CAddToGoupDlg::CloseGroupView() {
    // After one close the pointer is null, so the destructor that follows OnOK or OnCancel returns
    // here at once.
    if (pGroupView == nullptr)
        return;
    pGroupView->DestroyWindow();
    pGroupView.reset();
}

void CAddToGoupDlg::OnCancel() {
    CloseGroupView();
    EndDialog(IDCANCEL);
}

void CAddToGoupDlg::OnOK() {
    // Picks are cleared and the page redrawn only when the move succeeded; the dialog ends with
    // IDOK either way.
    if (AddSelectionToGroup(hDocView, strSelectedGroup)) {
        ClearPdeSelectionOf(hDocView);
        HostAcroViewPageViewDrawNow(HostAcroViewDocViewGetPageView(hDocView));
    }
    CloseGroupView();
    EndDialog(IDOK);
}

void ShowAddToGoupDlg(HostDocView view) {
    CAddToGoupDlg dialog(nullptr, view);
    dialog.DoModal();
}
