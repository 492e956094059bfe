// The objects group and the information rows of the browser window: they drive the results
// dialog's navigation and highlight mode, and follow its selection.
#include "CBrowserDlg.h"

#include "CPFMainDlg.h"
#include "PreflightInfoTexts.h"
#include "PreflightResourceIds.h"

#include <cstdio>

namespace {

// The results dialog's control behind each objects button of the browser window.
int OwnerControl(int control) {
    // Each of the four step buttons maps to its counterpart in the results dialog; any other
    // control, the go-to button included, maps to IDC_GOTO_BUTTON.
    switch (control) {
    case IDC_BROWSER_FIRST_BUTTON:
        return IDC_FIRST_BUTTON;
    case IDC_BROWSER_PREVIOUS_BUTTON:
        return IDC_PREVIOUS_BUTTON;
    case IDC_BROWSER_NEXT_BUTTON:
        return IDC_NEXT_BUTTON;
    case IDC_BROWSER_LAST_BUTTON:
        return IDC_LAST_BUTTON;
    default:
        return IDC_GOTO_BUTTON;
    }
}

// Writes "/ N" into the counter; for example, maximum 12 gives "/ 12", and ClearObjects passes 0,
// giving "/ 0".
void SetCounter(HWND dialog, int maximum) {
    char text[32];
    std::snprintf(text, sizeof text, "/ %d", maximum);
    ::SetDlgItemTextA(dialog, IDC_BROWSER_OBJECT_COUNTER, text);
}

} // namespace

void CBrowserDlg::OnObjectNavigation(int control) {
    // The typed number is checked here and copied into the results dialog's own index edit before
    // the go-to is forwarded. The step buttons are forwarded without touching nObject.
    if (control == IDC_BROWSER_GOTO_BUTTON) {
        const int value = TypedValue(IDC_BROWSER_OBJECT_INDEX);
        const int maximum = pMainDlg->IndexMaximum();
        // Only numbers of objects (or pages) there are reach the results dialog.
        if (value < 1 || value > maximum) {
            RefuseIndex(IDC_BROWSER_OBJECT_INDEX, maximum);
            return;
        }
        // Typing the number already shown, for example 5 while object 5 is shown, moves nothing.
        if (value == nObject)
            return;
        nObject = value;
        ::SetDlgItemInt(pMainDlg->GetSafeHwnd(), IDC_OBJECT_INDEX, static_cast<UINT>(value), TRUE);
    }
    // The results dialog shows the object it reached here, through SetObject.
    pMainDlg->OnObjectNavigation(OwnerControl(control));
}

void CBrowserDlg::OnObjectIndexChange() {
    const int total = pMainDlg->SelectedTotal();
    // Without an active selection or with a total of 0, all five object buttons are disabled, and
    // nObjectCount keeps its old value.
    if (!pMainDlg->bSelectionActive || total <= 0) {
        EnableControls({IDC_BROWSER_FIRST_BUTTON, IDC_BROWSER_PREVIOUS_BUTTON,
                        IDC_BROWSER_NEXT_BUTTON, IDC_BROWSER_LAST_BUTTON, IDC_BROWSER_GOTO_BUTTON},
                       false);
        return;
    }
    const int value = TypedValue(IDC_BROWSER_OBJECT_INDEX);
    const int maximum = pMainDlg->IndexMaximum();
    // In "Page" mode nObjectCount is left as it was. In the other modes it follows the selected
    // result's total.
    if (pMainDlg->nHighlightMode != HighlightPage)
        nObjectCount = total;
    EnableControls({IDC_BROWSER_FIRST_BUTTON, IDC_BROWSER_PREVIOUS_BUTTON},
                   pMainDlg->CanStepBack(value));
    EnableControls({IDC_BROWSER_NEXT_BUTTON, IDC_BROWSER_LAST_BUTTON},
                   pMainDlg->CanStepOn(value, maximum));
    // "< >" goes with the selection: also when the window opens on one made before.
    EnableControls({IDC_BROWSER_GOTO_BUTTON}, true);
}

// The browser's combo is copied into the owner's combo before the owner's handler runs.
// UpdateObjectsGroup comes last because it reads the owner's mode and selection.
void CBrowserDlg::OnHighlightChange() {
    nHighlightMode = m_highlightCombo.GetCurSel();
    pMainDlg->m_highlightCombo.SetCurSel(nHighlightMode);
    pMainDlg->OnHighlightModeChange();
    UpdateObjectsGroup();
}

void CBrowserDlg::SetObject(int number) {
    nObject = number;
    ::SetDlgItemInt(m_hWnd, IDC_BROWSER_OBJECT_INDEX, static_cast<UINT>(number), TRUE);
}

void CBrowserDlg::ClearObjects() {
    // Shows "0" in the index edit and "/ 0" in the counter.
    SetObject(0);
    SetCounter(m_hWnd, 0);
}

void CBrowserDlg::UpdateObjectsGroup() {
    const bool pageMode = pMainDlg->nHighlightMode == HighlightPage;
    const int total = pMainDlg->SelectedTotal();
    ::SetDlgItemTextA(m_hWnd, IDC_BROWSER_COUNTER_LABEL, CounterLabelText(pageMode));
    const PreflightTreeLeaf* leaf = pMainDlg->pSelectedLeaf;
    // In "Page" mode the counter shows the owner's page count only when a selection with objects
    // is active; otherwise it shows "/ 0" and is disabled. The rows shown are 1 when the captions
    // follow the check, and 0 otherwise.
    if (pageMode) {
        const bool withObjects = pMainDlg->bSelectionActive && total > 0;
        SetCounter(m_hWnd, withObjects ? pMainDlg->nPageCount : 0);
        EnableControls({IDC_BROWSER_OBJECT_COUNTER}, withObjects);
        pMainDlg->ShowInfoRows(pMainDlg->bInfoByCategory ? 1 : 0);
        return;
    }
    // With a total of 0, the counter's text and enabled state stay as they were.
    if (total > 0) {
        SetCounter(m_hWnd, total);
        EnableControls({IDC_BROWSER_OBJECT_COUNTER}, true);
    }
    if (leaf)
        pMainDlg->PrepareInfoPane(leaf->nCategory, leaf->nCheck);
}

void CBrowserDlg::SyncFromMainDlg() {
    CTreeCtrl& tree = pMainDlg->m_resultTree;
    HTREEITEM item = tree.GetSelectedItem();
    // Without a recorder the entry index is 0. With no tree item selected, the comment text is
    // emptied.
    nEntry = pRecorder ? pRecorder->GetTreeLeafIndex(item) : 0;
    ::SetDlgItemInt(m_hWnd, IDC_ENTRY_INDEX, static_cast<UINT>(nEntry), TRUE);
    ::SetDlgItemTextA(m_hWnd, IDC_COMMENT_TEXT,
                      item ? static_cast<const char*>(tree.GetItemText(item)) : "");
    nHighlightMode = pMainDlg->m_highlightCombo.GetCurSel();
    m_highlightCombo.SetCurSel(nHighlightMode);
    UpdateObjectsGroup();
    const int current = pMainDlg->nCurrentObject;
    // A negative or zero current object shows as 0, and the index edit is then disabled.
    SetObject(current > 0 ? current : 0);
    EnableControls({IDC_BROWSER_OBJECT_INDEX}, current > 0);
    // In "Page" mode no single object's values are shown.
    if (pMainDlg->nHighlightMode == HighlightPage)
        return;
    const PreflightTreeLeaf* leaf = pMainDlg->pSelectedLeaf;
    // The last drawn hit is the most recently outlined object. Without any drawn hit, the rows
    // show the document values of the selected check instead.
    if (!pMainDlg->drawnHits.empty())
        pMainDlg->ShowElementInfo(pMainDlg->drawnHits.back().element);
    else if (leaf)
        pMainDlg->ShowDocumentInfo(leaf->nCategory, leaf->nCheck);
}

void CBrowserDlg::ResetFromMainDlg() {
    nEntry = 0;
    ::SetDlgItemInt(m_hWnd, IDC_ENTRY_INDEX, 0, TRUE);
    ::SetDlgItemTextA(m_hWnd, IDC_COMMENT_TEXT, "");
    ClearObjects();
    // The objects can be stepped through again once a result is chosen; the entries can be
    // stepped through at any time.
    EnableControls({IDC_BROWSER_FIRST_BUTTON, IDC_BROWSER_PREVIOUS_BUTTON, IDC_BROWSER_NEXT_BUTTON,
                    IDC_BROWSER_LAST_BUTTON, IDC_BROWSER_GOTO_BUTTON, IDC_BROWSER_OBJECT_INDEX},
                   false);
    // Every browser information row, both caption and value, is hidden until a result is chosen
    // again.
    for (int row = 0; row < PF_BROWSER_INFO_ROWS; ++row) {
        ::ShowWindow(::GetDlgItem(m_hWnd, BrowserPaneControls.CaptionId(row)), SW_HIDE);
        ::ShowWindow(::GetDlgItem(m_hWnd, BrowserPaneControls.ValueId(row)), SW_HIDE);
    }
}
