/*
 * A modal preferences dialog that edits m_prefs, a copy of g_TrapPrefs, so Cancel leaves the
 * globals untouched. Three swatch controls show colors: each has a brush that OnCtlColor hands
 * out, and OnSwatch recreates it whenever its color changes. OnOK copies the edits back and
 * refreshes every document view, with flags for a changed global-zone box or spot policy.
 */
#include "CTrapPrefersDlg.h"

#include "ComboTextExchange.h"
#include "FolderFiles.h"
#include "InkAndPreferencesIds.h"
#include "ParamSetChoosers.h"
#include "TrapRefresh.h"
#include "TrapStrings.h"

namespace {

bool IsSwatch(int id) {
    return id == IDC_GLOBAL_ZONE_COLOR || id == IDC_ZONE_COLOR || id == IDC_HIGHLIGHTS_COLOR;
}

// A combo's chosen index exchanged with an 8-bit field; a typed text that names no entry
// leaves the field as it was.
void ExchangeIndex(CDataExchange* exchange, int id, uint8_t& field) {
    // Example: a field of 2 and a typed text that names no entry. DDX_CBIndex saves -1, so the
    // field stays 2.
    int index = field;
    DDX_CBIndex(exchange, id, index);
    if (exchange->m_bSaveAndValidate && index >= 0)
        field = static_cast<uint8_t>(index);
}

} // namespace

CTrapPrefersDlg::CTrapPrefersDlg(CWnd* parent, HostDocument document)
    : CDialog(IDD_TRAP_PREFERENCES, parent), m_hHandCursor(LoadCursorA(nullptr, IDC_HAND)),
      m_strInitial(LoadTrapString(IDS_PARAMSET_INITIAL)), m_document(document) {
    CopyTrapPreferences(m_prefs, g_TrapPrefs);
    // The brushes exist from construction, so the swatches have them at the first paint.
    m_brushGlobalZone.CreateSolidBrush(m_prefs.GlobalZoneColor);
    m_brushZone.CreateSolidBrush(m_prefs.ZoneColor);
    m_brushHighlights.CreateSolidBrush(m_prefs.HighlightsColor);
}

CTrapPrefersDlg::~CTrapPrefersDlg() {
    m_brushGlobalZone.DeleteObject();
    m_brushZone.DeleteObject();
    m_brushHighlights.DeleteObject();
    // The hand is the system's shared cursor: it is not ours to destroy.
}

BOOL CTrapPrefersDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // CDialog::OnInitDialog has already run DoDataExchange, which attached m_comboParamSet, so the
    // combo can be filled here.
    FillParamSetCombo();
    ::SendDlgItemMessageA(m_hWnd, IDC_GLOBAL_ZONE_BOX, CB_SETCURSEL, m_prefs.nGlobalZone2Box, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_SPOT_POLICY, CB_SETCURSEL, m_prefs.nSpotPolicy, 0);
    UpdateData(FALSE);
    return TRUE;
}

void CTrapPrefersDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_DEFAULT_PARAM, m_comboParamSet);
    ExchangeComboText(exchange, IDC_DEFAULT_PARAM, m_prefs.strDefaultParam);
    DDX_Text(exchange, IDC_PARAM_FOLDER, m_prefs.strParamFolder);
    ExchangeIndex(exchange, IDC_SPOT_POLICY, m_prefs.nSpotPolicy);
    ExchangeIndex(exchange, IDC_GLOBAL_ZONE_BOX, m_prefs.nGlobalZone2Box);
    int fill = m_prefs.nZoneFill;
    DDX_Slider(exchange, IDC_ZONE_FILL, fill);
    // The slider value must lie between 0 and 100 before it is stored.
    DDV_MinMaxInt(exchange, fill, 0, 100);
    m_prefs.nZoneFill = fill;
}

void CTrapPrefersDlg::FillParamSetCombo() {
    m_comboParamSet.ResetContent();
    m_comboParamSet.AddString(m_strInitial);
    const std::vector<CString> files = ListParamSetFiles(m_prefs.strParamFolder);
    for (const CString& name : files)
        m_comboParamSet.AddString(name);
    // If the saved default is not listed, the first file (index 1) is chosen, or the initial entry
    // (index 0) when the folder holds no files.
    int chosen = m_comboParamSet.FindStringExact(-1, m_prefs.strDefaultParam);
    if (chosen == CB_ERR)
        chosen = files.empty() ? 0 : 1;
    m_comboParamSet.SetCurSel(chosen);
}

BOOL CTrapPrefersDlg::PreTranslateMessage(MSG* msg) {
    // Swallowing Enter and Escape keeps either key from ending the dialog, so only its buttons
    // close it.
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

BOOL CTrapPrefersDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && IsSwatch(id)) {
        OnSwatch(id);
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && id == IDC_BROWSE_FOLDER) {
        OnBrowse();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CTrapPrefersDlg::OnBrowse() {
    char folder[MAX_PATH] = "";
    // Nothing happens when the chooser is cancelled or it returns the folder already set.
    if (!ChooseParamFolder(folder, sizeof folder) || m_prefs.strParamFolder == folder)
        return;
    // The folder typed so far and the other fields keep what the operator set.
    UpdateData(TRUE);
    m_prefs.strParamFolder = folder;
    FillParamSetCombo();
    UpdateData(FALSE);
}

uint32_t* CTrapPrefersDlg::ColorOf(int id) {
    switch (id) {
    case IDC_GLOBAL_ZONE_COLOR:
        return &m_prefs.GlobalZoneColor;
    case IDC_ZONE_COLOR:
        return &m_prefs.ZoneColor;
    case IDC_HIGHLIGHTS_COLOR:
        return &m_prefs.HighlightsColor;
    default:
        return nullptr;
    }
}

CBrush* CTrapPrefersDlg::BrushOf(int id) {
    switch (id) {
    case IDC_GLOBAL_ZONE_COLOR:
        return &m_brushGlobalZone;
    case IDC_ZONE_COLOR:
        return &m_brushZone;
    case IDC_HIGHLIGHTS_COLOR:
        return &m_brushHighlights;
    default:
        return nullptr;
    }
}

void CTrapPrefersDlg::OnSwatch(int id) {
    CColorDialog chooser;
    if (chooser.DoModal() != IDOK)
        return;
    *ColorOf(id) = chooser.GetColor();
    CBrush* brush = BrushOf(id);
    // The brush is recreated so it matches the new color that OnCtlColor paints with.
    brush->DeleteObject();
    brush->CreateSolidBrush(*ColorOf(id));
    // The swatch repaints with the new brush together with the rest of the dialog.
    if (CWnd* swatch = GetDlgItem(id))
        swatch->Invalidate(TRUE);
    Invalidate(TRUE);
    UpdateWindow();
}

HBRUSH CTrapPrefersDlg::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
    HBRUSH brush = CDialog::OnCtlColor(dc, control, kind);
    // Without a control the id is 0, which is no swatch.
    const int id = control == nullptr ? 0 : control->GetDlgCtrlID();
    if (!IsSwatch(id))
        return brush;
    dc->SetBkColor(*ColorOf(id));
    // The swatch is painted with the dialog's own brush, which stays owned by the dialog.
    return *BrushOf(id);
}

BOOL CTrapPrefersDlg::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
    if (window != nullptr && IsSwatch(window->GetDlgCtrlID())) {
        SetCursor(m_hHandCursor);
        return TRUE;
    }
    return CDialog::OnSetCursor(window, hitTest, message);
}

void CTrapPrefersDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    // The old values are kept so the changes can be detected after the copy.
    const uint8_t spotPolicy = g_TrapPrefs.nSpotPolicy;
    const uint8_t box = g_TrapPrefs.nGlobalZone2Box;
    CopyTrapPreferences(g_TrapPrefs, m_prefs);
    uint32_t flags = 0;
    // Only the global-zone box and the spot policy trigger refresh work; other preferences take
    // effect without flags.
    if (g_TrapPrefs.nGlobalZone2Box != box)
        flags |= RefreshRebuildGlobalZones;
    if (g_TrapPrefs.nSpotPolicy != spotPolicy)
        flags |= RefreshApplySpotPolicy;
    // Every open document whose global zones or inks this changes is marked by its refresh.
    RefreshAllDocViews(&flags);
    CDialog::OnOK();
}

void ShowTrapPreferencesDlg(HostDocument document) {
    // The dialog has no parent and lives on the stack for the duration of the modal call.
    CTrapPrefersDlg dialog(nullptr, document);
    dialog.DoModal();
}
