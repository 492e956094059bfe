// The check box "Individual Browser": the browser window takes over the objects controls and the
// information rows while it is shown, and the results dialog gets them back afterwards.
#include "CPFMainDlg.h"

#include "CBrowserDlg.h"
#include "PreflightInfoTexts.h"
#include "PreflightResourceIds.h"
#include "PreflightTextTable.h"

namespace {

// The results dialog is this much lower while the browser window shows its lower part.
constexpr int BrowserHeightChange = 130;

// The controls of the objects and information groups of the results dialog.
constexpr int PaneGroupControls[] = {IDC_OBJECTS_GROUP, IDC_HIGHLIGHT_LABEL, IDC_HIGHLIGHT_COMBO,
                                     IDC_COUNTER_LABEL, IDC_FIRST_BUTTON,    IDC_PREVIOUS_BUTTON,
                                     IDC_NEXT_BUTTON,   IDC_LAST_BUTTON,     IDC_GOTO_BUTTON,
                                     IDC_OBJECT_INDEX,  IDC_OBJECT_COUNTER,  IDC_INFORMATION_GROUP};

} // namespace

bool CPFMainDlg::BrowserShown() const {
    return bBrowserShown && pBrowserDlg && pBrowserDlg->GetSafeHwnd();
}

HWND CPFMainDlg::PaneWindow() const {
    return BrowserShown() ? pBrowserDlg->GetSafeHwnd() : m_hWnd;
}

const PreflightPaneControls& CPFMainDlg::Pane() const {
    return BrowserShown() ? BrowserPaneControls : MainPaneControls;
}

void CPFMainDlg::ShowInfoPane(bool show) {
    if (!m_hWnd)
        return;
    const int command = show ? SW_SHOW : SW_HIDE;
    for (int id : PaneGroupControls)
        ::ShowWindow(::GetDlgItem(m_hWnd, id), command);
    for (int row = 0; row < PF_INFO_ROWS; ++row) {
        ::ShowWindow(::GetDlgItem(m_hWnd, MainPaneControls.CaptionId(row)), command);
        ::ShowWindow(::GetDlgItem(m_hWnd, MainPaneControls.ValueId(row)), command);
    }
}

void CPFMainDlg::OnBrowserButton() {
    if (!m_hWnd)
        return;
    const bool ticked = ::IsDlgButtonChecked(m_hWnd, IDC_BROWSER_CHECK) == BST_CHECKED;
    if (ticked == (bBrowserShown != 0))
        return;
    RECT frame;
    GetWindowRect(&frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const bool selected = bSelectionActive && pSelectedLeaf;
    if (ticked) {
        bBrowserShown = 1;
        if (!pBrowserDlg) {
            pBrowserDlg = std::make_unique<CBrowserDlg>(this);
            pBrowserDlg->Create(IDD_BROWSER_DIALOG, this);
            pBrowserDlg->SetWindowText(PreflightCaptionText(CaptionBrowser));
        }
        pBrowserDlg->ShowWindow(SW_SHOW);
        if (selected)
            pBrowserDlg->SyncFromMainDlg();
        else
            ResetSelection();
        ShowInfoPane(false);
        SetWindowPos(nullptr, 0, 0, width, height - BrowserHeightChange, SWP_NOMOVE | SWP_NOZORDER);
        return;
    }

    // The browser's object index comes back with the controls.
    const int shownObject = pBrowserDlg ? pBrowserDlg->nObject : nCurrentObject;
    bBrowserShown = 0;
    if (pBrowserDlg)
        pBrowserDlg->ShowWindow(SW_HIDE);
    ShowInfoPane(true);
    SetWindowPos(nullptr, 0, 0, width, height + BrowserHeightChange, SWP_NOMOVE | SWP_NOZORDER);
    if (!selected) {
        ResetSelection();
        return;
    }
    // The counter, the index and the rows as the selection and the mode have them now.
    const bool pageMode = nHighlightMode == HighlightPage;
    const bool withObjects = SelectedTotal() > 0;
    ::SetDlgItemTextA(m_hWnd, IDC_COUNTER_LABEL, CounterLabelText(pageMode));
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_OBJECT_COUNTER), withObjects);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_OBJECT_INDEX), withObjects);
    SetObjectCounter(withObjects ? IndexMaximum() : 0);
    SetObjectIndex(withObjects ? shownObject : 0);
    ClearInfoValues();
    if (!withObjects) {
        ShowInfoRows(1);
        ShowDocumentInfo(pSelectedLeaf->nCategory, pSelectedLeaf->nCheck);
        return;
    }
    PrepareInfoPane(pSelectedLeaf->nCategory, pSelectedLeaf->nCheck);
    if (pageMode)
        ShowInfoRows(bInfoByCategory ? 1 : 0);
    else if (!drawnHits.empty())
        ShowElementInfo(drawnHits.back().element);
}
