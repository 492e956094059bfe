/*
 * Edits the geometry part of a TrapParamSet. The widths go through the page base's rule tables:
 * float rules with ranges and error strings, and no int rules. The unit combo and the end and
 * joint radio groups are held in int copies. Each copy is written into the set as soon as its
 * control changes, followed by NotifyChanged, and again on a saving UpdatePage. A copy outside its
 * range never reaches the set.
 */
#include "CTrapGeometryDlg.h"

#include "ParamSetRanges.h"
#include "TrapSettingsIds.h"

namespace {

using namespace ParamSetRange;

// An empty rule list, so ExchangeEdits and CheckEdit handle only the two float widths.
const std::initializer_list<IntEditRule<Geometry>> kIntEdits = {};

const std::initializer_list<FloatEditRule<Geometry>> kFloatEdits = {
    {IDC_NORMAL_WIDTH, &Geometry::fNormalTrapWidth, NormalTrapWidth.minimum,
     NormalTrapWidth.maximum, IDS_BAD_NORMAL_WIDTH},
    {IDC_BLACK_WIDTH, &Geometry::fBlackTrapWidth, BlackTrapWidth.minimum, BlackTrapWidth.maximum,
     IDS_BAD_BLACK_WIDTH},
};

// The valid indices run from 0 to the range maximum; for example, a maximum of 2 gives a count of
// 3.
constexpr int kUnitCount = WidthUnit.maximum + 1;
constexpr int kEndStyleCount = EndStyle.maximum + 1;
constexpr int kJointStyleCount = JointStyle.maximum + 1;

// A choice the set can hold: a text typed into the unit combo selects no entry.
bool IsChoice(int index, int count) {
    return index >= 0 && index < count;
}

} // namespace

CTrapGeometryDlg::CTrapGeometryDlg(CWnd* parent, TrapParamSet* set, CTrapSettingsDlg* owner)
    : CTrapSettingsPage(IDD_TRAP_GEOMETRY, parent, 0.0004) {
    Bind(set, owner);
}

void CTrapGeometryDlg::Bind(TrapParamSet* set, CTrapSettingsDlg* owner) {
    m_pSet = set;
    // set must not be null, since its geometry is taken here.
    m_pGeometry = &set->geometry;
    m_pOwner = owner;
    m_nUnit = m_pGeometry->nTrapWidthUnit;
    m_nEndStyle = m_pGeometry->nTrapEndStyle;
    m_nJointStyle = m_pGeometry->nTrapJointStyle;
}

bool CTrapGeometryDlg::UpdatePage(bool save) {
    if (!CTrapSettingsPage::UpdatePage(save))
        return false;
    // The choices are read from controls, so they are copied only while the page has a window.
    if (save && GetSafeHwnd() != nullptr)
        CopyChoicesToSet();
    return true;
}

void CTrapGeometryDlg::CopyChoicesToSet() {
    if (IsChoice(m_nUnit, kUnitCount))
        m_pGeometry->nTrapWidthUnit = static_cast<uint8_t>(m_nUnit);
    if (IsChoice(m_nEndStyle, kEndStyleCount))
        m_pGeometry->nTrapEndStyle = static_cast<uint8_t>(m_nEndStyle);
    if (IsChoice(m_nJointStyle, kJointStyleCount))
        m_pGeometry->nTrapJointStyle = static_cast<uint8_t>(m_nJointStyle);
}

void CTrapGeometryDlg::EnableControls(bool enable) {
    EnableItems({IDC_NORMAL_WIDTH, IDC_BLACK_WIDTH, IDC_WIDTH_UNIT, IDC_END_MITER, IDC_END_OVERLAP,
                 IDC_JOINT_BEVEL, IDC_JOINT_MITER, IDC_JOINT_ROUND},
                enable);
}

BOOL CTrapGeometryDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SendDlgItemMessageA(m_hWnd, IDC_WIDTH_UNIT, CB_SETCURSEL, m_pGeometry->nTrapWidthUnit, 0);
    UpdateData(FALSE);
    return TRUE;
}

void CTrapGeometryDlg::DoDataExchange(CDataExchange* exchange) {
    ExchangeEdits(exchange, *m_pGeometry, kIntEdits, kFloatEdits);
    DDX_CBIndex(exchange, IDC_WIDTH_UNIT, m_nUnit);
    // DDX_Radio gives the checked button's place in the group, counting from IDC_END_MITER.
    DDX_Radio(exchange, IDC_END_MITER, m_nEndStyle);
    DDX_Radio(exchange, IDC_JOINT_BEVEL, m_nJointStyle);
}

BOOL CTrapGeometryDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    switch (HIWORD(wParam)) {
    case EN_KILLFOCUS:
        // CheckEdit answers true when it handled the edit; otherwise the base class gets the
        // command.
        if (CheckEdit(id, *m_pGeometry, kIntEdits, kFloatEdits))
            return TRUE;
        break;
    case CBN_SELCHANGE:
        if (id == IDC_WIDTH_UNIT) {
            OnUnitChanged();
            return TRUE;
        }
        break;
    case BN_CLICKED:
        if (id >= IDC_END_MITER && id <= IDC_END_OVERLAP) {
            // The button's offset from the group's first id is its index in that group.
            OnStyleClicked(id - IDC_END_MITER, m_nEndStyle, m_pGeometry->nTrapEndStyle);
            return TRUE;
        }
        if (id >= IDC_JOINT_BEVEL && id <= IDC_JOINT_MITER) {
            OnStyleClicked(id - IDC_JOINT_BEVEL, m_nJointStyle, m_pGeometry->nTrapJointStyle);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return CTrapSettingsPage::OnCommand(wParam, lParam);
}

void CTrapGeometryDlg::OnUnitChanged() {
    UpdateData(TRUE);
    // Text typed into the combo gives -1, which leaves the set's unit unchanged.
    if (!IsChoice(m_nUnit, kUnitCount))
        return;
    m_pGeometry->nTrapWidthUnit = static_cast<uint8_t>(m_nUnit);
    NotifyChanged();
}

void CTrapGeometryDlg::OnStyleClicked(int index, int& copy, uint8_t& field) {
    // The button already chosen changes nothing.
    if (index == copy)
        return;
    // Reads the whole page, which refreshes copy with the newly checked button before it is stored
    // in the field.
    UpdateData(TRUE);
    field = static_cast<uint8_t>(copy);
    NotifyChanged();
}
