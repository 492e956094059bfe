/*
 * Binds the small object protection page's four edits to the set's small-object sizes and scalings
 * through shared edit rules. Each rule names its control, the member it fills, the allowed range
 * and the error text. DoDataExchange moves all of the fields, and a focus loss checks the one edit
 * that was left. Bind must run before any exchange, as the constructor ensures.
 */
#include "CSmallObjProDlg.h"

#include "ParamSetRanges.h"
#include "TrapSettingsIds.h"

namespace {

constexpr float kMin = ParamSetRange::SmallObjects.minimum;
constexpr float kMax = ParamSetRange::SmallObjects.maximum;

// There are no integer fields on this page, so only the float rules apply.
const std::initializer_list<IntEditRule<SmallObjProct>> kIntEdits = {};

// All four fields share the SmallObjects range.
const std::initializer_list<FloatEditRule<SmallObjProct>> kFloatEdits = {
    {IDC_ST_SIZE_LIMIT, &SmallObjProct::fSTSizeLimit, kMin, kMax, IDS_BAD_ST_SIZE_LIMIT},
    {IDC_ST_WIDTH_SCALING, &SmallObjProct::fSTWidthScaling, kMin, kMax, IDS_BAD_ST_WIDTH_SCALING},
    {IDC_TL_SIZE_LIMIT, &SmallObjProct::fTLSizeLimit, kMin, kMax, IDS_BAD_TL_SIZE_LIMIT},
    {IDC_TL_WIDTH_SCALING, &SmallObjProct::fTLWidthScaling, kMin, kMax, IDS_BAD_TL_WIDTH_SCALING},
};

} // namespace

// Sizes and scalings count as changed only when they move by more than 0.04.
CSmallObjProDlg::CSmallObjProDlg(CWnd* parent, TrapParamSet* set, CTrapSettingsDlg* owner)
    : CTrapSettingsPage(IDD_SMALL_OBJECTS, parent, 0.04) {
    Bind(set, owner);
}

void CSmallObjProDlg::Bind(TrapParamSet* set, CTrapSettingsDlg* owner) {
    m_pSet = set;
    // set must not be null, because its small-object block is kept here and used by every
    // exchange.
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
    // When CheckEdit claims the edit that lost focus, the message ends here; otherwise the base
    // page handles it.
    if (HIWORD(wParam) == EN_KILLFOCUS &&
        CheckEdit(LOWORD(wParam), *m_pSmallObjects, kIntEdits, kFloatEdits))
        return TRUE;
    return CTrapSettingsPage::OnCommand(wParam, lParam);
}
