// The walk over one page's content tree. Collecting a page and stepping to the next object both
// go through Next, so they meet the objects in the same order.
#include "PreflightContentWalk.h"

#include "GuardedHostCall.h"
#include "PluginStartup.h"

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
    return PreflightWalkFrame{content, 0, std::move(matrices)};
}

// The element at index, or null past the end of the list. The count, which has the host read
// the whole list, is asked only when the host refuses the index; a refusal within the list is
// a host error, raised again by asking once more.
HostElement ElementAt(HostContent content, int index) {
    HostElement element = nullptr;
    if (GuardedHostCall([&] { element = HostPDFEditReadGetElement(content, index); },
                        [](int32_t) {}))
        return element;
    if (index >= HostPDFEditReadGetElementCount(content))
        return nullptr;
    return HostPDFEditReadGetElement(content, index);
}

} // namespace

void PreflightContentWalk::Push(PreflightWalkFrame frame) {
    onStack.insert(frame.content);
    walkStack.push_back(std::move(frame));
}

void PreflightContentWalk::Pop() {
    onStack.erase(onStack.find(walkStack.back().content));
    walkStack.pop_back();
}

// The host gives every use of a form the same content, so a form drawing itself, directly or
// through other forms, would otherwise make the walk descend without end.
void PreflightContentWalk::EnterForm(HostElement form,
                                     const std::vector<HostFixedMatrix>& matrices) {
    const HostContent inner = HostPDFEditWriteGetFormContent(form);
    if (onStack.count(inner) == 0)
        Push(FrameOf(inner, FormToPage(form, matrices)));
}

bool PreflightContentWalk::Next(int category, int check, int page, PreflightHit& hit) {
    if (!pageWalk.content)
        return false;
    for (;;) {
        HostContent content;
        int* next;
        std::vector<HostFixedMatrix> matrices;
        if (walkStack.empty()) {
            content = pageWalk.content;
            next = &pageWalk.nNext;
        } else {
            PreflightWalkFrame& frame = walkStack.back();
            content = frame.content;
            next = &frame.nNext;
            matrices = frame.matrices;
        }
        HostElement element = ElementAt(content, *next);
        if (!element) {
            if (walkStack.empty())
                return false;
            Pop();
            continue;
        }
        ++*next;
        const int32_t type = HostPDFEditReadGetElementType(element);
        if (type == HostElementForm) {
            EnterForm(element, matrices);
            continue;
        }
        if (type != HostElementContainer)
            continue;
        HostContent inner = HostPDFEditReadGetContainerContent(element);
        if (!MatchHitContainer(element, category, check)) {
            Push(FrameOf(inner, matrices));
            continue;
        }
        // A marked container without elements marks nothing.
        if (HostPDFEditReadGetElementCount(inner) < 1)
            continue;
        HostElement object = HostPDFEditReadGetElement(inner, 0);
        hit = PreflightHit{page, object, matrices};
        if (HostPDFEditReadGetElementType(object) == HostElementForm)
            EnterForm(object, matrices);
        return true;
    }
}

void PreflightContentWalk::Reset() {
    walkStack.clear();
    onStack.clear();
    pageWalk.nNext = 0;
}

bool PreflightContentWalk::Acquire(HostDocument doc, int page) {
    const HostPage acquired = held.Page(HostPDModelAcquirePage(doc, page));
    pageWalk.content = held.Content(acquired, HostPagePDEContentAcquire(acquired, gExtensionId));
    pageWalk.nNext = 0;
    return pageWalk.content != nullptr;
}

void PreflightContentWalk::Release() {
    pageWalk.content = nullptr;
    // The page goes back even when the host refuses its content; one report either way.
    if (!held.Release())
        HostAcroViewAlertNote("Failed to release page and its content element!");
    Reset();
}
