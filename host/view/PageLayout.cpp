/*
 * Implements the page layout's measuring, visibility search and coordinate conversions. setPages
 * and setZoom rebuild the cached sizes and tops through measure; every other method only reads
 * that cache together with the scroll and aperture. Visible pages are found in two steps: binary
 * searches over the tops narrow the candidates by rows, then each candidate's columns are checked.
 * Conversions between page space and device space go through the page's box, the scale taken from
 * the zoom, the page's layout top and the scroll.
 */
#include "view/PageLayout.h"

#include "core/FixedPoint.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {
// HostFixed is 16.16 fixed point, so 98304 becomes 1.5.
double toDouble(HostFixed v) {
    return v / 65536.0;
}
// lround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int32_t roundToPixel(double v) {
    return static_cast<int32_t>(std::lround(v));
}

// Scrolls one axis so [low, high] lies within [0, size], or puts low at 0 when it cannot.
int32_t scrollAxis(int32_t scroll, int32_t low, int32_t high, int32_t size) {
    // A span wider than the aperture, or one starting before it, is scrolled so that low lands at
    // 0: low -20, high 30, size 100 gives scroll - 20.
    if (high - low > size || low < 0)
        return scroll + low;
    // Otherwise only an overhang past the far edge moves it: low 50, high 130, size 100 scrolls by
    // 30, leaving the span at [20, 100].
    if (high > size)
        return scroll + (high - size);
    return scroll;
}
} // namespace

void PageLayout::setPages(std::vector<HostFixedRect> boxes) {
    boxes_ = std::move(boxes);
    measure();
}

void PageLayout::setZoom(HostFixed zoom) {
    // An unchanged zoom skips the remeasure, which walks every page.
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    measure();
}

void PageLayout::measure() {
    // Every entry is rewritten below, so resizing only has to match the page count.
    sizes_.resize(boxes_.size());
    int64_t top = 0;
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const HostFixedRect& b = boxes_[i];
        PageSize& size = sizes_[i];
        size.top = top;
        // Width and height are rounded separately: a box 612 units wide at zoom 1.5 gives 918
        // pixels.
        size.width = roundToPixel(toDouble(b.right - b.left) * scale());
        // Height is top minus bottom because page space has y upwards.
        size.height = roundToPixel(toDouble(b.top - b.bottom) * scale());
        // Tops accumulate in 64 bits; pages 1,000 pixels high with the 10-pixel gap put page 3 at
        // 3,030.
        top += size.height + kGap;
    }
}

HostDevRect PageLayout::pageRect(int page) const {
    // Device coordinates are layout coordinates minus the scroll; every page starts at layout x 0,
    // so its left edge is -sx_.
    const int32_t top = pageTop(page) - sy_;
    return {-sx_, top, pageWidth(page) - sx_, top + pageHeight(page)};
}

bool PageLayout::meetsHorizontally(int page) const {
    const HostDevRect r = pageRect(page);
    // Both tests are strict: a page ending exactly at x 0, or starting exactly at width_, does not
    // meet the aperture.
    return r.right > 0 && r.left < width_;
}

int PageLayout::firstMeetingRows() const {
    // The first page whose bottom lies below the aperture's top edge.
    auto found = std::partition_point(sizes_.begin(), sizes_.end(), [&](const PageSize& size) {
        // Tops only rise, so this predicate holds for a prefix of pages; a page ending exactly at
        // the aperture's top still counts as above it.
        return size.top - sy_ + size.height <= 0;
    });
    return static_cast<int>(found - sizes_.begin());
}

int PageLayout::lastMeetingRows() const {
    // The last page whose top lies above the aperture's bottom edge.
    auto found = std::partition_point(sizes_.begin(), sizes_.end(), [&](const PageSize& size) {
        // The answer is one before the first page starting at or below the aperture's bottom; it
        // is -1 when even page 0 starts there.
        return size.top - sy_ < height_;
    });
    return static_cast<int>(found - sizes_.begin()) - 1;
}

int PageLayout::firstVisiblePage() const {
    const int last = lastMeetingRows();
    // Rows can meet while columns miss when the view is scrolled sideways past a narrow page, so
    // candidates are tried from the top.
    for (int i = firstMeetingRows(); i <= last; ++i)
        if (meetsHorizontally(i))
            return i;
    return -1;
}

int PageLayout::lastVisiblePage() const {
    const int first = firstMeetingRows();
    for (int i = lastMeetingRows(); i >= first; --i)
        if (meetsHorizontally(i))
            return i;
    return -1;
}

void PageLayout::toDevice(int page, HostFixedPoint point, int32_t& x, int32_t& y) const {
    const HostFixedRect& b = box(page);
    // Device y grows downwards, so it is measured down from the box's top: the point 72 units
    // right of and below the box's top-left corner, at zoom 2 with no scroll on a page at top 0,
    // gives (144, 144).
    x = roundToPixel(toDouble(point.h - b.left) * scale()) - sx_;
    y = pageTop(page) + roundToPixel(toDouble(b.top - point.v) * scale()) - sy_;
}

HostDevRect PageLayout::toDevice(int page, const HostFixedRect& rect) const {
    int32_t x1, y1, x2, y2;
    toDevice(page, {rect.left, rect.top}, x1, y1);
    toDevice(page, {rect.right, rect.bottom}, x2, y2);
    // Taking min and max of the two corners keeps the result normalised whatever orientation the
    // input rectangle has.
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

HostFixedPoint PageLayout::toPage(int page, int32_t x, int32_t y) const {
    const HostFixedRect& b = box(page);
    // This inverts toDevice, but without its rounding: device x 144 at zoom 2 with sx_ 0 gives
    // b.left + 72.
    const double h = toDouble(b.left) + (x + sx_) / scale();
    const double v = toDouble(b.top) - (y + sy_ - pageTop(page)) / scale();
    return {floatToFixed(h), floatToFixed(v)};
}

HostFixedRect PageLayout::toPage(int page, const HostDevRect& rect) const {
    const HostFixedPoint a = toPage(page, rect.left, rect.top);
    const HostFixedPoint c = toPage(page, rect.right, rect.bottom);
    // Page rectangles keep top as the larger v, hence max for top and min for bottom.
    return {std::min(a.h, c.h), std::max(a.v, c.v), std::max(a.h, c.h), std::min(a.v, c.v)};
}

void PageLayout::scrollToRect(const HostDevRect& rect, int32_t margin) {
    // The rectangle is normalised and grown by margin on every side; then each axis is scrolled on
    // its own.
    const HostDevRect r{
        std::min(rect.left, rect.right) - margin, std::min(rect.top, rect.bottom) - margin,
        std::max(rect.left, rect.right) + margin, std::max(rect.top, rect.bottom) + margin};
    sx_ = scrollAxis(sx_, r.left, r.right, width_);
    sy_ = scrollAxis(sy_, r.top, r.bottom, height_);
}

} // namespace host
