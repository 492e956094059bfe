/*
 * Edits a copy of one of the screen manager's groups. In that copy, entryGroup, the member list
 * rows stay in step with vecObjectPaths by index. Selection changes in the list are merged through
 * a posted message into one pass that updates the buttons, the description of a single selected
 * member, and the picks in the document view. Delete removes the selected members from both the
 * list and the copy. New Group hands the selected members to a nested dialog and collects the
 * accepted groups in vecNewGroups for OnOK to add.
 */
#include "CEditGroupDlg.h"

#include "CKelvostManagerDlg.h"
#include "CNewGroupDlg.h"
#include "EnglishMessageBox.h"
#include "ListRowSelection.h"
#include "ManagerDialogIds.h"
#include "ObjectColorants.h"
#include "ObjectDescriptions.h"
#include "ScreenCatalogue.h"
#include "ScreenRowList.h"
#include "ScreenStrings.h"

#include <algorithm>

namespace {

// Posted by a change of the members' selection: the list has settled when it arrives.
constexpr UINT kMembersChanged = WM_APP + 1;

} // namespace

// strOpeningName keeps the name as it was at opening, so the entry can still be found and replaced
// after the user renames it.
CEditGroupDlg::CEditGroupDlg(CWnd* parent, HostDocView view, ObjectGroupEntry* group,
                             CKelvostManagerDlg* owner)
    : CDialog(IDD_EDIT_GROUP, parent), hDocView(view), pShownEntry(group),
      strOpeningName(group->strName), entryGroup(*group), pOwner(owner) {}

void CEditGroupDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_GROUP_NAME, m_nameEdit);
    DDX_Control(exchange, IDC_ENTRY_LIST, m_memberList);
    DDX_Control(exchange, IDC_INFO_FRAME, m_infoGroup);
}

BOOL CEditGroupDlg::OnInitDialog() {
    // Set across setup so that the item changes caused by filling the list and selecting every row
    // post no message; the direct calls below answer them once.
    bInitialising = true;
    CDialog::OnInitDialog();
    m_nameEdit.SetWindowText(entryGroup.strName.c_str());
    InitMemberList();
    UpdateButtons();
    ShowObjectInfo();
    bInitialising = false;
    return TRUE;
}

void CEditGroupDlg::InitMemberList() {
    m_memberList.InsertColumn(0, LoadScreenString(IDS_COLUMN_PAGES), LVCFMT_LEFT, 100);
    m_memberList.InsertColumn(1, LoadScreenString(IDS_TYPE), LVCFMT_LEFT, 120);
    m_memberList.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    for (const ObjectPath& path : entryGroup.vecObjectPaths) {
        // The page column shows the path's first index plus one, so a member whose path starts at
        // 0 shows as 1.
        const int row = m_memberList.InsertItem(m_memberList.GetItemCount(),
                                                std::to_string(path[0] + 1).c_str());
        m_memberList.SetItemText(row, 1, ElementTypeText(ElementTypeAt(hDocView, path)).c_str());
    }
    // Every member starts selected.
    SelectAllRows(m_memberList);
}

BOOL CEditGroupDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_NEW_GROUP:
            OnNewGroup();
            return TRUE;
        case IDC_DELETE_ENTRY:
            OnDelete();
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CEditGroupDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // For WM_NOTIFY, wParam carries the id of the control that sent it.
    if (wParam != IDC_ENTRY_LIST || header == nullptr || header->code != LVN_ITEMCHANGED)
        return CDialog::OnNotify(wParam, lParam, result);
    // Answering each row's change alone would pass over every row for each of them, and a
    // click on a group of thousands would grow with their square.
    if (!bInitialising && !bAnswerPending) {
        // The flag stays set until the posted message is answered, so a click that changes 1,000
        // rows posts one message, not 1,000.
        bAnswerPending = true;
        PostMessage(kMembersChanged);
    }
    *result = 0;
    return TRUE;
}

LRESULT CEditGroupDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kMembersChanged)
        return CDialog::WindowProc(message, wParam, lParam);
    AnswerMemberChanges();
    return 0;
}

// Also called directly by Delete, New Group, OK and Cancel, so a pending answer is given before
// they act; the flag then turns the later posted message into a no-op.
void CEditGroupDlg::AnswerMemberChanges() {
    if (!bAnswerPending)
        return;
    bAnswerPending = false;
    UpdateButtons();
    ShowObjectInfo();
    SelectMembersInView();
}

BOOL CEditGroupDlg::PreTranslateMessage(MSG* msg) {
    if (ScreenRowList::IsDialogEndingKey(msg))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

std::vector<int> CEditGroupDlg::SelectedRows() const {
    std::vector<int> rows;
    // Rows come in ascending order, which RemoveSelectedMembers depends on when it walks them
    // backwards.
    for (int row = m_memberList.GetNextItem(-1, LVNI_SELECTED); row >= 0;
         row = m_memberList.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

void CEditGroupDlg::UpdateButtons() {
    const size_t selected = SelectedRows().size();
    const size_t rows = static_cast<size_t>(m_memberList.GetItemCount());
    GetDlgItem(IDC_DELETE_ENTRY)->EnableWindow(selected > 0);
    // New Group needs at least one member selected and at least one left out. With 5 rows and all
    // 5 selected it is disabled.
    GetDlgItem(IDC_NEW_GROUP)->EnableWindow(selected > 0 && selected < rows);
}

void CEditGroupDlg::ShowObjectInfo() {
    const std::vector<int> rows = SelectedRows();
    // Only a single selected row gets a description. With none or several, all four fields take
    // the values of a default ObjectInfoLines.
    ObjectInfoLines lines;
    if (rows.size() == 1)
        lines = DescribeElement(hDocView, entryGroup.vecObjectPaths[rows[0]]);
    ::SetDlgItemTextA(GetSafeHwnd(), IDC_INFO_LABEL1, lines.label.c_str());
    ::SetDlgItemTextA(GetSafeHwnd(), IDC_INFO_VALUE1, lines.value.c_str());
    ::SetDlgItemTextA(GetSafeHwnd(), IDC_INFO_LABEL2, lines.label2.c_str());
    ::SetDlgItemTextA(GetSafeHwnd(), IDC_INFO_VALUE2, lines.value2.c_str());
}

void CEditGroupDlg::SelectMembersInView() {
    // List rows index vecObjectPaths directly, which holds because rows and paths are added and
    // deleted together.
    std::vector<ObjectPath> paths;
    for (int row : SelectedRows())
        paths.push_back(entryGroup.vecObjectPaths[row]);
    PickObjectsInView(hDocView, paths);
}

void CEditGroupDlg::RemoveSelectedMembers() {
    const std::vector<int> rows = SelectedRows();
    // From the bottom up, so that the rows above keep their indices.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // With rows 1 and 3 selected, row 3 goes first, so row 1 still points at the same list
        // item and path when its turn comes.
        m_memberList.DeleteItem(*row);
        entryGroup.vecObjectPaths.erase(entryGroup.vecObjectPaths.begin() + *row);
    }
    UpdateButtons();
    ShowObjectInfo();
}

void CEditGroupDlg::OnDelete() {
    AnswerMemberChanges();
    GetDlgItem(IDC_NEW_GROUP)->EnableWindow(FALSE);
    RemoveSelectedMembers();
}

void CEditGroupDlg::OnNewGroup() {
    AnswerMemberChanges();
    // The new group starts as a full copy of this one, settings included, and keeps only the
    // selected paths; those members stay in this group too.
    entryNew = entryGroup;
    entryNew.vecObjectPaths.clear();
    for (int row : SelectedRows())
        entryNew.vecObjectPaths.push_back(entryGroup.vecObjectPaths[row]);
    CString name;
    m_nameEdit.GetWindowText(name);
    // The name typed so far goes into the copy before the nested dialog opens.
    entryGroup.strName = static_cast<const char*>(name);
    CNewGroupDlg dialog(nullptr, hDocView, &entryNew, this);
    // Only an accepted group is kept. entryNew is reused, and the next split overwrites it.
    if (dialog.DoModal() == IDOK)
        vecNewGroups.push_back(entryNew);
    UpdateButtons();
}
