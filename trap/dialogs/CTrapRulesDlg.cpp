/*
 * Edits the trap rules of one parameter set. Bind points the page at the set's rules record and
 * copies the combo indexes and check flags into page fields; the numeric edits exchange straight
 * with the record through the rule tables. An edit is range-checked when it loses the focus. A
 * combo or check-box change is read with UpdateData(TRUE), written into the record, and reported
 * to the owner dialog, which marks the set as changed. "Fine Bitmap" is enabled only while "1-Bit
 * Image" is checked.
 */
#include "CTrapRulesDlg.h"

#include "ParamSetRanges.h"
#include "TrapSettingsIds.h"

namespace {

using namespace ParamSetRange;

// ExchangeEdits and CheckEdit both walk this table, so each edit listed here is exchanged with its
// field and range-checked on losing the focus.
const std::initializer_list<IntEditRule<TrapRules>> kIntEdits = {
    {IDC_STEP_LIMIT, &TrapRules::nStepLimit, StepLimit.minimum, StepLimit.maximum,
     IDS_BAD_STEP_LIMIT},
    {IDC_BLACK_COLOR_LIMIT, &TrapRules::nBlackColorLimit, BlackColorLimit.minimum,
     BlackColorLimit.maximum, IDS_BAD_BLACK_COLOR_LIMIT},
    {IDC_SLIDING_TRAP_LIMIT, &TrapRules::nSlidingTrapLimit, SlidingTrapLimit.minimum,
     SlidingTrapLimit.maximum, IDS_BAD_SLIDING_TRAP_LIMIT},
    {IDC_COLOR_SCALING, &TrapRules::nColorScaling, ColorScaling.minimum, ColorScaling.maximum,
     IDS_BAD_COLOR_SCALING},
};

// Both density edits share one range and differ only in their field and message.
const std::initializer_list<FloatEditRule<TrapRules>> kFloatEdits = {
    {IDC_COM_DENSITY_LIMIT, &TrapRules::fComDensityLimit, DensityLimit.minimum,
     DensityLimit.maximum, IDS_BAD_COM_DENSITY_LIMIT},
    {IDC_BLACK_DENSITY_LIMIT, &TrapRules::fBlackDensityLimit, DensityLimit.minimum,
     DensityLimit.maximum, IDS_BAD_BLACK_DENSITY_LIMIT},
};

} // namespace

CTrapRulesDlg::CTrapRulesDlg(CWnd* parent, TrapParamSet* set, CTrapSettingsDlg* owner)
    : CTrapSettingsPage(IDD_TRAP_RULES, parent, 0.0004) {
    Bind(set, owner);
}

void CTrapRulesDlg::Bind(TrapParamSet* set, CTrapSettingsDlg* owner) {
    m_pSet = set;
    m_pRules = &set->rules;
    m_pOwner = owner;
    // Only the combo and check-box values need page copies; the numeric edits read and write the
    // rules record directly.
    m_nPlacement = m_pRules->nITPlacementType;
    m_nQuality = m_pRules->nImageQuality;
    m_bImageToObject = m_pRules->bTrapImageToObject;
    m_bImageToImage = m_pRules->bTrapImageToImage;
    m_bOneBitImage = m_pRules->bTrap1BitImage;
    m_bFineBitmap = m_pRules->bFineBitmapTrapping;
    m_bImageInternal = m_pRules->bImageInternTrapping;
}

void CTrapRulesDlg::EnableControls(bool enable) {
    EnableItems({IDC_STEP_LIMIT, IDC_COM_DENSITY_LIMIT, IDC_BLACK_COLOR_LIMIT,
                 IDC_BLACK_DENSITY_LIMIT, IDC_SLIDING_TRAP_LIMIT, IDC_COLOR_SCALING, IDC_PLACEMENT,
                 IDC_IMAGE_QUALITY, IDC_IMAGE_TO_OBJECT, IDC_ONE_BIT_IMAGE, IDC_IMAGE_TO_IMAGE,
                 IDC_IMAGE_INTERNAL},
                enable);
    // Fine Bitmap follows the page's enable state, but only while the page's one-bit flag is set.
    EnableItems({IDC_FINE_BITMAP}, enable && m_bOneBitImage != 0);
}

// "Fine Bitmap" only means something with one-bit images trapped, so it is offered only then;
// it always shows the set's own flag, which a loaded file may hold set without one-bit images.
// Only the operator's clearing of "1-Bit Image" clears it in the set (and so on screen).
void CTrapRulesDlg::SyncFineBitmapEnable() {
    if (GetSafeHwnd() != nullptr)
        EnableItems({IDC_FINE_BITMAP}, m_bOneBitImage != 0);
}

BOOL CTrapRulesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SendDlgItemMessageA(m_hWnd, IDC_PLACEMENT, CB_SETCURSEL, m_pRules->nITPlacementType, 0);
    SendDlgItemMessageA(m_hWnd, IDC_IMAGE_QUALITY, CB_SETCURSEL, m_pRules->nImageQuality, 0);
    SyncFineBitmapEnable();
    UpdateData(FALSE);
    return TRUE;
}

void CTrapRulesDlg::DoDataExchange(CDataExchange* exchange) {
    ExchangeEdits(exchange, *m_pRules, kIntEdits, kFloatEdits);
    DDX_CBIndex(exchange, IDC_PLACEMENT, m_nPlacement);
    DDX_CBIndex(exchange, IDC_IMAGE_QUALITY, m_nQuality);
    DDX_Check(exchange, IDC_IMAGE_TO_OBJECT, m_bImageToObject);
    DDX_Check(exchange, IDC_IMAGE_TO_IMAGE, m_bImageToImage);
    DDX_Check(exchange, IDC_ONE_BIT_IMAGE, m_bOneBitImage);
    DDX_Check(exchange, IDC_FINE_BITMAP, m_bFineBitmap);
    DDX_Check(exchange, IDC_IMAGE_INTERNAL, m_bImageInternal);
}

BOOL CTrapRulesDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    switch (HIWORD(wParam)) {
    case EN_KILLFOCUS:
        // CheckEdit returns false for an edit in neither table, so that edit's notification goes
        // on to the base class.
        if (CheckEdit(id, *m_pRules, kIntEdits, kFloatEdits))
            return TRUE;
        break;
    case CBN_SELCHANGE:
        if (id == IDC_PLACEMENT || id == IDC_IMAGE_QUALITY) {
            OnComboChanged(id);
            return TRUE;
        }
        break;
    case BN_CLICKED:
        if (id == IDC_ONE_BIT_IMAGE) {
            OnOneBitImageClicked();
            return TRUE;
        }
        if (id == IDC_IMAGE_TO_OBJECT || id == IDC_IMAGE_TO_IMAGE || id == IDC_FINE_BITMAP ||
            id == IDC_IMAGE_INTERNAL) {
            OnFlagClicked(id);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return CTrapSettingsPage::OnCommand(wParam, lParam);
}

void CTrapRulesDlg::OnComboChanged(int id) {
    UpdateData(TRUE);
    // UpdateData(TRUE) here reads every control, including the edits, not just the combo that
    // changed.
    const int index = id == IDC_PLACEMENT ? m_nPlacement : m_nQuality;
    // A text typed into the combo selects no entry: the set keeps its choice.
    if (index < 0)
        return;
    (id == IDC_PLACEMENT ? m_pRules->nITPlacementType : m_pRules->nImageQuality) =
        static_cast<uint8_t>(index);
    NotifyChanged();
}

void CTrapRulesDlg::OnFlagClicked(int id) {
    UpdateData(TRUE);
    switch (id) {
    case IDC_IMAGE_TO_OBJECT:
        m_pRules->bTrapImageToObject = static_cast<int16_t>(m_bImageToObject);
        break;
    case IDC_IMAGE_TO_IMAGE:
        m_pRules->bTrapImageToImage = static_cast<int16_t>(m_bImageToImage);
        break;
    case IDC_FINE_BITMAP:
        m_pRules->bFineBitmapTrapping = static_cast<int16_t>(m_bFineBitmap);
        break;
    // IDC_IMAGE_INTERNAL is the only other id that OnCommand routes here.
    default:
        m_pRules->bImageInternTrapping = static_cast<int16_t>(m_bImageInternal);
        break;
    }
    NotifyChanged();
}

void CTrapRulesDlg::OnOneBitImageClicked() {
    UpdateData(TRUE);
    m_pRules->bTrap1BitImage = static_cast<int16_t>(m_bOneBitImage);
    // Clearing "1-Bit Image" also clears Fine Bitmap in both the page and the set, and redraws the
    // page. Setting it leaves Fine Bitmap as it was.
    if (!m_bOneBitImage) {
        m_bFineBitmap = 0;
        m_pRules->bFineBitmapTrapping = 0;
        UpdateData(FALSE);
    }
    NotifyChanged();
    // This runs after the flags are stored, so the box's enable state matches the set the owner
    // has just been told about.
    EnableItems({IDC_FINE_BITMAP}, m_bOneBitImage != 0);
}
