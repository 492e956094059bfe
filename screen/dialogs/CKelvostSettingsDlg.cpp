/*
 * Runs the modeless screen settings window. The constructor copies the object paths and binds a
 * ScreenRowList to the list and its in-cell combo box. OnInitDialog builds the rows and fills the
 * four curve boxes, and it selects the target's stored curves when the target came in with rows.
 * Apply and Ok both go through WriteTarget, which validates the rows before anything in the target
 * changes. Ok and a confirmed Cancel then clear g_bModelessSettingsOpen and let the owner update
 * its buttons. OpenModelessSettingsDlg and DestroyModelessSettingsDlg keep g_pModelessSettingsDlg
 * and the flag in step, and each opening replaces the earlier window.
 */
#include "CKelvostSettingsDlg.h"

#include "EnglishMessageBox.h"
#include "KelvostSettingsIds.h"
#include "ScreenDocData.h"
#include "ScreenStrings.h"
#include "SettingsDlgOwner.h"

CKelvostSettingsDlg* g_pModelessSettingsDlg = nullptr;
uint16_t g_bModelessSettingsOpen = 0;

namespace {

// One width per list column, handed to ScreenRowList::InitColumns; the first column gets width 0
// and so takes no space.
constexpr int kSettingsWidths[kScreenColumns] = {0, 95, 130, 75, 80, 75, 120, 110, 105};
// In the order of m_curves and of the stored curve strings read in InitSettingsDialog and written
// in WriteTarget: calibration, tone, intended press, actual press.
constexpr int kCurveIds[4] = {IDC_CALIBRATION_CURVE, IDC_TONE_CURVE, IDC_INTENDED_PRESS_CURVE,
                              IDC_ACTUAL_PRESS_CURVE};

std::string WindowText(const CWnd& window) {
    CString text;
    window.GetWindowText(text);
    return static_cast<const char*>(text);
}

} // namespace

// bHadRows is fixed here: the target counts as having rows only when it is non-null and holds
// separations, and later changes to the target do not update it.
CKelvostSettingsDlg::CKelvostSettingsDlg(CWnd* parent, HostDocView view,
                                         const std::vector<ObjectPath>* source,
                                         ObjectGroupEntry* target, SettingsDlgOwner* owner)
    : CDialog(IDD_KELVOST_SETTINGS, parent), m_rows(*this, m_list, m_cellCombo), hDocView(view),
      pTargetEntry(target), pOwner(owner),
      bHadRows(target != nullptr && !target->vecSeparations.empty() ? 1 : 0) {
    SetObjectPaths(source);
    // Dot-type choices made in the list's cells arrive as this message and are handed to the row
    // list.
    OnMessage(WM_CELL_DOT_TYPE_CHOSEN, [this](WPARAM wParam, LPARAM lParam) {
        return m_rows.OnShapeChanged(wParam, lParam);
    });
}

// A null or empty list leaves the paths already held, so the window keeps its last objects.
void CKelvostSettingsDlg::SetObjectPaths(const std::vector<ObjectPath>* paths) {
    if (paths != nullptr && !paths->empty())
        vecObjectPaths = *paths;
}

int CKelvostSettingsDlg::ColorMode() const {
    const ScreenDocData* data = FindScreenDocData(hDocView);
    return data ? data->nColorMode : -1;
}

void CKelvostSettingsDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_SCREEN_LIST, m_list);
    DDX_Control(exchange, IDC_PERMIT_SET_SCREEN, m_permitCheck);
    for (int i = 0; i < 4; ++i)
        DDX_Control(exchange, kCurveIds[i], m_curves[i]);
    DDX_Control(exchange, IDC_COLOR_MODE_NAME, m_colorModeName);
    DDX_Control(exchange, IDC_SPOT_USE_DEFAULT, m_spotUseDefault);
}

BOOL CKelvostSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The in-cell combo box, which m_rows was bound to in the constructor, is created as a child
    // of the list before any row is built.
    m_cellCombo.CreateInList(&m_list,
                             WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST,
                             IDC_CELL_COMBO);
    InitSettingsList();
    InitSettingsDialog();
    const char* mode = ColorModeName(ColorMode());
    // An empty mode name, as for a document without screen data, leaves the label as the template
    // has it.
    if (*mode != '\0')
        m_colorModeName.SetWindowText(mode);
    // bHadRows is set only for a non-null target, and this dereference relies on that.
    if (bHadRows)
        m_spotUseDefault.SetCheck(pTargetEntry->bIsSpotUseDefault ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CKelvostSettingsDlg::InitSettingsList() {
    m_list.DeleteAllItems();
    m_rows.InitColumns(kSettingsWidths);
    BuildRows();
}

void CKelvostSettingsDlg::InitSettingsDialog() {
    // The curve boxes are filled from the document on every opening; the stored choice is applied
    // only for a target that came in with rows, and otherwise each box keeps what InitCurves
    // selected.
    m_rows.InitCurves(hDocView, &m_curves[0], &m_curves[1], &m_curves[2], &m_curves[3]);
    if (!bHadRows)
        return;
    const std::string* stored[4] = {&pTargetEntry->strCalibrationCurve, &pTargetEntry->strToneCurve,
                                    &pTargetEntry->strIntendedPressCurve,
                                    &pTargetEntry->strActualPressCurve};
    // Of equal texts the last one is chosen.
    for (int i = 0; i < 4; ++i)
        ScreenRowList::SelectCurve(m_curves[i], *stored[i], true);
}

BOOL CKelvostSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_SETTINGS_RESET:
            OnReset();
            return TRUE;
        case IDC_SETTINGS_APPLY:
            OnApply();
            return TRUE;
        case IDC_SPOT_USE_DEFAULT:
            OnUseDefaultParams();
            return TRUE;
        case IDC_PERMIT_SET_SCREEN:
            // Clicks on this check box are consumed here and never reach CDialog::OnCommand.
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CKelvostSettingsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Only notifications from the screen list go to the row list; whatever it does not handle
    // falls through to CDialog.
    if (wParam == IDC_SCREEN_LIST && header != nullptr && m_rows.OnListNotify(lParam, result))
        return TRUE;
    return CDialog::OnNotify(wParam, lParam, result);
}

BOOL CKelvostSettingsDlg::PreTranslateMessage(MSG* msg) {
    // Keys that the row list counts as ending the dialog are eaten here, so CDialog's handling
    // never sees them.
    if (ScreenRowList::IsDialogEndingKey(msg))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

bool CKelvostSettingsDlg::WriteTarget() {
    // Validation comes first, so a failing row leaves the target untouched; a null target returns
    // false once the rows have passed.
    if (!m_rows.ValidateRows() || pTargetEntry == nullptr)
        return false;
    std::string* curves[4] = {&pTargetEntry->strCalibrationCurve, &pTargetEntry->strToneCurve,
                              &pTargetEntry->strIntendedPressCurve,
                              &pTargetEntry->strActualPressCurve};
    for (int i = 0; i < 4; ++i)
        *curves[i] = WindowText(m_curves[i]);
    pTargetEntry->bIsSpotUseDefault = m_spotUseDefault.GetCheck() == BST_CHECKED ? 1 : 0;
    // The rows replace the stored ones entirely, in the list's order.
    pTargetEntry->vecSeparations.clear();
    m_rows.ReadScreenRows(pTargetEntry->vecSeparations);
    return true;
}

void CKelvostSettingsDlg::OnApply() {
    // The window stays open, and the owner is told only when something was written.
    if (WriteTarget() && pOwner != nullptr)
        pOwner->UpdateButtons();
}

void CKelvostSettingsDlg::OnOK() {
    if (!WriteTarget())
        return;
    // The window object is not freed here: g_pModelessSettingsDlg keeps pointing to it until
    // DestroyModelessSettingsDlg.
    EndDialog(IDOK);
    // The flag is cleared before the owner updates its buttons, so an owner that reads it, as
    // CObjectOrGroupDlg::UpdateButtons does for its Setting button, sees the window as closed.
    g_bModelessSettingsOpen = 0;
    if (pOwner != nullptr)
        pOwner->UpdateButtons();
}

void CKelvostSettingsDlg::OnCancel() {
    // Only a confirmed cancel goes on; any other answer keeps the window and its rows.
    if (ShowEnglishMessageBox(this, LoadScreenString(IDS_SURE_TO_CANCEL),
                              LoadScreenString(IDS_NOTE_CAPTION), MB_OKCANCEL) != IDOK)
        return;
    EndDialog(IDCANCEL);
    g_bModelessSettingsOpen = 0;
    // The rows go; the curves and the flag stay as they were.
    if (pTargetEntry != nullptr)
        pTargetEntry->vecSeparations.clear();
    if (pOwner != nullptr)
        pOwner->UpdateButtons();
}

void OpenModelessSettingsDlg(CWnd* parent, HostDocView view, const std::vector<ObjectPath>& paths,
                             ObjectGroupEntry* target, SettingsDlgOwner* owner) {
    // Any earlier window is destroyed first, so the globals then describe only the new one.
    DestroyModelessSettingsDlg();
    // The window is made without a parent and created with one. The constructor copies the paths,
    // while the target and the owner must outlive the window.
    g_pModelessSettingsDlg = new CKelvostSettingsDlg(nullptr, view, &paths, target, owner);
    g_pModelessSettingsDlg->Create(IDD_KELVOST_SETTINGS, parent);
    g_pModelessSettingsDlg->ShowWindow(SW_SHOW);
    g_bModelessSettingsOpen = 1;
}

// On null only the globals are reset.
void DestroyModelessSettingsDlg() {
    if (g_pModelessSettingsDlg != nullptr) {
        // The window is destroyed before its object is deleted.
        g_pModelessSettingsDlg->DestroyWindow();
        delete g_pModelessSettingsDlg;
    }
    g_pModelessSettingsDlg = nullptr;
    g_bModelessSettingsOpen = 0;
}
