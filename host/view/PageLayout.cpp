#include "view/PageLayout.h"

#include "core/FixedPoint.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {
double toDouble(HostFixed v) {
    return v / 65536.0;
}
int32_t roundToPixel(double v) {
    return static_cast<int32_t>(std::lround(v));
}

// Scrolls one axis so [low, high] lies within [0, size], or puts low at 0 when it cannot.
int32_t scrollAxis(int32_t scroll, int32_t low, int32_t high, int32_t size) {
    if (high - low > size || low < 0)
        return scroll + low;
    if (high > size)
        return scroll + (high - size);
    return scroll;
}
} // namespace

int32_t PageLayout::pageWidth(int page) const {
    const HostFixedRect& b = box(page);
    return roundToPixel(toDouble(b.right - b.left) * scale());
}

int32_t PageLayout::pageHeight(int page) const {
    const HostFixedRect& b = box(page);
    return roundToPixel(toDouble(b.top - b.bottom) * scale());
}

int32_t PageLayout::pageTop(int page) const {
    int32_t top = 0;
    for (int i = 0; i < page; ++i)
        top += pageHeight(i) + kGap;
    return top;
}

HostDevRect PageLayout::pageRect(int page) const {
    const int32_t top = pageTop(page) - sy_;
    return {-sx_, top, pageWidth(page) - sx_, top + pageHeight(page)};
}

int PageLayout::firstVisiblePage() const {
    for (int i = 0; i < pageCount(); ++i) {
        const HostDevRect r = pageRect(i);
        if (r.bottom > 0 && r.top < height_ && r.right > 0 && r.left < width_)
            return i;
    }
    return -1;
}

int PageLayout::lastVisiblePage() const {
    for (int i = pageCount() - 1; i >= 0; --i) {
        const HostDevRect r = pageRect(i);
        if (r.bottom > 0 && r.top < height_ && r.right > 0 && r.left < width_)
            return i;
    }
    return -1;
}

void PageLayout::toDevice(int page, HostFixedPoint point, int32_t& x, int32_t& y) const {
    const HostFixedRect& b = box(page);
    x = roundToPixel(toDouble(point.h - b.left) * scale()) - sx_;
    y = pageTop(page) + roundToPixel(toDouble(b.top - point.v) * scale()) - sy_;
}

HostDevRect PageLayout::toDevice(int page, const HostFixedRect& rect) const {
    int32_t x1, y1, x2, y2;
    toDevice(page, {rect.left, rect.top}, x1, y1);
    toDevice(page, {rect.right, rect.bottom}, x2, y2);
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

HostFixedPoint PageLayout::toPage(int page, int32_t x, int32_t y) const {
    const HostFixedRect& b = box(page);
    const double h = toDouble(b.left) + (x + sx_) / scale();
    const double v = toDouble(b.top) - (y + sy_ - pageTop(page)) / scale();
    return {floatToFixed(h), floatToFixed(v)};
}

HostFixedRect PageLayout::toPage(int page, const HostDevRect& rect) const {
    const HostFixedPoint a = toPage(page, rect.left, rect.top);
    const HostFixedPoint c = toPage(page, rect.right, rect.bottom);
    return {std::min(a.h, c.h), std::max(a.v, c.v), std::max(a.h, c.h), std::min(a.v, c.v)};
}

void PageLayout::scrollToRect(const HostDevRect& rect, int32_t margin) {
    const HostDevRect r{
        std::min(rect.left, rect.right) - margin, std::min(rect.top, rect.bottom) - margin,
        std::max(rect.left, rect.right) + margin, std::max(rect.top, rect.bottom) + margin};
    sx_ = scrollAxis(sx_, r.left, r.right, width_);
    sy_ = scrollAxis(sy_, r.top, r.bottom, height_);
}

} // namespace host
