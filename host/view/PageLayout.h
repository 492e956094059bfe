// The page view's coordinate model. Pages are laid out top to bottom, unrotated, left edges at
// x = 0, 10 pixels apart; a page shows its "CropBox" (its "MediaBox" when it has none). Device
// space is i32 pixels from the top-left corner of the visible area, y downwards.
#pragma once

#include "host/HostTypes.h"

#include <vector>

namespace host {

class PageLayout {
public:
    static constexpr int32_t kGap = 10;

    // The displayed box of every page, in order.
    void setPages(std::vector<HostFixedRect> boxes) { boxes_ = std::move(boxes); }
    void setZoom(HostFixed zoom) { zoom_ = zoom; }
    void setScroll(int32_t sx, int32_t sy) {
        sx_ = sx;
        sy_ = sy;
    }
    void setAperture(int32_t width, int32_t height) {
        width_ = width;
        height_ = height;
    }

    int pageCount() const { return static_cast<int>(boxes_.size()); }
    HostFixed zoom() const { return zoom_; }
    int32_t scrollX() const { return sx_; }
    int32_t scrollY() const { return sy_; }
    HostDevRect aperture() const { return {0, 0, width_, height_}; }
    const HostFixedRect& box(int page) const { return boxes_.at(page); }

    int32_t pageWidth(int page) const;
    int32_t pageHeight(int page) const;
    // The layout top of a page: the heights and gaps of the pages before it.
    int32_t pageTop(int page) const;
    // The page's rectangle in device space.
    HostDevRect pageRect(int page) const;
    // The first and last page any part of which lies in the aperture; -1 when none does.
    int firstVisiblePage() const;
    int lastVisiblePage() const;

    // Conversions through the given page's displayed box.
    HostDevRect toDevice(int page, const HostFixedRect& rect) const; // normalised
    void toDevice(int page, HostFixedPoint point, int32_t& x, int32_t& y) const;
    HostFixedPoint toPage(int page, int32_t x, int32_t y) const;
    HostFixedRect toPage(int page, const HostDevRect& rect) const; // normalised, top >= bottom

    // Scrolls by the least amount that brings the rectangle grown by margin into the aperture;
    // one that does not fit puts its top-left corner at the aperture's top-left.
    void scrollToRect(const HostDevRect& rect, int32_t margin);

private:
    double scale() const { return zoom_ / 65536.0; }

    std::vector<HostFixedRect> boxes_;
    HostFixed zoom_ = HostFixedOne;
    int32_t sx_ = 0;
    int32_t sy_ = 0;
    int32_t width_ = 800;
    int32_t height_ = 1000;
};

} // namespace host
