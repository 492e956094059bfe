// The page layout answers as the plain sums of page heights and gaps give them, for pages of
// mixed sizes at any zoom and scroll; only the visible pages are drawn.
#include "view/PageLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Checks host::PageLayout against Reference, which recomputes page tops, page visibility and the
// first and last visible page with plain loops, over six pages of mixed sizes, a set of zooms and
// scrolls, and an 800 by 1000 aperture. boxOf makes a 16.16 fixed box with left 0, bottom 0, top
// at the height and right at the width. Reference::size scales a fixed length by the zoom and
// rounds it; top sums the scaled heights of the earlier pages plus kGap after each one. The other
// tests check that new boxes or a new zoom move the later pages, and that an empty layout has no
// visible page.
HostFixedRect boxOf(double width, double height) {
    return {0, static_cast<HostFixed>(height * 65536), static_cast<HostFixed>(width * 65536), 0};
}

// The layout as the coordinate model states it, page by page.
struct Reference {
    std::vector<HostFixedRect> boxes;
    // The zoom as a double, where 1.0 is 100 %.
    double z;
    // Scroll offsets and the aperture size, in device pixels.
    int32_t sx, sy, width, height;

    // For example, 792 pt at a zoom of 1/3 gives 264.
    int32_t size(HostFixed low, HostFixed high) const {
        return static_cast<int32_t>(std::lround((high - low) / 65536.0 * z));
    }
    // For example, at zoom 1 with a gap of 10, page 2's top is 792+10+300+10 = 1112.
    int32_t top(int page) const {
        int32_t t = 0;
        for (int i = 0; i < page; ++i)
            t += size(boxes[i].bottom, boxes[i].top) + host::PageLayout::kGap;
        return t;
    }
    // A page is visible only when it overlaps the aperture strictly on both axes; a zero-height
    // page is visible only when its top lies strictly inside the aperture.
    bool visible(int page) const {
        const int32_t t = top(page) - sy;
        const int32_t b = t + size(boxes[page].bottom, boxes[page].top);
        const int32_t r = size(boxes[page].left, boxes[page].right) - sx;
        return b > 0 && t < height && r > 0 && -sx < width;
    }
    // Both first and last give -1 when no page is visible.
    int first() const {
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i)
            if (visible(i))
                return i;
        return -1;
    }
    int last() const {
        for (int i = static_cast<int>(boxes.size()) - 1; i >= 0; --i)
            if (visible(i))
                return i;
        return -1;
    }
};

TEST(PageLayout, AnswersAsThePageByPageSumsForMixedPagesZoomsAndScrolls) {
    // Letter, a narrow strip, a zero-height page, A4 landscape, a tall page, letter again.
    const std::vector<HostFixedRect> boxes{boxOf(612, 792), boxOf(50, 300),   boxOf(612, 0),
                                           boxOf(842, 595), boxOf(400, 2000), boxOf(612, 792)};
    struct Case {
        HostFixed zoom;
        int32_t sx, sy;
    };
    // The cases include negative scrolls, a scroll far past the last page (nothing visible) and
    // zooms under 1.
    const Case cases[] = {{HostFixedOne, 0, 0},         {HostFixedOne, 0, 795},
                          {HostFixedOne, 100, 1100},    {2 * HostFixedOne, 0, 3000},
                          {HostFixedOne / 3, 0, 0},     {HostFixedOne, 0, -2000},
                          {HostFixedOne, 0, 99999},     {HostFixedOne, 700, 0},
                          {HostFixedOne, -900, 0},      {3 * HostFixedOne / 4, 55, 1500},
                          {HostFixedOne / 10, 0, -500}, {HostFixedOne, 60, 1000}};
    host::PageLayout layout;
    layout.setPages(boxes);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << " " << c.sx << "," << c.sy);
        layout.setZoom(c.zoom);
        layout.setScroll(c.sx, c.sy);
        // 800 by 1000 is the size of the aperture the page view reports.
        const Reference ref{boxes, c.zoom / 65536.0, c.sx, c.sy, 800, 1000};
        EXPECT_EQ(layout.firstVisiblePage(), ref.first());
        EXPECT_EQ(layout.lastVisiblePage(), ref.last());
        for (int page = 0; page < static_cast<int>(boxes.size()); ++page) {
            EXPECT_EQ(layout.pageTop(page), ref.top(page)) << page;
            int32_t x = 0, y = 0;
            // The page point (36,10) is flipped: its device y lies below the page top by the box
            // top less 10, scaled.
            layout.toDevice(page, {36 << 16, 10 << 16}, x, y);
            EXPECT_EQ(y, ref.top(page) + ref.size(10 << 16, boxes[page].top) - c.sy) << page;
            EXPECT_EQ(x, ref.size(0, 36 << 16) - c.sx);
        }
    }
}

TEST(PageLayout, NewBoxesAndANewZoomMoveEveryLaterPage) {
    host::PageLayout layout;
    layout.setPages({boxOf(612, 792), boxOf(612, 792), boxOf(612, 792)});
    // Each page adds 792 + 10, so page 2 starts at 1604.
    EXPECT_EQ(layout.pageTop(2), 2 * 802);
    layout.setZoom(2 * HostFixedOne);
    // At zoom 2 the heights double but the gap stays 10.
    EXPECT_EQ(layout.pageTop(2), 2 * (1584 + 10));
    layout.setPages({boxOf(612, 100), boxOf(612, 792)});
    EXPECT_EQ(layout.pageCount(), 2);
    // The zoom of 2 is kept across setPages: 100*2 + 10 = 210.
    EXPECT_EQ(layout.pageTop(1), 210);
    // With only two pages, index 2 throws.
    EXPECT_THROW(layout.pageTop(2), std::out_of_range);
}

TEST(PageLayout, AnEmptyDocumentHasNoVisiblePage) {
    host::PageLayout layout;
    EXPECT_EQ(layout.firstVisiblePage(), -1);
    EXPECT_EQ(layout.lastVisiblePage(), -1);
}

} // namespace
