// The walk over one page's content tree: depth first, in content order, into containers and
// forms (past a form already on the walk's path), resumable between operator actions. Collecting a
// page and stepping to the next object both go through NextMarkedObject, so they meet the objects
// in the same order.
#include "CPFMainDlg.h"

#include "GuardedHostCall.h"
#include "PluginStartup.h"

#include <algorithm>
#include <utility>

namespace {

// The form's matrix followed by the matrix of the content holding the form.
std::vector<HostFixedMatrix> FormToPage(HostElement form,
                                        const std::vector<HostFixedMatrix>& outer) {
    HostFixedMatrix matrix;
    HostPDFEditWriteGetFormMatrix(form, &matrix);
    if (!outer.empty())
        HostAcroSupportConcatMatrix(&matrix, &matrix, &outer.front());
    return {matrix};
}

PreflightWalkFrame FrameOf(HostContent content, std::vector<HostFixedMatrix> matrices) {
    return PreflightWalkFrame{content, HostPDFEditReadGetElementCount(content), 0,
                              std::move(matrices)};
}

// Steps into the form unless its content is on the walk's path already: the host gives every
// use of a form the same content, so a form drawing itself, directly or through other forms,
// would otherwise make the walk descend without end.
void EnterForm(std::deque<PreflightWalkFrame>& walk, HostElement form,
               const std::vector<HostFixedMatrix>& matrices) {
    const HostContent inner = HostPDFEditWriteGetFormContent(form);
    const bool onPath = std::any_of(
        walk.begin(), walk.end(), [&](const PreflightWalkFrame& f) { return f.content == inner; });
    if (!onPath)
        walk.push_back(FrameOf(inner, FormToPage(form, matrices)));
}

} // namespace

bool CPFMainDlg::NextMarkedObject(PreflightHit& hit) {
    if (!pSelectedLeaf || !pageWalk.content)
        return false;
    for (;;) {
        HostContent content;
        int* next;
        int count;
        std::vector<HostFixedMatrix> matrices;
        if (walkStack.empty()) {
            content = pageWalk.content;
            next = &pageWalk.nNext;
            count = pageWalk.nCount;
        } else {
            PreflightWalkFrame& frame = walkStack.back();
            content = frame.content;
            next = &frame.nNext;
            count = frame.nCount;
            matrices = frame.matrices;
        }
        if (*next >= count) {
            if (walkStack.empty())
                return false;
            walkStack.pop_back();
            continue;
        }
        HostElement element = HostPDFEditReadGetElement(content, (*next)++);
        const int32_t type = HostPDFEditReadGetElementType(element);
        if (type == HostElementForm) {
            EnterForm(walkStack, element, matrices);
            continue;
        }
        if (type != HostElementContainer)
            continue;
        HostContent inner = HostPDFEditReadGetContainerContent(element);
        if (!MatchHitContainer(element, pSelectedLeaf->nCategory, pSelectedLeaf->nCheck)) {
            walkStack.push_back(FrameOf(inner, matrices));
            continue;
        }
        // A marked container without elements marks nothing.
        if (HostPDFEditReadGetElementCount(inner) < 1)
            continue;
        HostElement object = HostPDFEditReadGetElement(inner, 0);
        hit = PreflightHit{nCurrentPage, object, matrices};
        if (HostPDFEditReadGetElementType(object) == HostElementForm)
            EnterForm(walkStack, object, matrices);
        return true;
    }
}

void CPFMainDlg::ResetWalk() {
    walkStack.clear();
    pageWalk.nNext = 0;
}

bool CPFMainDlg::AcquireWalkPage(int page) {
    HostDocument doc = HostAcroViewDocViewGetDocument(avDoc);
    if (!doc)
        return false;
    currentPage = HostPDModelAcquirePage(doc, page);
    pageWalk.content = HostPagePDEContentAcquire(currentPage, gExtensionId);
    pageWalk.nCount = HostPDFEditReadGetElementCount(pageWalk.content);
    pageWalk.nNext = 0;
    return pageWalk.content != nullptr;
}

PreflightWalkState CPFMainDlg::ExchangeWalk(PreflightWalkState other) {
    std::swap(currentPage, other.page);
    std::swap(pageWalk, other.pageWalk);
    std::swap(walkStack, other.stack);
    std::swap(hits, other.hits);
    std::swap(drawnHits, other.drawnHits);
    std::swap(nCurrentPage, other.nPage);
    std::swap(nCurrentHit, other.nHit);
    return other;
}

void CPFMainDlg::ClearHits() {
    drawnHits.clear();
    hits.clear();
    ResetWalk();
    nCurrentHit = -1;
}

void CPFMainDlg::ReleaseCurrentPage() {
    GuardedHostCall(
        [&] {
            if (pageWalk.content) {
                pageWalk.content = nullptr;
                HostPagePDEContentRelease(currentPage, gExtensionId);
            }
            if (currentPage) {
                HostPage page = currentPage;
                currentPage = nullptr;
                HostPDModelReleasePage(page);
            }
        },
        [](int32_t) { HostAcroViewAlertNote("Failed to release page and its content element!"); });
    pageWalk.nCount = 0;
    ClearHits();
}

bool CPFMainDlg::CollectPageHits(int page) {
    bool found = false;
    GuardedHostCall(
        [&] {
            if (page != nCurrentPage)
                ReleaseCurrentPage();
            if (!pageWalk.content && !AcquireWalkPage(page))
                return;
            nCurrentPage = page;
            hits.clear();
            nCurrentHit = -1;
            ResetWalk();
            PreflightHit hit;
            while (NextMarkedObject(hit)) {
                hits.push_back(hit);
                ++nCurrentHit;
            }
            found = !hits.empty();
        },
        [](int32_t) { HostAcroViewAlertNote("Failed to parse page content!"); });
    return found;
}
