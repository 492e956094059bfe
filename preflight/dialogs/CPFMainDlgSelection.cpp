// Choosing a result in the result tree and keeping the index edit, the counter and the
// navigation buttons of the results dialog up to date.
#include "CPFMainDlg.h"

#include "CBrowserDlg.h"
#include "GuardedHostCall.h"
#include "PreflightResourceIds.h"
#include "PreflightSettings.h"
#include "PreflightTextTable.h"

#include <cstdio>
#include <string>

void ShowIndexRangeMessage(int maximum) {
    // The message is formatted into 128 bytes; longer text is cut off.
    char message[128];
    std::snprintf(message, sizeof message,
                  PreflightChoose("Valid value range of current index is: 1 - %d",
                                  // "当前索引有效范围: 1 - %d"
                                  "\265\261\307\260\313\367\322\375\323\320\320\247\267\266"
                                  "\316\247: 1 - %d"),
                  maximum);
    HostAcroViewAlertNote(message);
}

// Removes the last byte of the edit's text, reading at most 31. It returns false when the edit is
// empty. Setting the text raises another change notice for the edit.
bool DropLastTypedCharacter(HWND dialog, int edit) {
    char text[32] = {};
    ::GetDlgItemTextA(dialog, edit, text, sizeof text);
    std::string kept = text;
    if (kept.empty())
        return false;
    kept.pop_back();
    ::SetDlgItemTextA(dialog, edit, kept.c_str());
    return true;
}

// Zero unless both a leaf and its result are selected.
int CPFMainDlg::SelectedTotal() const {
    return pSelectedLeaf && pSelectedResult ? pSelectedResult->nTotal : 0;
}

// Page mode counts pages; other modes count the selected result's objects.
int CPFMainDlg::IndexMaximum() const {
    return nHighlightMode == HighlightPage ? nPageCount : SelectedTotal();
}

// nCurrentObject is stored even without a window. With the browser shown, the browser displays the
// number instead of this dialog's edit.
void CPFMainDlg::SetObjectIndex(int number) {
    nCurrentObject = number;
    if (BrowserShown())
        pBrowserDlg->SetObject(number);
    else if (m_hWnd)
        ::SetDlgItemInt(m_hWnd, IDC_OBJECT_INDEX, static_cast<UINT>(number), TRUE);
}

void CPFMainDlg::SetObjectCounter(int maximum) {
    char text[32];
    std::snprintf(text, sizeof text, "/ %d", maximum);
    if (HWND window = PaneWindow())
        ::SetDlgItemTextA(window, Pane().counter, text);
}

// The flags follow the order first, previous, next, last, go, matching the control ids of the
// current pane.
void CPFMainDlg::EnableNavigationButtons(bool first, bool previous, bool next, bool last, bool go) {
    HWND window = PaneWindow();
    if (!window)
        return;
    const PreflightPaneControls& pane = Pane();
    const int controls[] = {pane.first, pane.previous, pane.next, pane.last, pane.go};
    const bool states[] = {first, previous, next, last, go};
    for (int i = 0; i < 5; ++i)
        ::EnableWindow(::GetDlgItem(window, controls[i]), states[i]);
}

// Turning navigation on registers the drawing of outlines. Turning it off unregisters it and
// zeroes the index and counter.
void CPFMainDlg::EnableObjectNavigation(bool on) {
    if (on) {
        RegisterDrawProc();
        ClearInfoValues();
    } else {
        UnregisterDrawProc();
        SetObjectIndex(0);
        SetObjectCounter(0);
        // A browser window out of sight starts from nothing too when it is shown again.
        if (pBrowserDlg && !BrowserShown())
            pBrowserDlg->ClearObjects();
        ClearInfoValues();
        ShowInfoRows(1);
    }
    EnableNavigationButtons(on, on, on, on, on);
    if (HWND window = PaneWindow()) {
        ::EnableWindow(::GetDlgItem(window, Pane().counter), on);
        ::EnableWindow(::GetDlgItem(window, Pane().index), on);
    }
}

void CPFMainDlg::OnTreeSelection() {
    if (!pRecorder || !m_resultTree.GetSafeHwnd())
        return;
    const PreflightTreeLeaf* leaf =
        pRecorder->FindTreeLeaf(static_cast<PreflightTreeItem>(m_resultTree.GetSelectedItem()));
    // Group items have no leaf, so selecting them changes nothing.
    if (!leaf)
        return; // a group item
    m_highlightCombo.EnableWindow(TRUE);
    if (pBrowserDlg)
        pBrowserDlg->m_highlightCombo.EnableWindow(TRUE);
    SelectLeaf(leaf);
    const int total = SelectedTotal();
    if (total > 0) {
        EnableObjectNavigation(true);
        PrepareInfoPane(leaf->nCategory, leaf->nCheck);
        const bool pageMode = nHighlightMode == HighlightPage;
        // "Page" mode shows no row of an object, and the first only when it follows the check.
        if (pageMode)
            ShowInfoRows(bInfoByCategory ? 1 : 0);
        const bool found = SearchFirstHit();
        SetObjectCounter(pageMode ? nPageCount : total);
        // In Page mode the index is the 1-based page number. Otherwise it is the first object
        // number of the current page, set only when an object was found.
        if (pageMode)
            SetObjectIndex(nCurrentPage + 1);
        else if (found)
            SetObjectIndex(FirstObjectIndexOfPage(nCurrentPage));
        if (!found)
            ReportNoObjectFound();
    } else {
        // With no objects to step through, the page shown is read from the view. A failure is
        // ignored and the old page number stays.
        GuardedHostCall([&] { nCurrentPage = HostAcroViewPageViewGetPageNum(PageView()); },
                        [](int32_t) {});
        EnableObjectNavigation(false);
        ShowDocumentInfo(leaf->nCategory, leaf->nCheck);
    }
    // The browser window, when shown, takes over the new selection.
    if (BrowserShown())
        pBrowserDlg->SyncFromMainDlg();
}

void CPFMainDlg::ReportNoObjectFound() {
    // Outside "Page" mode the index shows that no object is reached, and with nothing before or
    // after it the steps are off; "Page" mode still steps through the pages.
    if (nHighlightMode != HighlightPage) {
        bNoEarlierObject = bNoLaterObject = 1;
        SetObjectIndex(0);
    }
    HostAcroViewAlertNote(PreflightMessageText(MessageNoObjectFound));
}

void CPFMainDlg::ResetSelection() {
    UnregisterDrawProc();
    InvalidateDrawnHits();
    ClearHits();
    pSelectedLeaf = nullptr;
    pSelectedResult = nullptr;
    // With the browser shown, the browser resets itself and this dialog's controls are left as
    // they are.
    if (BrowserShown()) {
        pBrowserDlg->ResetFromMainDlg();
        return;
    }
    if (!m_hWnd)
        return;
    m_highlightCombo.EnableWindow(FALSE);
    SetObjectIndex(0);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_OBJECT_INDEX), FALSE);
    SetObjectCounter(0);
    ShowInfoRows(0);
    EnableNavigationButtons(false, false, false, false, false);
}

void CPFMainDlg::OnIndexEditChange() {
    if (!m_hWnd)
        return;
    const int value = TypedObjectIndex();
    const int maximum = IndexMaximum();
    // No message appears when the value equals the current object. Example: with maximum 12,
    // typing "123" shows the range message and leaves "12", whose change notice then passes.
    if (value != nCurrentObject && value > maximum) {
        ShowIndexRangeMessage(maximum);
        // The digit just typed goes; the edit's own change notice then enables the buttons.
        if (DropLastTypedCharacter(m_hWnd, IDC_OBJECT_INDEX))
            return;
    }
    // Back steps need a value above 1, and go needs more than one object or page.
    if (bSelectionActive && SelectedTotal() > 0)
        EnableNavigationButtons(CanStepBack(value), CanStepBack(value), CanStepOn(value, maximum),
                                CanStepOn(value, maximum), maximum > 1);
    else
        EnableNavigationButtons(false, false, false, false, false);
}
