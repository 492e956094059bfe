// A document view's one page view: the current page, zoom and scroll, the drawing passes with
// their log, and the pending invalid area.
#pragma once

#include "view/DrawingLog.h"
#include "view/PageLayout.h"

#include <optional>

namespace host {

class DocView;

class PageView {
public:
    explicit PageView(DocView& owner) : owner_(owner) {}

    // The number the host gave out for it (DocViews::open).
    HostPageView handle() const { return handle_; }
    DocView& docView() { return owner_; }

    // Reads the displayed boxes of the document's pages again.
    void refreshLayout();
    PageLayout& layout() { return layout_; }
    const PageLayout& layout() const { return layout_; }

    int currentPage() const { return currentPage_; }
    // Changes only the page the conversions use; answers the previous one.
    int setCurrentPage(int page);
    // Scrolls the page's top to the aperture's top, makes it current, invalidates the view.
    void goToPage(int page);
    void scrollToRect(const HostDevRect& rect, int32_t margin);
    // Operator actions: zoom (keeping the current page's top in place) and scroll.
    void zoomTo(HostFixed zoom);
    void scrollTo(int32_t sx, int32_t sy);

    // Marks an area (null: the whole view) for the next idle pass.
    void invalidate(const HostDevRect* rect);
    bool hasPendingPass() const { return pending_.has_value(); }
    // A drawing pass now: page content, then every drawing registration in order, then the
    // extra procedure when given (a drag's). Inside a pass of this view it only logs.
    void drawNow(HostCallback extra = nullptr);
    // The pass of the pending invalid area, when there is one.
    void runPendingPass();
    bool inPass() const { return inPass_; }

    // Drawing, logged with the current colour. The log keeps at least the last kLogLimit
    // entries (and at most twice as many): what one operator action draws, however many zones
    // or picks a page holds, without growing for the life of the view.
    static constexpr size_t kLogLimit = 4096;
    void setColor(const HostColorValue& color);
    void log(DrawingEntry entry);
    const std::vector<DrawingEntry>& drawingLog() const { return log_; }
    void clearLog() { log_.clear(); }

private:
    friend class DocViews;
    void pass(const HostDevRect& update, HostCallback extra);

    HostPageView handle_ = nullptr;
    DocView& owner_;
    PageLayout layout_;
    int currentPage_ = 0;
    std::optional<HostDevRect> pending_;
    bool inPass_ = false;
    HostColorValue color_{HostColorValueDeviceRGB, {0, 0, 0, 0}};
    std::vector<DrawingEntry> log_;
};

} // namespace host
