// The highlight mode: one object outlined at a time, every object of the page, or none.
#include "CPFMainDlg.h"

#include "PreflightInfoTexts.h"
#include "PreflightResourceIds.h"
#include "PreflightSettings.h"
#include "PreflightTextTable.h"

void CPFMainDlg::OnHighlightModeChange() {
    const int mode = m_highlightCombo.GetCurSel();
    if (mode < HighlightOne || mode > HighlightNone || mode == nPreviousHighlightMode)
        return;
    const int previous = nPreviousHighlightMode;
    nHighlightMode = mode;
    // What the walk knew about objects before and after the one reached is not kept across
    // modes.
    bNoEarlierObject = bNoLaterObject = 0;
    const bool withObjects = bSelectionActive && SelectedTotal() > 0;

    if (mode == HighlightPage) {
        // "页:"
        ::SetDlgItemTextA(PaneWindow(), Pane().counterLabel, CounterLabelText(true));
        SetObjectCounter(withObjects ? nPageCount : 0);
        ShowInfoRows(bInfoByCategory ? 1 : 0);
    } else {
        ::SetDlgItemTextA(PaneWindow(), Pane().counterLabel, CounterLabelText(false));
        SetObjectCounter(pSelectedLeaf ? SelectedTotal() : 0);
        if (pSelectedLeaf)
            PrepareInfoPane(pSelectedLeaf->nCategory, pSelectedLeaf->nCheck);
    }

    if (mode == HighlightNone) {
        // Nothing is outlined in this mode, also not by the next repaint.
        UnregisterDrawProc();
        InvalidateDrawnHits();
        if (previous == HighlightPage && !hits.empty()) {
            nCurrentHit = 0;
            ShowElementInfo(hits[0].element);
            SetObjectIndex(FirstObjectIndexOfPage(nCurrentPage));
        } else if (previous == HighlightPage && withObjects) {
            // Nothing found on this page: the page number "Page" mode left gives way to the count
            // of the objects before the page, as when going on to "One".
            SetObjectIndex(FirstObjectIndexOfPage(nCurrentPage) - 1);
        }
    } else if (previous != HighlightNone) {
        UnregisterDrawProc();
        InvalidateDrawnHits();
        drawnHits.clear();
        RegisterDrawProc();
        if (mode == HighlightPage) {
            if (withObjects)
                ScanPageFromTop();
            SetObjectIndex(withObjects ? nCurrentPage + 1 : 0);
        } else if (withObjects) {
            const bool hadHits = !hits.empty();
            ClearHits();
            FindNextHit();
            const int first = FirstObjectIndexOfPage(nCurrentPage);
            SetObjectIndex(hadHits ? first : first - 1);
        }
    } else if (mode == HighlightPage) {
        RegisterDrawProc();
        if (withObjects)
            ScanPageFromTop();
        SetObjectIndex(withObjects ? nCurrentPage + 1 : 0);
    } else {
        InvalidateDrawnHits();
        drawnHits.clear();
        if (!hits.empty()) {
            const int index = nCurrentHit < 0 ? 0 : nCurrentHit;
            drawnHits.push_back(hits[index]);
            SetObjectIndex(FirstObjectIndexOfPage(nCurrentPage) + index);
        } else if (withObjects) {
            // Nothing found on this page: as from "Page", the index counts the objects before
            // it (it may still hold the page number "Page" mode left in it).
            SetObjectIndex(FirstObjectIndexOfPage(nCurrentPage) - 1);
        }
        RegisterDrawProc();
        HostAcroViewPageViewDrawNow(PageView());
    }
    // The browser window shows the object reached in the new mode.
    if (BrowserShown())
        SetObjectIndex(nCurrentObject);
    nPreviousHighlightMode = mode;
}
