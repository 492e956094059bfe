// Rectangle tests, and the zone marker hit test.
#include "TrapHostFixture.h"

#include "TrapGeometry.h"

#include <cstring>

namespace {

// Edges count as inside for points, and touching rectangles count as overlapping, while a one-unit
// gap does not.
TEST(RectangleTests, EdgesCountAsInsideAndTouchingRectanglesOverlap) {
    EXPECT_EQ(PointInRect(0, 0, 10, 10, 10, 0), 1);
    EXPECT_EQ(PointInRect(0, 0, 10, 10, 11, 5), 0);
    struct Case {
        HostFixedRect b;
        int32_t expected;
    };
    const HostFixedRect a{0, 100, 100, 0};
    for (const Case c :
         {Case{{100, 50, 200, 0}, 1}, Case{{0, 200, 100, 100}, 1}, Case{{101, 50, 200, 0}, 0},
          Case{{0, -1, 100, -50}, 0}, Case{{20, 80, 30, 70}, 1}})
        EXPECT_EQ(RectsIntersect(a, c.b), c.expected) << c.b.left << "," << c.b.top;

    // The quad lists the corners from left-bottom through left-top, right-top and right-bottom.
    // Converting it back and offsetting by (5, -5) gives 15, 35, 35, 15.
    HostFixed quad[TrapZoneQuadValues];
    RectToQuad(quad, 10, 40, 30, 20);
    const HostFixed expected[] = {10, 20, 10, 40, 30, 40, 30, 20};
    EXPECT_EQ(std::memcmp(quad, expected, sizeof quad), 0);
    HostFixedRect rect = QuadToRect(quad);
    OffsetZoneRect(rect, 5, -5);
    EXPECT_TRUE(RectsEqual(rect, HostFixedRect{15, 35, 35, 15}));
}

class ZoneMarker : public TrapHostTest {};

TEST_F(ZoneMarker, TheMarkerShrinksWithTheZoom) {
    // A zone from (0, 0) to (200, 100) in points.
    auto zone = TrapZone::Make(0);
    // Converts points to 16.16 fixed values.
    const auto pt = [](double v) { return static_cast<HostFixed>(v * 65536); };
    RectToQuad(zone->quad.get(), 0, pt(100), pt(200), 0);
    struct Case {
        float zoom;
        double x, y;
        bool hit;
    };
    // At zoom 2 the marker's distances from the zone's right and bottom edges halve, so 27.5
    // becomes 13.75 and x 172.5 becomes 186.25. At zoom 0 nothing hits.
    for (const Case c :
         {Case{1, 172.5, 27.5, true}, Case{1, 195, 50, true}, Case{1, 196, 40, false},
          Case{1, 172, 40, false}, Case{2, 186.25, 13.75, true}, Case{2, 172.5, 27.5, false},
          Case{0, 180, 30, false}})
        EXPECT_EQ(HitTestZoneMarker(c.zoom, *zone, pt(c.x), pt(c.y)), c.hit)
            << c.zoom << " " << c.x << "," << c.y;
}

} // namespace
