// Name tables of the enumerations, rectangle tests, and the zone marker hit test.
#include "TrapHostFixture.h"

#include "TrapGeometry.h"
#include "TrapNameTables.h"

#include <cstring>

namespace {

// Each name function maps a value to its name, for instance InkTypeName 4 gives "Normal". Each
// FromName function matches exactly and is case-sensitive, so "opaque", "MM", an empty string and
// null all give 0.
TEST(NameTables, ValuesOutsideTheTableGiveTheFirstNameAndNamesMatchExactly) {
    struct Case {
        const char* (*name)(uint32_t);
        uint32_t value;
        const char* expected;
    };
    const Case names[] = {
        {InkTypeName, 3, "OpaqueIgnore"}, {InkTypeName, 4, "Normal"},
        {ImageQualityName, 2, "Best"},    {TrapEndStyleName, 1, "Overlap"},
        {TrapJointStyleName, 9, "Bevel"}, {TrapJointStyleName, 2, "Miter"},
        {TrapWidthUnitName, 2, "inch"},   {PlacementName, 3, "Spread"},
        {PageBoxName, 0, "TrimBox"},      {PageBoxName, 4, "BleedBox"},
        {PageBoxName, 7, "MediaBox"},
    };
    for (const Case& c : names)
        EXPECT_STREQ(c.name(c.value), c.expected) << c.value;

    struct Back {
        uint8_t (*value)(const char*);
        const char* name;
        uint8_t expected;
    };
    const Back values[] = {
        {InkTypeFromName, "OpaqueIgnore", 3}, {InkTypeFromName, "opaque", 0},
        {InkTypeFromName, nullptr, 0},        {ImageQualityFromName, "Higher", 1},
        {TrapEndStyleFromName, "Overlap", 1}, {TrapJointStyleFromName, "Round", 1},
        {TrapWidthUnitFromName, "mm", 1},     {TrapWidthUnitFromName, "MM", 0},
        {PlacementFromName, "Choke", 2},      {PlacementFromName, "", 0},
    };
    for (const Back& b : values)
        EXPECT_EQ(b.value(b.name), b.expected) << (b.name ? b.name : "(null)");
}

// A point on the edge at x 10 counts as inside, while x 11 is outside.
TEST(RectangleTests, EdgesCountAsInsideAndTouchingRectanglesOverlap) {
    EXPECT_EQ(PointInRect(0, 0, 10, 10, 10, 0), 1);
    EXPECT_EQ(PointInRect(0, 0, 10, 10, 11, 5), 0);
    struct Case {
        HostFixedRect b;
        int32_t expected;
    };
    // Rectangle `a` is 100 square with top 100 and bottom 0. Sharing the x 100 edge or the y 100
    // edge counts as overlap, a gap of one unit does not, and a nested rectangle does.
    const HostFixedRect a{0, 100, 100, 0};
    for (const Case c :
         {Case{{100, 50, 200, 0}, 1}, Case{{0, 200, 100, 100}, 1}, Case{{101, 50, 200, 0}, 0},
          Case{{0, -1, 100, -50}, 0}, Case{{20, 80, 30, 70}, 1}})
        EXPECT_EQ(RectsIntersect(a, c.b), c.expected) << c.b.left << "," << c.b.top;

    // RectToQuad(10, 40, 30, 20) lists the corners (10,20), (10,40), (30,40), (30,20). QuadToRect
    // turns them back, and the offset then moves the rectangle by 5 in x and -5 in y.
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
    // At zoom 1 the hits run from x 172.5 to 195, and 172 and 196 miss. At zoom 2 the distances
    // from the right and bottom edges halve, so 27.5 becomes 13.75 and x 172.5 becomes 186.25. At
    // zoom 0 nothing hits.
    for (const Case c :
         {Case{1, 172.5, 27.5, true}, Case{1, 195, 50, true}, Case{1, 196, 40, false},
          Case{1, 172, 40, false}, Case{2, 186.25, 13.75, true}, Case{2, 172.5, 27.5, false},
          Case{0, 180, 30, false}})
        EXPECT_EQ(HitTestZoneMarker(c.zoom, *zone, pt(c.x), pt(c.y)), c.hit)
            << c.zoom << " " << c.x << "," << c.y;
}

} // namespace
