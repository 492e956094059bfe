/*
 * Walks nested page content depth first without recursion, keeping one Level per open list with
 * its remaining count and its matrix. Next hands out elements of the top list from last to first
 * and pushes each index onto the shared path. The caller then calls Leave or enters the element
 * through EnterForm or EnterList, and each list that runs out is popped along with the path index
 * of the element that held it.
 */
#include "PageElementStack.h"

#include "ObjectLocators.h"

PageElementStack::PageElementStack(HostContent content, const HostFixedMatrix* matrix,
                                   ObjectPath& path)
    : path_(path) {
    // Null content leaves the stack empty, so the first Next returns null.
    if (content != nullptr)
        Push(content, matrix, false);
}

void PageElementStack::Push(HostContent content, const HostFixedMatrix* matrix, bool form) {
    // next starts at the count, so the first element met is the list's last; with no matrix the
    // level is in page space.
    open_.push_back({content, HostPDFEditReadGetElementCount(content),
                     matrix ? *matrix : HostFixedMatrix{}, matrix != nullptr, form});
}

HostElement PageElementStack::Next() {
    while (!open_.empty()) {
        Level& level = open_.back();
        if (level.next > 0) {
            const int32_t index = --level.next;
            path_.push_back(index);
            return HostPDFEditReadGetElement(level.content, index);
        }
        // A form's content leaves the form path only once its list is finished.
        if (level.formEntered)
            forms_.Leave();
        open_.pop_back();
        // The starting list has no holding element on the path, so nothing is popped for it.
        if (!open_.empty())
            path_.pop_back(); // the element that held the list
    }
    return nullptr;
}

bool PageElementStack::EnterForm(HostElement form) {
    const HostContent inner = InnerContentOf(form);
    if (!forms_.Enter(inner))
        return false;
    HostFixedMatrix matrix{};
    HostPDFEditWriteGetFormMatrix(form, &matrix);
    // The form matrix is combined with the running matrix, so the new level still maps to page
    // space.
    if (const HostFixedMatrix* running = Matrix())
        HostAcroSupportConcatMatrix(&matrix, &matrix, running);
    Push(inner, &matrix, true);
    return true;
}

bool PageElementStack::EnterList(HostContent list) {
    if (list == nullptr)
        return false;
    // Containers and groups add no transform: the new list takes the enclosing level's matrix, and
    // an element must have been met.
    const Level& level = open_.back();
    const HostFixedMatrix matrix = level.matrix;
    Push(list, level.hasMatrix ? &matrix : nullptr, false);
    return true;
}

const HostFixedMatrix* PageElementStack::Matrix() const {
    return open_.empty() || !open_.back().hasMatrix ? nullptr : &open_.back().matrix;
}
