#include "CSmallObjProDlg.h"

#include "TrapSettingsIds.h"

namespace {

const std::initializer_list<IntEditRule<SmallObjProct>> kIntEdits = {};

const std::initializer_list<FloatEditRule<SmallObjProct>> kFloatEdits = {
    {IDC_ST_SIZE_LIMIT, &SmallObjProct::fSTSizeLimit, 0.0f, 100.0f, IDS_BAD_ST_SIZE_LIMIT},
    {IDC_ST_WIDTH_SCALING, &SmallObjProct::fSTWidthScaling, 0.0f, 100.0f, IDS_BAD_ST_WIDTH_SCALING},
    {IDC_TL_SIZE_LIMIT, &SmallObjProct::fTLSizeLimit, 0.0f, 100.0f, IDS_BAD_TL_SIZE_LIMIT},
    {IDC_TL_WIDTH_SCALING, &SmallObjProct::fTLWidthScaling, 0.0f, 100.0f, IDS_BAD_TL_WIDTH_SCALING},
};

} // namespace

// Sizes and scalings count as changed only when they move by more than 0.04.
CSmallObjProDlg::CSmallObjProDlg(CWnd* parent, TrapParamSet* set, CTrapSettingsDlg* owner)
    : CTrapSettingsPage(IDD_SMALL_OBJECTS, parent, 0.04) {
    Bind(set, owner);
}

void CSmallObjProDlg::Bind(TrapParamSet* set, CTrapSettingsDlg* owner) {
    m_pSet = set;
    m_pSmallObjects = &set->smallObjects;
    m_pOwner = owner;
}

void CSmallObjProDlg::EnableControls(bool enable) {
    EnableItems({IDC_ST_SIZE_LIMIT, IDC_ST_WIDTH_SCALING, IDC_TL_SIZE_LIMIT, IDC_TL_WIDTH_SCALING},
                enable);
}

BOOL CSmallObjProDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    UpdateData(FALSE);
    return TRUE;
}

void CSmallObjProDlg::DoDataExchange(CDataExchange* exchange) {
    ExchangeEdits(exchange, *m_pSmallObjects, kIntEdits, kFloatEdits);
}

BOOL CSmallObjProDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == EN_KILLFOCUS &&
        CheckEdit(LOWORD(wParam), *m_pSmallObjects, kIntEdits, kFloatEdits))
        return TRUE;
    return CTrapSettingsPage::OnCommand(wParam, lParam);
}
