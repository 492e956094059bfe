// The results dialog's window side: its controls bound by data exchange, its start, and the
// messages of its controls routed to their handlers.
#include "CPFMainDlg.h"

#include "PreflightResourceIds.h"
#include "PreflightSettings.h"
#include "PreflightTextTable.h"

// Texts are set before LayoutControls because the layout measures them.
BOOL CPFMainDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ShowDialogTexts();
    if (!bInitialized)
        SetInitialSize();
    LayoutControls();
    // The strings go in as One, Page, None. The selection is set by HighlightOne and read back
    // with DDX_CBIndex, so the combo index stands for the highlight mode.
    for (PreflightCaption mode : {CaptionOne, CaptionPage, CaptionNone})
        m_highlightCombo.AddString(PreflightCaptionText(mode));
    m_highlightCombo.SetCurSel(HighlightOne);
    m_resultTree.SetBkColor(RGB(255, 255, 255));
    // The image list is made once and kept across later initializations. Its images are 12 pixels
    // wide, cut from one bitmap, with white as the mask colour.
    if (!pImageList) {
        // Image 0 is the group image; 1/2, 3/4 and 5/6 the normal and selected images of
        // errors, warnings and notifications.
        pImageList = std::make_unique<CImageList>();
        pImageList->Create(IDB_TREE_IMAGES, 12, 1, RGB(255, 255, 255));
        m_resultTree.SetImageList(pImageList.get(), TVSIL_NORMAL);
    }
    // This runs while bInitialized is still 0, so BuildResultTree's "already this grouping" check
    // cannot skip the first build.
    BuildResultTree(true);
    EnableObjectNavigation(false);
    ShowInfoRows(0);
    // This is set last: OnSize's size limits and LayoutControls' seeding of the counter texts both
    // depend on it.
    bInitialized = 1;
    return TRUE;
}

void CPFMainDlg::ShowDialogTexts() {
    struct Caption {
        int id;
        PreflightCaption caption;
    };
    // Each listed control gets its caption in the current language.
    static const Caption captions[] = {
        {IDC_ERROR_LABEL, CaptionErrors},
        {IDC_WARNING_LABEL, CaptionWarnings},
        {IDC_NOTIFICATION_LABEL, CaptionNotifications},
        {IDC_RADIO_RESULTS, CaptionResults},
        {IDC_RADIO_RULES, CaptionRules},
        {IDC_BROWSER_CHECK, CaptionIndividualBrowser},
        {IDC_OBJECTS_GROUP, CaptionObjects},
        {IDC_HIGHLIGHT_LABEL, CaptionHighlight},
        {IDC_INFORMATION_GROUP, CaptionInformation},
    };
    for (const Caption& c : captions)
        ::SetDlgItemTextA(m_hWnd, c.id, PreflightCaptionText(c.caption));
    ::SetDlgItemTextA(m_hWnd, IDC_PROFILE_NAME, szTemplate);
    ::SetDlgItemInt(m_hWnd, IDC_ERROR_COUNT, static_cast<UINT>(nErrorRules), TRUE);
    ::SetDlgItemInt(m_hWnd, IDC_WARNING_COUNT, static_cast<UINT>(nWarningRules), TRUE);
    ::SetDlgItemInt(m_hWnd, IDC_NOTIFICATION_COUNT, static_cast<UINT>(nNotificationRules), TRUE);

    // The logo control shows the bitmap without owning it: the dialog keeps it, and gives back
    // the one it replaces.
    HBITMAP logo =
        ::LoadBitmapA(AfxGetResourceHandle(),
                      MAKEINTRESOURCEA(PreflightInChinese() ? IDB_LOGO_CHINESE : IDB_LOGO_ENGLISH));
    ::SendDlgItemMessageA(m_hWnd, IDC_LOGO, STM_SETIMAGE, IMAGE_BITMAP,
                          reinterpret_cast<LPARAM>(logo));
    // The previous bitmap is deleted only after the control holds the new one. Repeated calls
    // therefore keep a single logo bitmap.
    if (hLogoBitmap)
        ::DeleteObject(hLogoBitmap);
    hLogoBitmap = logo;
    m_errorIcon.SetBitmap(IDB_SEVERITY_ERROR);
    m_warningIcon.SetBitmap(IDB_SEVERITY_WARNING);
    m_notificationIcon.SetBitmap(IDB_SEVERITY_NOTIFICATION);
}

void CPFMainDlg::OnClose() {
    // The dialog is hidden before the default close handling runs.
    ShowWindow(SW_HIDE);
    CDialog::OnClose();
}

void CPFMainDlg::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_ERROR_ICON, m_errorIcon);
    DDX_Control(exchange, IDC_WARNING_ICON, m_warningIcon);
    DDX_Control(exchange, IDC_NOTIFICATION_ICON, m_notificationIcon);
    DDX_Control(exchange, IDC_RESULT_TREE, m_resultTree);
    DDX_Control(exchange, IDC_HIGHLIGHT_COMBO, m_highlightCombo);
    // nResultsRadio is the index within the radio group that starts at IDC_RADIO_RESULTS: 0 for
    // Results, 1 for Rules.
    DDX_Radio(exchange, IDC_RADIO_RESULTS, nResultsRadio);
    DDX_CBIndex(exchange, IDC_HIGHLIGHT_COMBO, nHighlightMode);
    // The highlight mode must lie from HighlightOne to HighlightNone, or the exchange fails.
    DDV_MinMaxInt(exchange, nHighlightMode, HighlightOne, HighlightNone);
}

BOOL CPFMainDlg::PreTranslateMessage(MSG* msg) {
    // Enter in the index edit takes the controls' values; it does not close the dialog.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN &&
        msg->hwnd == ::GetDlgItem(m_hWnd, IDC_OBJECT_INDEX)) {
        // Returning TRUE swallows the key, so it never reaches the dialog's default Enter
        // handling.
        UpdateData(TRUE);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

BOOL CPFMainDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Only the listed notification codes are handled here. Any other code from these controls, and
    // every other id, falls through to CDialog.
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
    case IDC_RADIO_RESULTS:
    case IDC_RADIO_RULES:
        if (code != BN_CLICKED)
            break;
        // Both radios share one handler. The flag tells whether Results was clicked.
        OnGroupingRadio(id == IDC_RADIO_RESULTS);
        return TRUE;
    case IDC_BROWSER_CHECK:
        if (code != BN_CLICKED)
            break;
        OnBrowserButton();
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
