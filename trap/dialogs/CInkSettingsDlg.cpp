/*
 * Runs the modal ink settings editor. On opening it fills the ink list and the ink-set combo,
 * disables the editors, and records the chosen set and every row's text so OK can tell whether
 * anything changed. Selecting a row copies its density and type into the editors. Editing the
 * density or type writes back into that row only and switches the combo to the Custom entry. The
 * density commits on Enter or on focus loss, the type on a combo selection, and the up and down
 * buttons move spot rows; OnOK then writes the list into the ink sets.
 */
#include "CInkSettingsDlg.h"

#include "ComboTextExchange.h"
#include "InkAndPreferencesIds.h"
#include "InkDensityText.h"
#include "InkTypeDisplayNames.h"
#include "ShowTrapError.h"
#include "TrapStrings.h"

#include <cmath>
#include <cstdlib>

namespace {

// A density that moves less than this is no change.
constexpr float kDensityStep = 0.0004f;

} // namespace

// current is dereferenced here for its name, so it must not be null; ShowInkSettingsDlg checks
// both sets before building the dialog.
CInkSettingsDlg::CInkSettingsDlg(CWnd* parent, HostDocument document, InkSet* current,
                                 InkSet* custom)
    : CDialog(IDD_INK_SETTINGS, parent), m_pInkSet(current), m_pCustomInkSet(custom),
      m_strInkSetName(current->GetName()), m_document(document),
      m_strCustom(LoadTrapString(IDS_PARAMSET_CUSTOM)) {}

BOOL CInkSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_btnUp.LoadBitmaps("UP", "UPD", "UPD", "UPX");
    m_btnDown.LoadBitmaps("DOWN", "DOWND", "DOWND", "DOWNX");
    FillInkList();
    ResetInkSetCombo();
    // The editors stay disabled until a row is selected, because until then none of them has a row
    // to write to.
    EnableEditors(false, false, false, false);
    m_tooltip.Create(this);
    m_tooltip.Activate(TRUE);
    m_tooltip.AddTool(&m_listInks, " ");
    UpdateData(FALSE);
    // The snapshots are taken after the list and combo are filled and shown, so OK compares
    // against what the operator first saw; moving a spot ink down and back up counts as no change.
    m_strInkSetNameAtOpening = m_strInkSetName;
    m_rowsAtOpening = RowTexts();
    return TRUE;
}

void CInkSettingsDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_INK_SET, m_comboInkSet);
    DDX_Control(exchange, IDC_INK_LIST, m_listInks);
    DDX_Control(exchange, IDC_INK_DENSITY, m_editDensity);
    DDX_Control(exchange, IDC_INK_TYPE, m_comboType);
    DDX_Control(exchange, IDC_SELECTED_INK, m_groupSelected);
    DDX_Control(exchange, IDC_INK_UP, m_btnUp);
    DDX_Control(exchange, IDC_INK_DOWN, m_btnDown);
    ExchangeComboText(exchange, IDC_INK_SET, m_strInkSetName);
    DDX_Text(exchange, IDC_INK_DENSITY, m_fDensity);
    DDX_CBIndex(exchange, IDC_INK_TYPE, m_nType);
}

BOOL CInkSettingsDlg::PreTranslateMessage(MSG* msg) {
    // Escape is swallowed, so the key never cancels the dialog.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
        return TRUE;
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        // Enter commits a typed density only while the density edit has focus. It is swallowed
        // either way, so it never presses the default button.
        if (::GetFocus() == m_editDensity.m_hWnd)
            ApplyDensity();
        return TRUE;
    }
    // Messages go to the tooltip only once its window exists, and the tip text is then retargeted
    // to the cell under the cursor.
    if (m_tooltip.GetSafeHwnd() != nullptr) {
        m_tooltip.RelayEvent(msg);
        UpdateTip();
    }
    return CDialog::PreTranslateMessage(msg);
}

void CInkSettingsDlg::UpdateTip() {
    POINT point{};
    ::GetCursorPos(&point);
    if (::WindowFromPoint(point) != m_listInks.m_hWnd)
        return;
    m_listInks.ScreenToClient(&point);
    LVHITTESTINFO hit{};
    hit.pt = point;
    const int row = m_listInks.SubItemHitTest(&hit);
    // Only the colour-name column shows a tip; elsewhere the tip text is set empty. A hit test
    // that finds no row answers -1.
    const bool overName = row >= 0 && hit.iSubItem == 0;
    m_tooltip.UpdateTipText(overName ? m_listInks.GetItemText(row, 0) : CString(), &m_listInks);
}

BOOL CInkSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_INK_SET && code == CBN_SELCHANGE)
        OnInkSetChange();
    else if (id == IDC_INK_TYPE && code == CBN_SELCHANGE)
        OnTypeChange();
    else if (id == IDC_INK_DENSITY && code == EN_SETFOCUS)
        m_nEditRow = FirstSelectedRow();
    else if (id == IDC_INK_DENSITY && code == EN_KILLFOCUS)
        ApplyDensity();
    else if ((id == IDC_INK_UP || id == IDC_INK_DOWN) && code == BN_CLICKED)
        MoveSelectedInk(id == IDC_INK_UP ? -1 : 1);
    else
        return CDialog::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CInkSettingsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom != static_cast<UINT_PTR>(IDC_INK_LIST))
        return CDialog::OnNotify(wParam, lParam, result);
    if (header->code == static_cast<UINT>(LVN_ITEMCHANGED)) {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // Only a row turning selected counts. A row losing its selection, or a change of other
        // state bits, is ignored, so each selection fills the editors once.
        const bool selected =
            (change->uNewState & LVIS_SELECTED) != 0 && (change->uOldState & LVIS_SELECTED) == 0;
        if ((change->uChanged & LVIF_STATE) && selected)
            OnInkSelected(change->iItem);
    } else if (header->code == static_cast<UINT>(NM_CLICK)) {
        // A click that hits no item leaves no row to edit, so every editor is disabled.
        if (reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem < 0)
            EnableEditors(false, false, false, false);
    }
    *result = 0;
    return TRUE;
}

void CInkSettingsDlg::OnPaint() {
    {
        CPaintDC dc(this);
        CFont font;
        // An escapement and orientation of 900, in tenths of a degree, turn the label 90 degrees,
        // so it is drawn vertically and reads from bottom to top.
        font.CreateFont(12, 0, 900, 900, FW_NORMAL, 0, 0, 0, 0, 0, 0, PROOF_QUALITY, 0, "SimSun");
        CFont* old = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(14, 235, LoadTrapString(IDS_PRINT_ORDER));
        dc.SelectObject(old);
    }
    CDialog::OnPaint();
}

int CInkSettingsDlg::FirstSelectedRow() const {
    POSITION position = m_listInks.GetFirstSelectedItemPosition();
    return position == nullptr ? -1 : m_listInks.GetNextSelectedItem(position);
}

bool CInkSettingsDlg::IsSpotRow(int row) const {
    // Out-of-range rows answer false, which lets callers ask about row - 1 and row + 1 at either
    // end of the list.
    return row >= 0 && row < m_listInks.GetItemCount() &&
           IsSpotInkName(m_listInks.GetItemText(row, 0));
}

void CInkSettingsDlg::EnableEditors(bool density, bool type, bool up, bool down) {
    m_editDensity.EnableWindow(density);
    m_comboType.EnableWindow(type);
    m_btnUp.EnableWindow(up);
    m_btnDown.EnableWindow(down);
}

void CInkSettingsDlg::ShowInkInEditors(int row) {
    m_groupSelected.SetWindowText(m_listInks.GetItemText(row, 0));
    m_fDensity = static_cast<float>(std::atof(m_listInks.GetItemText(row, 1)));
    m_nType = InkTypeFromDisplayName(m_listInks.GetItemText(row, 2));
}

void CInkSettingsDlg::OnInkSelected(int row) {
    m_listInks.SetFocus();
    ShowInkInEditors(row);
    // A process ink keeps its type and place; a spot ink moves only among the spot inks.
    const bool spot = IsSpotRow(row);
    // Example: with rows 0 to 3 process and rows 4 and 5 spot, selecting row 4 enables density,
    // type and Down. Selecting row 5 enables density, type and Up. Selecting row 2 enables density
    // only.
    EnableEditors(true, spot, spot && IsSpotRow(row - 1), spot && IsSpotRow(row + 1));
    UpdateData(FALSE);
}

void CInkSettingsDlg::ApplyDensity() {
    const float before = m_fDensity;
    // A text that does not read as a number fails the exchange, and in that case no range error is
    // shown here.
    const bool read = UpdateData(TRUE) != FALSE;
    const bool inRange =
        read && m_fDensity >= InkDensityRange.minimum && m_fDensity <= InkDensityRange.maximum;
    if (read && !inRange)
        ShowTrapError(m_hWnd, IDS_BAD_INK_DENSITY);
    // Both a failed read and an out-of-range value restore the previous density, put it back in
    // the edit, and select its text for retyping.
    if (!inRange) {
        m_fDensity = before;
        UpdateData(FALSE);
        m_editDensity.SetFocus();
        m_editDensity.SetSel(0, -1);
        return;
    }
    // A move of at most kDensityStep, for example from 0.500 to 0.5003, leaves the list and the
    // chosen set alone, and so does having no row to write to.
    if (std::fabs(m_fDensity - before) <= kDensityStep || m_nEditRow < 0)
        return;
    // The row shows the density rounded to three decimals, and any real edit makes the chosen set
    // Custom.
    m_listInks.SetItemText(m_nEditRow, 1, DensityText(m_fDensity));
    SelectCustomInkSet();
    UpdateData(FALSE);
}

void CInkSettingsDlg::OnTypeChange() {
    const int row = FirstSelectedRow();
    if (row < 0)
        return;
    UpdateData(TRUE);
    // The type combo's index is taken as the ink type, and its display name goes into the type
    // column.
    m_listInks.SetItemText(row, 2, InkTypeDisplayName(m_nType));
    SelectCustomInkSet();
    UpdateData(FALSE);
}

void CInkSettingsDlg::SelectCustomInkSet() {
    // When Custom is already chosen there is nothing to do, so the combo is not touched.
    if (m_strInkSetName == m_strCustom)
        return;
    m_strInkSetName = m_strCustom;
    ChooseComboEntry(m_comboInkSet, m_strCustom);
}
