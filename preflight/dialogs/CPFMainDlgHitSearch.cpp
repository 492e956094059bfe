// The search for the objects of the selected result, page by page, outlining what it finds.
#include "CPFMainDlg.h"

#include "GuardedHostCall.h"

#include <utility>

// Walks the objects that the selected result marked, page by page, and hands each one found to
// DrawHit. SelectLeaf resets the search for a newly chosen check. SearchFirstHit then tries the
// counted pages from the one shown to the last and wraps around to the first, using
// FindFirstHitOnPage to acquire each page and move the view. FindNextHit takes one more object;
// ScanPageFromTop collects all of a page's objects for Page mode, and CollectPageHits gathers them
// without drawing. ExchangeWalk swaps the walk, hits, drawnHits, current page and hit index as one
// unit.
bool CPFMainDlg::FindNextHit() {
    PreflightHit hit;
    bool found = false;
    GuardedHostCall(
        [&] {
            found = NextMarkedObject(hit);
            if (!found)
                return;
            HostPageView view = PageView();
            if (HostAcroViewPageViewGetPageNum(view) != nCurrentPage)
                HostAcroViewPageViewGoToPage(view, nCurrentPage);
        },
        [](int32_t) { HostAcroViewAlertNote("Failed to draw page element!"); });
    if (found)
        DrawHit(pSelectedResult ? pSelectedResult->nSeverity : 0, hit, true);
    return found;
}

bool CPFMainDlg::ScanPageFromTop() {
    // ClearHits resets the walk, so the loop starts again from the page's first marked object and
    // draws each one until the walk reports no more.
    ClearHits();
    bool found = false;
    for (;;) {
        PreflightHit hit;
        bool next = false;
        GuardedHostCall(
            [&] {
                next = NextMarkedObject(hit);
                HostPageView view = PageView();
                if (next && HostAcroViewPageViewGetPageNum(view) != nCurrentPage)
                    HostAcroViewPageViewGoToPage(view, nCurrentPage);
            },
            [](int32_t) { HostAcroViewAlertNote("Failed to draw page element!"); });
        if (!next)
            return found;
        DrawHit(pSelectedResult ? pSelectedResult->nSeverity : 0, hit, true);
        found = true;
    }
}

bool CPFMainDlg::FindFirstHitOnPage(int page) {
    bool ready = false;
    GuardedHostCall(
        [&] {
            if (page != nCurrentPage) {
                ReleaseCurrentPage();
                HostAcroViewPageViewGoToPage(PageView(), page);
                // The page shown is the page reached, also when its content cannot be read: the
                // next step starts from it.
                nCurrentPage = page;
            }
            // A page already held by the walk is not acquired a second time.
            if (!walk.Holds() && !AcquireWalkPage(page))
                return;
            ready = true;
        },
        [this](int32_t) { ReportUnreadablePage(); });
    if (!ready)
        return false;
    // Page mode outlines every object on the page; the other modes reach only the first.
    return nHighlightMode == HighlightPage ? ScanPageFromTop() : FindNextHit();
}

void CPFMainDlg::SelectLeaf(const PreflightTreeLeaf* leaf) {
    bSelectionActive = 1;
    UnregisterDrawProc();
    InvalidateDrawnHits();
    ClearHits();
    pSelectedLeaf = leaf;
    // Without a leaf or a recorder there is no result, and later outlines are skipped.
    pSelectedResult =
        leaf && pRecorder ? pRecorder->FindResult(leaf->nCategory, leaf->nCheck) : nullptr;
    bNoEarlierObject = bNoLaterObject = 0;
}

bool CPFMainDlg::SearchFirstHit() {
    int total = 0;
    if (!pSelectedLeaf || !pRecorder ||
        !pRecorder->GetResultTotal(pSelectedLeaf->nCategory, pSelectedLeaf->nCheck, total))
        return false;
    RegisterDrawProc();
    int shown = 0;
    GuardedHostCall([&] { shown = HostAcroViewPageViewGetPageNum(PageView()); }, [](int32_t) {});
    // Only the pages whose stored counts name objects of the result are searched: from the page
    // shown to the last, then from the first.
    for (int page = CountedPage(shown, 1); page >= 0; page = CountedPage(page + 1, 1))
        if (FindFirstHitOnPage(page))
            return true;
    // The page from the first pass is given up before the wrap-around pass starts on other pages.
    ReleaseCurrentPage();
    for (int page = CountedPage(0, 1); page >= 0 && page < shown; page = CountedPage(page + 1, 1))
        if (FindFirstHitOnPage(page))
            return true;
    return false;
}

bool CPFMainDlg::NextMarkedObject(PreflightHit& hit) {
    return pSelectedLeaf &&
           walk.Next(pSelectedLeaf->nCategory, pSelectedLeaf->nCheck, nCurrentPage, hit);
}

bool CPFMainDlg::AcquireWalkPage(int page) {
    HostDocument doc = HostAcroViewDocViewGetDocument(avDoc);
    return doc && walk.Acquire(doc, page);
}

PreflightWalkState CPFMainDlg::ExchangeWalk(PreflightWalkState other) {
    // Members are swapped, not copied: the dialog takes the passed state, and the caller gets back
    // the dialog's previous walk, hits, page and hit index.
    std::swap(walk, other.walk);
    std::swap(hits, other.hits);
    std::swap(drawnHits, other.drawnHits);
    std::swap(nCurrentPage, other.nPage);
    std::swap(nCurrentHit, other.nHit);
    return other;
}

void CPFMainDlg::ClearHits() {
    drawnHits.clear();
    hits.clear();
    walk.Reset();
    // -1 means no hit has been reached; after each push, nCurrentHit is the index of the last hit.
    nCurrentHit = -1;
}

void CPFMainDlg::ReleaseCurrentPage() {
    walk.Release();
    ClearHits();
}

bool CPFMainDlg::CollectPageHits(int page) {
    bool found = false;
    GuardedHostCall(
        [&] {
            if (page != nCurrentPage)
                ReleaseCurrentPage();
            if (!walk.Holds() && !AcquireWalkPage(page))
                return;
            // The current page changes only after the page is held, and the walk restarts from the
            // page's top for a full collection.
            nCurrentPage = page;
            hits.clear();
            nCurrentHit = -1;
            walk.Reset();
            PreflightHit hit;
            while (NextMarkedObject(hit)) {
                hits.push_back(hit);
                ++nCurrentHit;
            }
            // After the loop, nCurrentHit indexes the last hit, or stays -1 when the page has
            // none.
            found = !hits.empty();
        },
        [this](int32_t) { ReportUnreadablePage(); });
    return found;
}

void CPFMainDlg::ReportUnreadablePage() {
    // What the walk took of the page goes back now: a later step onto the same page acquires it
    // afresh.
    ReleaseCurrentPage();
    HostAcroViewAlertNote("Failed to parse page content!");
}
