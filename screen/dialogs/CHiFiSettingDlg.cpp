/*
 * Edits a list of colorant names held in a list control. The list is filled from the caller's
 * vector on init and written back to it only on OK, so Cancel leaves the vector as it was. Each of
 * the four process colours has a button that adds its loaded name, and UpdateCommonButtons enables
 * that button only while the name is absent. Other names come from an edit field; an empty name or
 * one already listed is refused with a message. After each add or delete the button states are
 * recomputed from the list's contents.
 */
#include "CHiFiSettingDlg.h"

#include "EnglishMessageBox.h"
#include "ScreenDialogIds.h"
#include "ScreenStrings.h"

namespace {

struct CommonColor {
    int buttonId;
    UINT nameId; // "Cyan", "Magenta", "Yellow", "Black"
};

// Names are compared as the loaded strings, so a typed name equal to one of them also disables its
// button.
constexpr CommonColor kCommonColors[] = {
    {IDC_ADD_CYAN, 187},
    {IDC_ADD_MAGENTA, 188},
    {IDC_ADD_YELLOW, 189},
    {IDC_ADD_BLACK, 190},
};

} // namespace

CHiFiSettingDlg::CHiFiSettingDlg(CWnd* parent, std::vector<std::string>* names)
    : CDialog(IDD_HIFI_SETTING, parent), m_pNames(names) {}

BOOL CHiFiSettingDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(IDC_HIFI_COLORS, this);
    m_list.InsertColumn(0, LoadScreenString(IDS_COLORS_COLUMN), LVCFMT_LEFT, 100);
    // Names arrive in the caller's order and are not checked for duplicates here.
    for (const std::string& name : *m_pNames)
        m_list.InsertItem(m_list.GetItemCount(), name.c_str());
    // The buttons are set from the starting list, and Delete starts disabled because no row is
    // selected yet.
    UpdateCommonButtons();
    UpdateDeleteButton();
    return TRUE;
}

bool CHiFiSettingDlg::IsListed(const CString& name) const {
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (m_list.GetItemText(row, 0) == name)
            return true;
    return false;
}

void CHiFiSettingDlg::AddName(const CString& name) {
    // No duplicate check is done here: the colour buttons are disabled while their name is listed,
    // and OnAddCustom checks typed names first.
    m_list.InsertItem(m_list.GetItemCount(), name);
    UpdateCommonButtons();
}

void CHiFiSettingDlg::UpdateCommonButtons() {
    for (const CommonColor& color : kCommonColors)
        if (CWnd* button = GetDlgItem(color.buttonId))
            button->EnableWindow(!IsListed(LoadScreenString(color.nameId)));
}

void CHiFiSettingDlg::UpdateDeleteButton() {
    if (CWnd* button = GetDlgItem(IDC_DELETE_COLOR))
        button->EnableWindow(m_list.GetSelectedCount() > 0);
}

BOOL CHiFiSettingDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        const int id = LOWORD(wParam);
        for (const CommonColor& color : kCommonColors) {
            if (id == color.buttonId) {
                AddName(LoadScreenString(color.nameId));
                return TRUE;
            }
        }
        if (id == IDC_ADD_CUSTOM) {
            OnAddCustom();
            return TRUE;
        }
        if (id == IDC_DELETE_COLOR) {
            OnDelete();
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CHiFiSettingDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Selection changes arrive as item changes, so the Delete button follows the selection.
    if (header->idFrom == IDC_HIFI_COLORS && header->code == LVN_ITEMCHANGED) {
        UpdateDeleteButton();
        *result = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void CHiFiSettingDlg::OnAddCustom() {
    CString name;
    if (CWnd* edit = GetDlgItem(IDC_CUSTOM_COLOR))
        edit->GetWindowText(name);
    UINT refusal = 0;
    // The empty check comes first, so an empty field never reaches the list search.
    if (name.IsEmpty())
        refusal = IDS_NAME_EMPTY;
    else if (IsListed(name))
        refusal = IDS_NAME_LISTED;
    if (refusal != 0) {
        ShowEnglishMessageBox(this, LoadScreenString(refusal), nullptr, MB_OK);
        return;
    }
    AddName(name);
    // The edit is emptied only after a name was accepted; a refused name stays for correction.
    SetDlgItemTextA(m_hWnd, IDC_CUSTOM_COLOR, "");
}

void CHiFiSettingDlg::OnDelete() {
    // From the last row up, so that the rows still to go keep their indices.
    for (int row = m_list.GetItemCount() - 1; row >= 0; --row)
        if (m_list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
            m_list.DeleteItem(row);
    // Deleting a process colour's row enables its button again.
    UpdateCommonButtons();
    UpdateDeleteButton();
}

void CHiFiSettingDlg::OnOK() {
    // The caller's vector is rebuilt in the list's row order, so names deleted here also leave it.
    m_pNames->clear();
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        m_pNames->push_back(static_cast<LPCSTR>(m_list.GetItemText(row, 0)));
    EndDialog(IDOK);
}
