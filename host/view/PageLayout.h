// The page view's coordinate model. Pages are laid out top to bottom, unrotated, left edges at
// x = 0, 10 pixels apart; a page shows its "CropBox" (its "MediaBox" when it has none). Device
// space is i32 pixels from the top-left corner of the visible area, y downwards.
//
// Every page's size in pixels and its layout top are kept, made again only when the zoom or the
// boxes change: a conversion costs the same on page 100,000 as on page 1, and the visible pages
// are found by a binary search over the tops, so a long document is drawn as fast as a short one.
#pragma once

#include "host/HostTypes.h"

#include <vector>

namespace host {

class PageLayout {
public:
    static constexpr int32_t kGap = 10;

    // The displayed box of every page, in order.
    void setPages(std::vector<HostFixedRect> boxes);
    void setZoom(HostFixed zoom);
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

    int32_t pageWidth(int page) const { return sizes_.at(page).width; }
    int32_t pageHeight(int page) const { return sizes_.at(page).height; }
    // The layout top of a page: the heights and gaps of the pages before it.
    int32_t pageTop(int page) const { return static_cast<int32_t>(sizes_.at(page).top); }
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
    struct PageSize {
        int64_t top; // never falls from one page to the next: boxes are normalised
        int32_t width;
        int32_t height;
    };

    double scale() const { return zoom_ / 65536.0; }
    // Sizes and tops of every page at the current zoom.
    void measure();
    // Whether a page whose rows lie in the aperture also has columns in it.
    bool meetsHorizontally(int page) const;
    // The pages whose rows meet the aperture's: [first, last], empty when first > last.
    int firstMeetingRows() const;
    int lastMeetingRows() const;

    std::vector<HostFixedRect> boxes_;
    std::vector<PageSize> sizes_;
    HostFixed zoom_ = HostFixedOne;
    int32_t sx_ = 0;
    int32_t sy_ = 0;
    int32_t width_ = 800;
    int32_t height_ = 1000;
};

} // namespace host
