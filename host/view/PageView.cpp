/*
 * Drives one page view. It rebuilds the layout from the document's pages, moves the current page,
 * zoom and scroll, gathers invalid areas into one pending rectangle and runs drawing passes that
 * call the registered drawing procedures. Changes of position end in invalidate, which merges into
 * pending_; drawNow or runPendingPass later turns that area into a single pass. inPass_ stops a
 * nested pass from starting and keeps invalidations made inside a pass out of pending_. Each step,
 * including the start and end of every pass, is recorded in the drawing log.
 */
#include "view/PageView.h"

#include "core/Callbacks.h"
#include "core/Errors.h"
#include "core/PluginCall.h"
#include "document/Document.h"
#include "document/Pages.h"
#include "pdmodel/PageBoxes.h"
#include "view/DocViews.h"
#include "view/PageViewProcedures.h"

#include <algorithm>
#include <utility>

namespace host {

void PageView::refreshLayout() {
    Document& doc = owner_.document();
    std::vector<HostFixedRect> boxes;
    const int count = doc.pages().count();
    for (int i = 0; i < count; ++i) {
        HostFixedRect box{};
        QPDFObjectHandle dict = doc.pages().at(i).dict();
        // The CropBox is preferred; a page whose CropBox is not read falls back to its MediaBox.
        if (!pageBox(dict, "CropBox", box))
            pageBox(dict, "MediaBox", box);
        boxes.push_back(box);
    }
    layout_.setPages(std::move(boxes));
    // This keeps the current page in range after the page count shrinks; with no pages it becomes
    // 0.
    currentPage_ = std::clamp(currentPage_, 0, std::max(0, count - 1));
}

int PageView::setCurrentPage(int page) {
    if (page < 0 || page >= layout_.pageCount())
        raise(IndexOutOfRange);
    // exchange stores the new page and answers the old one; nothing is scrolled or invalidated.
    return std::exchange(currentPage_, page);
}

void PageView::goToPage(int page) {
    if (page < 0 || page >= layout_.pageCount())
        raise(IndexOutOfRange);
    // Only the vertical scroll changes: the page's layout top becomes scroll y, which puts its top
    // at device row 0.
    layout_.setScroll(layout_.scrollX(), layout_.pageTop(page));
    currentPage_ = page;
    log({DrawingEntry::GoToPage, {}, page});
    invalidate(nullptr);
}

void PageView::scrollToRect(const HostDevRect& rect, int32_t margin) {
    layout_.scrollToRect(rect, margin);
    log({DrawingEntry::ScrollToRect, rect, margin});
    invalidate(nullptr);
}

void PageView::zoomTo(HostFixed zoom) {
    if (zoom <= 0)
        raise(BadParameter);
    // shown is the device row of the current page's top before the zoom, and restoring it keeps
    // that row. A page at top 3030 with scroll 3000 is shown at 30; if its new top is 6060, scroll
    // becomes 6030.
    const int32_t shown = layout_.pageTop(currentPage_) - layout_.scrollY();
    layout_.setZoom(zoom);
    layout_.setScroll(layout_.scrollX(), layout_.pageTop(currentPage_) - shown);
    invalidate(nullptr);
}

void PageView::scrollTo(int32_t sx, int32_t sy) {
    layout_.setScroll(sx, sy);
    invalidate(nullptr);
}

void PageView::invalidate(const HostDevRect* rect) {
    const HostDevRect area = rect != nullptr ? *rect : layout_.aperture();
    log({DrawingEntry::Invalidate, area});
    // Inside a pass the request is only logged, so whatever a drawing procedure invalidates starts
    // no further pass.
    if (inPass_)
        return;
    if (!pending_) {
        pending_ = area;
        return;
    }
    // Areas merge into their bounding rectangle: (0,0,10,10) and then (20,20,30,30) leave
    // (0,0,30,30).
    pending_->left = std::min(pending_->left, area.left);
    pending_->top = std::min(pending_->top, area.top);
    pending_->right = std::max(pending_->right, area.right);
    pending_->bottom = std::max(pending_->bottom, area.bottom);
}

void PageView::drawNow(HostCallback extra) {
    if (inPass_)
        return;
    // Without a pending area the whole aperture is drawn; the pending area is cleared before the
    // pass begins.
    const HostDevRect update = pending_.value_or(layout_.aperture());
    pending_.reset();
    pass(update, extra);
}

void PageView::runPendingPass() {
    if (pending_ && !inPass_)
        drawNow();
}

void PageView::pass(const HostDevRect& update, HostCallback extra) {
    inPass_ = true;
    // This guard clears inPass_ and logs the pass end even when the pass is left by an exception.
    struct EndPass {
        PageView& view;
        ~EndPass() {
            view.inPass_ = false;
            view.log({DrawingEntry::PassEnd});
        }
    } end{*this};
    log({DrawingEntry::PassBegin, update});
    const int first = layout_.firstVisiblePage();
    const int last = layout_.lastVisiblePage();
    // When no page is visible both ends are -1, and the first >= 0 test keeps the loop from
    // logging page -1.
    for (int page = first; first >= 0 && page <= last; ++page)
        log({DrawingEntry::PageContent, layout_.pageRect(page), page});
    auto draw = [&](HostCallback proc, void* clientData) {
        runPluginProc<HostPageViewDrawProc>(proc, "page-view drawing procedure", handle(), &update,
                                            clientData);
    };
    // The loop runs over a copy, so a procedure that adds or removes drawing registrations changes
    // only later passes.
    for (const Registration& r : pageViewProcedures().drawing.snapshot())
        draw(r.proc, r.clientData);
    // The extra procedure runs last, with null client data.
    if (extra != nullptr)
        draw(extra, nullptr);
}

void PageView::setColor(const HostColorValue& color) {
    color_ = color;
    log({DrawingEntry::SetColor});
}

void PageView::log(DrawingEntry entry) {
    // Each entry is stamped with the colour that is current when it is logged.
    entry.color = color_;
    // A view redrawn for hours keeps only its recent drawing: once the log holds twice the
    // limit, the older half goes, so each entry is moved at most once.
    if (log_.size() >= 2 * kLogLimit)
        log_.erase(log_.begin(), log_.begin() + static_cast<std::ptrdiff_t>(kLogLimit));
    log_.push_back(std::move(entry));
}

} // namespace host
