// The results dialog's window side: its controls bound by data exchange, its start, and the
// messages of its controls routed to their handlers.
#include "CPFMainDlg.h"

#include "PreflightResourceIds.h"
#include "PreflightTextTable.h"

BOOL CPFMainDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (PreflightCaption mode : {CaptionOne, CaptionPage, CaptionNone})
        m_highlightCombo.AddString(PreflightCaptionText(mode));
    m_highlightCombo.SetCurSel(HighlightOne);
    m_resultTree.SetBkColor(RGB(255, 255, 255));
    SetObjectIndex(0);
    SetObjectCounter(0);
    EnableObjectNavigation(false);
    ShowInfoRows(0);
    bInitialized = 1;
    return TRUE;
}

void CPFMainDlg::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_RESULT_TREE, m_resultTree);
    DDX_Control(exchange, IDC_HIGHLIGHT_COMBO, m_highlightCombo);
    DDX_Radio(exchange, IDC_RADIO_RESULTS, nResultsRadio);
    DDX_CBIndex(exchange, IDC_HIGHLIGHT_COMBO, nHighlightMode);
    DDV_MinMaxInt(exchange, nHighlightMode, HighlightOne, HighlightNone);
}

BOOL CPFMainDlg::PreTranslateMessage(MSG* msg) {
    // Enter in the index edit takes the controls' values; it does not close the dialog.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN &&
        msg->hwnd == ::GetDlgItem(m_hWnd, IDC_OBJECT_INDEX)) {
        UpdateData(TRUE);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

BOOL CPFMainDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    switch (id) {
    case IDC_FIRST_BUTTON:
    case IDC_PREVIOUS_BUTTON:
    case IDC_NEXT_BUTTON:
    case IDC_LAST_BUTTON:
    case IDC_GOTO_BUTTON:
        if (code != BN_CLICKED)
            break;
        OnObjectNavigation(id);
        return TRUE;
    case IDC_OBJECT_INDEX:
        if (code != EN_CHANGE)
            break;
        OnIndexEditChange();
        return TRUE;
    case IDC_HIGHLIGHT_COMBO:
        if (code != CBN_SELCHANGE)
            break;
        OnHighlightModeChange();
        return TRUE;
    default:
        break;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CPFMainDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // A double click chooses the selected result; a single click only selects it.
    if (header && header->idFrom == IDC_RESULT_TREE && header->code == NM_DBLCLK) {
        OnTreeSelection();
        *result = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}
