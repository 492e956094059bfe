// The browser window's start, its captions, and the messages of its controls routed to their
// handlers.
#include "CBrowserDlg.h"

#include "CPFMainDlg.h"
#include "PreflightResourceIds.h"
#include "PreflightTextTable.h"

#include <cstdio>

namespace {

// Pairs a dialog control with the caption whose text ShowTexts writes into it.
struct Caption {
    int id;
    PreflightCaption caption;
};

const Caption Captions[] = {
    {IDC_BROWSER_RULES_GROUP, CaptionBrowserRules},
    {IDC_ENTRIES_LABEL, CaptionEntries},
    {IDC_COMMENT_LABEL, CaptionComment},
    {IDC_BROWSER_OBJECTS_GROUP, CaptionObjects},
    {IDC_BROWSER_HIGHLIGHT_LABEL, CaptionHighlight},
    {IDC_BROWSER_COUNTER_LABEL, CaptionObjectsCounter},
    {IDC_BROWSER_INFORMATION_GROUP, CaptionInformation},
};

} // namespace

// The main dialog is both the parent window and the source of the recorder, the rule counts and
// the highlight mode read at init.
CBrowserDlg::CBrowserDlg(CPFMainDlg* owner) : CDialog(IDD_BROWSER_DIALOG, owner), pMainDlg(owner) {}

void CBrowserDlg::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_BROWSER_HIGHLIGHT_COMBO, m_highlightCombo);
    DDX_CBIndex(exchange, IDC_BROWSER_HIGHLIGHT_COMBO, nHighlightMode);
    // The index is bounded from HighlightOne to HighlightNone, which matches the three captions
    // OnInitDialog adds in that order.
    DDV_MinMaxInt(exchange, nHighlightMode, HighlightOne, HighlightNone);
}

void CBrowserDlg::ShowTexts() {
    for (const Caption& c : Captions)
        ::SetDlgItemTextA(m_hWnd, c.id, PreflightCaptionText(c.caption));
}

BOOL CBrowserDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Taken at init, so the browser reads the recorder the main dialog holds at that moment.
    pRecorder = pMainDlg->pRecorder.get();
    ShowTexts();
    ::SetDlgItemTextA(m_hWnd, IDC_ENTRY_INDEX, "");
    // No entry is chosen yet, so the backward buttons are disabled; the forward buttons keep their
    // resource state.
    EnableControls({IDC_ENTRY_FIRST_BUTTON, IDC_ENTRY_PREVIOUS_BUTTON}, false);
    // The entry count is the sum of the distinct rules that LoadResults counted under all three
    // severities.
    nEntryCount = pMainDlg->nErrorRules + pMainDlg->nWarningRules + pMainDlg->nNotificationRules;
    char counter[32];
    std::snprintf(counter, sizeof counter, "/ %d", nEntryCount);
    ::SetDlgItemTextA(m_hWnd, IDC_ENTRY_COUNTER, counter);

    for (PreflightCaption mode : {CaptionOne, CaptionPage, CaptionNone})
        m_highlightCombo.AddString(PreflightCaptionText(mode));
    // The mode starts from the main dialog's combo, and this combo is enabled only when that one
    // is.
    nHighlightMode = pMainDlg->m_highlightCombo.GetCurSel();
    m_highlightCombo.SetCurSel(nHighlightMode);
    m_highlightCombo.EnableWindow(pMainDlg->m_highlightCombo.IsWindowEnabled());

    ::SetDlgItemTextA(m_hWnd, IDC_BROWSER_OBJECT_INDEX, "");
    // All object navigation stays disabled until an entry is chosen, because no objects are listed
    // yet.
    EnableControls({IDC_BROWSER_FIRST_BUTTON, IDC_BROWSER_PREVIOUS_BUTTON, IDC_BROWSER_NEXT_BUTTON,
                    IDC_BROWSER_LAST_BUTTON, IDC_BROWSER_OBJECT_COUNTER, IDC_BROWSER_OBJECT_INDEX,
                    IDC_BROWSER_GOTO_BUTTON},
                   false);
    for (int row = 0; row < PF_BROWSER_INFO_ROWS; ++row) {
        ::SetDlgItemTextA(m_hWnd, BrowserPaneControls.CaptionId(row), "");
        ::SetDlgItemTextA(m_hWnd, BrowserPaneControls.ValueId(row), "");
    }
    bInitialized = 1;
    return TRUE;
}

void CBrowserDlg::EnableControls(std::initializer_list<int> ids, bool enable) {
    for (int id : ids)
        ::EnableWindow(::GetDlgItem(m_hWnd, id), enable);
}

// Parsed as signed; because the success flag is not asked for, text that is not a number reads as
// 0.
int CBrowserDlg::TypedValue(int edit) const {
    return static_cast<int>(::GetDlgItemInt(m_hWnd, edit, nullptr, TRUE));
}

// Reports the allowed range, then clears the edit and puts the focus back in it for a new value.
void CBrowserDlg::RefuseIndex(int edit, int maximum) {
    ShowIndexRangeMessage(maximum);
    ::SetDlgItemTextA(m_hWnd, edit, "");
    ::SetFocus(::GetDlgItem(m_hWnd, edit));
}

// Only clicks, edits and selection changes of the listed controls are handled here. Every other
// notification, including other codes from these controls, goes to CDialog.
BOOL CBrowserDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    switch (id) {
    case IDC_ENTRY_FIRST_BUTTON:
    case IDC_ENTRY_PREVIOUS_BUTTON:
    case IDC_ENTRY_NEXT_BUTTON:
    case IDC_ENTRY_LAST_BUTTON:
    case IDC_ENTRY_GOTO_BUTTON:
        if (code != BN_CLICKED)
            break;
        OnEntryNavigation(id);
        return TRUE;
    case IDC_BROWSER_FIRST_BUTTON:
    case IDC_BROWSER_PREVIOUS_BUTTON:
    case IDC_BROWSER_NEXT_BUTTON:
    case IDC_BROWSER_LAST_BUTTON:
    case IDC_BROWSER_GOTO_BUTTON:
        if (code != BN_CLICKED)
            break;
        OnObjectNavigation(id);
        return TRUE;
    case IDC_ENTRY_INDEX:
        if (code != EN_CHANGE)
            break;
        OnEntryIndexChange();
        return TRUE;
    case IDC_BROWSER_OBJECT_INDEX:
        if (code != EN_CHANGE)
            break;
        OnObjectIndexChange();
        return TRUE;
    case IDC_BROWSER_HIGHLIGHT_COMBO:
        if (code != CBN_SELCHANGE)
            break;
        OnHighlightChange();
        return TRUE;
    default:
        break;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Hides the browser, unchecks the main dialog's browser box and lets the main dialog react.
// Nothing happens when the main dialog does not count the browser as shown.
void CBrowserDlg::HandBack() {
    if (!pMainDlg->bBrowserShown)
        return;
    ShowWindow(SW_HIDE);
    ::CheckDlgButton(pMainDlg->GetSafeHwnd(), IDC_BROWSER_CHECK, BST_UNCHECKED);
    pMainDlg->OnBrowserButton();
}

void CBrowserDlg::OnClose() {
    HandBack();
    CDialog::OnClose();
}

void CBrowserDlg::OnCancel() {
    HandBack();
    CDialog::OnCancel();
}

// Left empty so that pressing Enter does not end the browser dialog.
void CBrowserDlg::OnOK() {}
