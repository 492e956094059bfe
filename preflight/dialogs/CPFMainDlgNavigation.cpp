// Stepping through the objects of the selected result: first, previous, next, last and a typed
// object number, object by object or, in "Page" mode, page by page.
#include "CPFMainDlg.h"

#include "GuardedHostCall.h"
#include "PreflightResourceIds.h"

#include <utility>

namespace {

const char* NavigationError(int control) {
    switch (control) {
    case IDC_PREVIOUS_BUTTON:
        return "Failed to find the previous!";
    case IDC_NEXT_BUTTON:
        return "Failed to find the next!";
    case IDC_LAST_BUTTON:
        return "Failed to find the last!";
    default:
        return "Failed to skip elements!";
    }
}

} // namespace

const PreflightObjectNumbers& CPFMainDlg::Numbers() const {
    if (objectNumbers.Result() != pSelectedResult)
        objectNumbers.Build(pSelectedResult);
    return objectNumbers;
}

int CPFMainDlg::FirstObjectIndexOfPage(int page) const {
    return Numbers().FirstOfPage(page);
}

bool CPFMainDlg::LocateObjectIndex(int number, int& page, int& position) const {
    return Numbers().Locate(number, page, position) && page < nPageCount;
}

int CPFMainDlg::CountedPage(int from, int step) const {
    const int page = Numbers().CountedPage(from, step);
    return page < nPageCount ? page : -1;
}

int CPFMainDlg::CurrentHitNumber() const {
    return FirstObjectIndexOfPage(nCurrentPage) + (nCurrentHit < 0 ? 0 : nCurrentHit);
}

bool CPFMainDlg::IsObjectReached(int value) const {
    return nHighlightMode != HighlightPage && value == nCurrentObject;
}

bool CPFMainDlg::CanStepBack(int value) const {
    return value > 1 && !(bNoEarlierObject && IsObjectReached(value));
}

bool CPFMainDlg::CanStepOn(int value, int maximum) const {
    return value < maximum && !(bNoLaterObject && IsObjectReached(value));
}

int CPFMainDlg::TypedObjectIndex() const {
    return static_cast<int>(::GetDlgItemInt(m_hWnd, IDC_OBJECT_INDEX, nullptr, TRUE));
}

void CPFMainDlg::RestartOutlines() {
    UnregisterDrawProc();
    InvalidateDrawnHits();
    ReleaseCurrentPage();
    RegisterDrawProc();
}

bool CPFMainDlg::CollectHitsFrom(int from, int step) {
    for (int page = CountedPage(from, step); page >= 0; page = CountedPage(page + step, step))
        if (CollectPageHits(page))
            return true;
    return false;
}

bool CPFMainDlg::StepBackToEarlierPage() {
    // The pages before are searched with a walk of their own: when none of them has an object,
    // the walk, its outline and the page shown stay as they were.
    PreflightWalkState aside;
    aside.nPage = nCurrentPage;
    PreflightWalkState kept = ExchangeWalk(std::move(aside));
    if (!CollectHitsFrom(kept.nPage - 1, -1)) {
        ReleaseCurrentPage();
        ExchangeWalk(std::move(kept));
        return false;
    }
    PreflightWalkState earlier = ExchangeWalk(std::move(kept));
    InvalidateDrawnHits();
    ReleaseCurrentPage();
    ExchangeWalk(std::move(earlier));
    OutlineFoundHit(static_cast<int>(hits.size()) - 1);
    return true;
}

void CPFMainDlg::OutlineFoundHit(int index) {
    if (index < 0 || index >= static_cast<int>(hits.size()))
        return;
    nCurrentHit = index;
    HostPageView view = PageView();
    if (HostAcroViewPageViewGetPageNum(view) != nCurrentPage)
        HostAcroViewPageViewGoToPage(view, nCurrentPage);
    DrawHit(pSelectedResult ? pSelectedResult->nSeverity : 0, hits[index], false);
}

void CPFMainDlg::OnObjectNavigation(int control) {
    if (!pSelectedLeaf || SelectedTotal() <= 0)
        return;
    if (control == IDC_GOTO_BUTTON) {
        // Only numbers of objects (or pages) there are are gone to; the edit shows the number
        // reached before.
        const int number = TypedObjectIndex();
        const int maximum = IndexMaximum();
        if (number < 1 || number > maximum) {
            ShowIndexRangeMessage(maximum);
            SetObjectIndex(nCurrentObject);
            return;
        }
    }
    if (control == IDC_FIRST_BUTTON) {
        // Searching from the first page reports its own failures.
        if (nHighlightMode == HighlightPage)
            NavigatePageMode(control);
        else
            NavigateOneMode(control);
    } else {
        GuardedHostCall(
            [&] {
                if (nHighlightMode == HighlightPage)
                    NavigatePageMode(control);
                else
                    NavigateOneMode(control);
            },
            [control](int32_t) { HostAcroViewAlertNote(NavigationError(control)); });
    }
    SetObjectIndex(nCurrentObject);
}

void CPFMainDlg::NavigatePageMode(int control) {
    int target = nCurrentPage;
    switch (control) {
    case IDC_FIRST_BUTTON:
        target = 0;
        break;
    case IDC_PREVIOUS_BUTTON:
        target = nCurrentPage - 1;
        break;
    case IDC_NEXT_BUTTON:
        target = nCurrentPage + 1;
        break;
    case IDC_LAST_BUTTON:
        target = nPageCount - 1;
        break;
    default: {
        const int number = TypedObjectIndex();
        if (number == nCurrentObject)
            return;
        target = number - 1;
        break;
    }
    }
    if (target == nCurrentPage || target < 0 || target >= nPageCount)
        return;
    FindFirstHitOnPage(target);
    nCurrentObject = target + 1;
}

void CPFMainDlg::NavigateOneMode(int control) {
    // Pages are reached from the stored counts; an object is numbered by its page and its place
    // there, also when a page holds fewer objects than its stored count.
    switch (control) {
    case IDC_FIRST_BUTTON: {
        RestartOutlines();
        bool found = false;
        for (int page = CountedPage(0, 1); page >= 0 && !found; page = CountedPage(page + 1, 1))
            found = FindFirstHitOnPage(page);
        if (!found) {
            ReportNoObjectFound();
            return;
        }
        bNoEarlierObject = 1;
        bNoLaterObject = 0;
        break;
    }
    case IDC_PREVIOUS_BUTTON:
        if (nCurrentHit <= 0) {
            if (!StepBackToEarlierPage()) {
                bNoEarlierObject = 1;
                break;
            }
        } else {
            OutlineFoundHit(nCurrentHit - 1);
        }
        bNoEarlierObject = bNoLaterObject = 0;
        break;
    case IDC_NEXT_BUTTON:
        if (nCurrentHit + 1 < static_cast<int>(hits.size())) {
            OutlineFoundHit(nCurrentHit + 1);
        } else if (!FindNextHit()) {
            bool found = false;
            for (int page = CountedPage(nCurrentPage + 1, 1); page >= 0 && !found;
                 page = CountedPage(page + 1, 1))
                found = FindFirstHitOnPage(page);
            if (!found) {
                // The stored counts promised more objects than the content holds.
                bNoLaterObject = 1;
                break;
            }
        }
        bNoEarlierObject = bNoLaterObject = 0;
        break;
    case IDC_LAST_BUTTON:
        RestartOutlines();
        if (!CollectHitsFrom(nPageCount - 1, -1)) {
            ReportNoObjectFound();
            return;
        }
        OutlineFoundHit(static_cast<int>(hits.size()) - 1);
        bNoEarlierObject = 0;
        bNoLaterObject = 1;
        break;
    default: {
        const int number = TypedObjectIndex();
        if (number == nCurrentObject)
            return;
        if (!GoToObject(number)) {
            HostAcroViewAlertNote("Failed to search specified object information!");
            // The object outlined before stays outlined.
            if (drawnHits.empty())
                GoToObject(nCurrentObject);
            return;
        }
        bNoEarlierObject = bNoLaterObject = 0;
        break;
    }
    }
    if (!hits.empty())
        nCurrentObject = CurrentHitNumber();
}

bool CPFMainDlg::GoToObject(int number) {
    int page = 0;
    int position = 0;
    if (!LocateObjectIndex(number, page, position))
        return false;
    RestartOutlines();
    // A page whose content holds fewer objects than its stored count has no such object.
    if (!CollectPageHits(page) || position >= static_cast<int>(hits.size()))
        return false;
    OutlineFoundHit(position);
    return true;
}
