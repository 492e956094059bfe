#include "CKelvostPreferenceDlg.h"

#include "CHiFiSettingDlg.h"
#include "GuardedHostCall.h"
#include "HalftoneReader.h"
#include "HalftoneWriter.h"
#include "ObjectColorants.h"
#include "ScreenDialogIds.h"
#include "ScreenDocData.h"
#include "ScreenRedraw.h"
#include "ScreenRowList.h"
#include "ScreenServerLink.h"
#include "ScreenStrings.h"
#include "ScreenTextCompare.h"

namespace {

// Takes out of the entry the objects whose page holds no screens, and the entry once none is
// left.
void KeepScreenedObjects(HostDocView view, CObjectGroupList& list, const ObjectGroupEntry& entry) {
    {
        CObjectGroupList::RemovalBatch batch(list);
        for (const ObjectPath& path : entry.vecObjectPaths)
            if (HasScreenInfo(view, path) == 0)
                list.RemoveObject(entry.strName, path);
    }
    const ObjectGroupEntry* left = list.FindEntry(entry.strName);
    if (left != nullptr && left->vecObjectPaths.empty())
        list.RemoveEntry(entry.strName);
}

// Removes every entry's screens from its pages and the entry from the list as soon as its pages
// are written, the last entry first so that each leaves from the end of the list. When the host
// fails on the way its alert tells the operator, the entry it failed in keeps only the objects
// that still have screens, and the list names exactly what the pages still screen; answers
// false then.
bool ThrowScreensAway(HostDocView view, CObjectGroupList& list) {
    const std::vector<ObjectGroupEntry> entries = list.GetEntries();
    auto entry = entries.rbegin();
    const bool done = GuardedHostCallWithAlert([&] {
        for (; entry != entries.rend(); ++entry) {
            ResetScreensOfObjects(view, entry->vecObjectPaths);
            list.RemoveEntry(entry->strName);
        }
    });
    if (!done)
        KeepScreenedObjects(view, list, *entry);
    return done;
}

} // namespace

CKelvostPreferenceDlg::CKelvostPreferenceDlg(CWnd* parent, HostDocView view)
    : CDialog(IDD_KELVOST_PREFERENCE, parent), m_prefs(g_HighlightPrefs), m_view(view),
      m_hHandCursor(LoadCursorA(nullptr, IDC_HAND)) {
    if (const ScreenDocData* data = view != nullptr ? FindScreenDocData(view) : nullptr) {
        m_nColorMode = data->nColorMode;
        m_hiFiColors = data->vecHiFiColors;
    }
    m_brush.CreateSolidBrush(m_prefs.crOutLineColor);
}

BOOL CKelvostPreferenceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SendDlgItemMessageA(m_hWnd, IDC_COLOR_MODE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Gray"));
    SendDlgItemMessageA(m_hWnd, IDC_COLOR_MODE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("CMYK"));
    // HiFi is offered only to a document already in it (its screens were read back in it), so
    // that its mode shows and its names can be seen and edited.
    const bool hiFiShown = m_nColorMode == ColorModeHiFi;
    if (hiFiShown)
        SendDlgItemMessageA(m_hWnd, IDC_COLOR_MODE, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(ColorModeName(ColorModeHiFi)));
    if (CWnd* hiFi = GetDlgItem(IDC_HIFI_SETTING))
        hiFi->ShowWindow(hiFiShown ? SW_SHOW : SW_HIDE);
    SendDlgItemMessageA(m_hWnd, IDC_LINE_STYLE, CB_SETCURSEL, m_prefs.nLineStyle, 0);
    SendDlgItemMessageA(m_hWnd, IDC_LINE_WIDTH, CB_SETCURSEL, m_prefs.nLineWidth - 1, 0);
    SendDlgItemMessageA(m_hWnd, IDC_COLOR_MODE, CB_SETCURSEL, m_nColorMode, 0);
    UpdateHiFiButton();
    return TRUE;
}

int CKelvostPreferenceDlg::Selection(int id) const {
    return static_cast<int>(SendDlgItemMessageA(m_hWnd, id, CB_GETCURSEL, 0, 0));
}

void CKelvostPreferenceDlg::UpdateHiFiButton() {
    if (CWnd* hiFi = GetDlgItem(IDC_HIFI_SETTING))
        hiFi->EnableWindow(Selection(IDC_COLOR_MODE) == ColorModeHiFi);
}

BOOL CKelvostPreferenceDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_OUTLINE_COLOR && code == STN_CLICKED) {
        OnColorSwatch();
        return TRUE;
    }
    if (id == IDC_COLOR_MODE && code == CBN_SELCHANGE) {
        UpdateHiFiButton();
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDC_HIFI_SETTING) {
        OnHiFiSetting();
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDC_SERVER_UPDATE) {
        ReconnectScreenServer(this);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CKelvostPreferenceDlg::OnColorSwatch() {
    CColorDialog chooser(RGB(0, 0, 0), 0, this);
    if (chooser.DoModal() != IDOK)
        return;
    m_prefs.crOutLineColor = chooser.GetColor();
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(m_prefs.crOutLineColor);
    Invalidate(TRUE);
    UpdateWindow();
}

void CKelvostPreferenceDlg::OnHiFiSetting() {
    CHiFiSettingDlg dialog(this, &m_hiFiColors);
    dialog.DoModal();
}

HBRUSH CKelvostPreferenceDlg::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
    if (control != nullptr && control->GetDlgCtrlID() == IDC_OUTLINE_COLOR) {
        dc->SetBkColor(m_prefs.crOutLineColor);
        return m_brush;
    }
    return CDialog::OnCtlColor(dc, control, kind);
}

BOOL CKelvostPreferenceDlg::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
    if (window != nullptr && window->GetDlgCtrlID() == IDC_OUTLINE_COLOR) {
        SetCursor(m_hHandCursor);
        return TRUE;
    }
    return CDialog::OnSetCursor(window, hitTest, message);
}

BOOL CKelvostPreferenceDlg::PreTranslateMessage(MSG* msg) {
    // Enter and Escape do not close the dialog.
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

bool CKelvostPreferenceDlg::ApplyColorMode(int32_t mode) {
    ScreenDocData* data = m_view != nullptr ? FindScreenDocData(m_view) : nullptr;
    if (data == nullptr)
        return true;
    const bool changed =
        mode != data->nColorMode ||
        (mode == ColorModeHiFi && !StringListsEqual(m_hiFiColors, data->vecHiFiColors));
    if (!changed)
        return true;
    if (!HostAcroViewAlertConfirm(LoadScreenString(IDS_COLOR_MODE_CHANGED)))
        return false;
    // The screens were written for the old separations: every one of them goes. When the host
    // fails on the way the document keeps its mode and the dialog stays open.
    if (!ThrowScreensAway(m_view, *data->pObjectList))
        return false;
    data->nColorMode = mode;
    data->vecHiFiColors = m_hiFiColors;
    return true;
}

void CKelvostPreferenceDlg::OnOK() {
    // A list left without a selection keeps the value it showed.
    const int mode = Selection(IDC_COLOR_MODE);
    const int style = Selection(IDC_LINE_STYLE);
    const int width = Selection(IDC_LINE_WIDTH);
    if (style >= 0)
        m_prefs.nLineStyle = style;
    if (width >= 0)
        m_prefs.nLineWidth = width + 1;
    if (!ApplyColorMode(mode >= 0 ? mode : m_nColorMode))
        return;
    g_HighlightPrefs = m_prefs;
    RedrawAllDocuments(nullptr);
    EndDialog(IDOK);
}

void ShowKelvostPreferenceDlg(HostDocView view) {
    CKelvostPreferenceDlg dialog(nullptr, view);
    dialog.DoModal();
}
