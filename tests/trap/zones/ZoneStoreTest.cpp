// The zone store's numbering, order, selection and counts, on a store of ten pages without a
// view.
#include "TrapGeometry.h"
#include "TrapZoneStore.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh store of ten pages, passed nullptr as its first argument.
class ZoneStore : public ::testing::Test {
protected:
    // A rectangular zone numbered as a new zone is, put at the given place.
    uint16_t add(uint16_t page, uint16_t position = 0) {
        // NextZoneNumber is read before AddZone, just as a new zone gets its number.
        const uint16_t zone = store_.NextZoneNumber(page);
        store_.AddZone(page, zone, position, TrapZone::Make(0));
        return zone;
    }
    // Zone number 0 on every page, of kind 1, is the global zone; the added flag is set once all
    // pages have it.
    void addGlobalZones() {
        for (uint16_t page = 1; page <= store_.GetPageCount(); ++page)
            store_.AddZone(page, 0, 0, TrapZone::Make(1));
        store_.SetGlobalZonesAdded(1);
    }
    std::vector<uint16_t> order(uint16_t page) const {
        std::vector<uint16_t> zones;
        for (uint32_t i = 0; i < store_.GetZoneCount(page); ++i) {
            uint16_t zone = 0;
            store_.GetZoneByOrder(page, i, zone);
            zones.push_back(zone);
        }
        return zones;
    }
    TrapZoneStore store_{nullptr, 10};
};

// Trace on page 2: adding gives 1, 2 and 3; removing 2 keeps the highest number at 3, so the next
// zone is 4. Page 5 numbers on its own from 1. Raising its highest number to 9 and then to 3 keeps
// 9, so the next is 10.
TEST_F(ZoneStore, ZonesAreNumberedAboveTheHighestNumberEverHandedOut) {
    EXPECT_EQ(add(2), 1);
    EXPECT_EQ(add(2), 2);
    EXPECT_EQ(add(2), 3);
    store_.RemoveZone(2, 2);
    EXPECT_EQ(store_.GetMaxZoneNumber(2), 3);
    EXPECT_EQ(add(2), 4);
    EXPECT_EQ(add(5), 1);
    store_.RaiseMaxZoneNumber(5, 9);
    store_.RaiseMaxZoneNumber(5, 3);
    EXPECT_EQ(store_.NextZoneNumber(5), 10);
}

// After 65535 the next number reads 0 rather than wrapping, while page 4 still starts at 1.
TEST_F(ZoneStore, NumberingStopsAtTheLastNumberInsteadOfWrappingToTheGlobalZone) {
    store_.RaiseMaxZoneNumber(3, 65534);
    EXPECT_EQ(add(3), 65535);
    EXPECT_EQ(store_.NextZoneNumber(3), 0);
    EXPECT_EQ(store_.NextZoneNumber(4), 1);
}

// Trace: [1], then [2,1], then [2,1,3], then [2,4,1,3]. Zone 1 has index 2, zone 0 gives 0, and an
// absent zone gives the count, 4. An index past the end, or a page without zones, yields nullptr.
TEST_F(ZoneStore, PositionsPutZonesFirstOrAppendThem) {
    add(1);     // 1
    add(1);     // 2 in front of 1
    add(1, 99); // 3 appended
    add(1, 1);  // 4 second
    EXPECT_EQ(order(1), (std::vector<uint16_t>{2, 4, 1, 3}));
    EXPECT_EQ(store_.GetOrderIndex(1, 1), 2u);
    EXPECT_EQ(store_.GetOrderIndex(1, 0), 0u);
    EXPECT_EQ(store_.GetOrderIndex(1, 77), 4u);
    uint16_t zone = 0;
    EXPECT_EQ(store_.GetZoneByOrder(1, 4, zone), nullptr);
    EXPECT_EQ(store_.GetZoneByOrder(6, 0, zone), nullptr);
}

// Storing zone 1 again at position 0 moves it from [2,1] to the front rather than listing it
// twice.
TEST_F(ZoneStore, StoringAZoneAgainReplacesItInsteadOfListingItTwice) {
    add(1);
    add(1);
    store_.AddZone(1, 1, 0, TrapZone::Make(0));
    EXPECT_EQ(order(1), (std::vector<uint16_t>{1, 2}));
}

TEST_F(ZoneStore, RemovingTheLastZoneOfAPageDropsThePage) {
    add(4);
    store_.RemoveZone(4, 1);
    EXPECT_EQ(store_.GetZone(4, 1), nullptr);
    EXPECT_EQ(store_.GetZoneCount(4), 0u);
    EXPECT_EQ(store_.GetTotalZoneCount(), 0u);
    // A global zone on the page keeps it.
    addGlobalZones();
    add(4);
    store_.RemoveZone(4, 1);
    EXPECT_NE(store_.GetZone(4, 0), nullptr);
    store_.RemoveZone(4, 0);
    EXPECT_EQ(store_.GetZone(4, 0), nullptr);
    EXPECT_EQ(store_.GetZone(7, 0), nullptr);
    EXPECT_EQ(store_.GetGlobalZonesAdded(), 0);
}

// In the order [3,2,1], the front zone cannot come forward, the back zone cannot go backward, and
// the absent zones 0 and 9, like empty page 8, can do neither. BringForward(1,1) gives [3,1,2],
// and SendBackward(1,3) then gives [1,3,2].
TEST_F(ZoneStore, BringForwardAndSendBackwardStopAtTheEnds) {
    add(1);
    add(1);
    add(1); // order 3, 2, 1
    struct Case {
        uint16_t zone;
        bool forward;
        bool backward;
    };
    for (const Case c : {Case{3, false, true}, Case{2, true, true}, Case{1, true, false},
                         Case{0, false, false}, Case{9, false, false}}) {
        EXPECT_EQ(store_.CanBringForward(1, c.zone), c.forward) << c.zone;
        EXPECT_EQ(store_.CanSendBackward(1, c.zone), c.backward) << c.zone;
    }
    EXPECT_FALSE(store_.CanBringForward(8, 1));
    EXPECT_FALSE(store_.CanSendBackward(8, 1));
    store_.BringForward(1, 1);
    EXPECT_EQ(order(1), (std::vector<uint16_t>{3, 1, 2}));
    store_.SendBackward(1, 3);
    EXPECT_EQ(order(1), (std::vector<uint16_t>{1, 3, 2}));
}

// The ten global zones count as one, plus three zones, for a total of 4.
TEST_F(ZoneStore, TotalCountsTheGlobalZonesOnce) {
    addGlobalZones();
    add(1);
    add(1);
    add(6);
    EXPECT_EQ(store_.GetTotalZoneCount(), 4u);
}

TEST_F(ZoneStore, SelectionKeepsFlagsAndKeysTogether) {
    addGlobalZones();
    add(2);
    add(2);
    add(2);
    store_.SelectZone(2, 3, 0);
    // Selecting the global zone on page 1 marks it selected on every page, so page 9 reads 1. Its
    // entry reports page 1 and key 0, ahead of 2-3.
    store_.SelectZone(1, 0, 1);
    EXPECT_EQ(store_.GetSelectedCount(), 2u);
    EXPECT_TRUE(store_.IsGlobalSelected());
    EXPECT_EQ(store_.IsZoneSelected(9, 0), 1);
    uint16_t page = 0, zone = 0;
    EXPECT_EQ(store_.GetSelectedZone(0, page, zone), store_.GetZone(1, 0));
    EXPECT_EQ(MakeZoneKey(page, zone), 0u);
    EXPECT_EQ(page, 1);
    EXPECT_EQ(store_.GetSelectedZone(1, page, zone), store_.GetZone(2, 3));
    EXPECT_EQ(MakeZoneKey(page, zone), MakeZoneKey(2, 3));
    EXPECT_EQ(store_.GetSelectedZone(2, page, zone), nullptr);

    // Adding a selected zone unselects only that zone.
    store_.SelectZone(2, 3, 1);
    EXPECT_EQ(store_.IsZoneSelected(2, 3), 0);
    EXPECT_TRUE(store_.IsGlobalSelected());
    // Without add, the selection is replaced.
    store_.SelectZone(2, 1, 0);
    EXPECT_EQ(store_.GetSelectedCount(), 1u);
    EXPECT_EQ(store_.IsZoneSelected(5, 0), 0);
    EXPECT_EQ(store_.IsZoneSelected(2, 1), 1);
    // A zone that does not exist is not selected; a removed zone leaves the selection.
    store_.SelectZone(2, 40, 1);
    EXPECT_EQ(store_.GetSelectedCount(), 1u);
    store_.RemoveZone(2, 1);
    EXPECT_EQ(store_.GetSelectedCount(), 0u);
    store_.SelectZone(2, 2, 0);
    store_.ClearSelection();
    EXPECT_EQ(store_.IsZoneSelected(2, 2), 0);
}

// Writing the flag of absent zone 1-5 creates no zone. The global enabled flag reads through any
// page, here page 10.
TEST_F(ZoneStore, FlagsOfAbsentZonesReadZeroAndAreNotWritten) {
    add(1);
    store_.SetZoneEnabled(1, 1, 0);
    store_.SetZoneEnabled(1, 5, 1);
    EXPECT_EQ(store_.IsZoneEnabled(1, 1), 0);
    EXPECT_EQ(store_.IsZoneEnabled(1, 5), 0);
    EXPECT_EQ(store_.GetZone(1, 5), nullptr);
    addGlobalZones();
    store_.SetGlobalZonesEnabled(0);
    EXPECT_EQ(store_.IsZoneEnabled(10, 0), 0);
}

// The page goes in the high 16 bits and the zone in the low ones, except that any page's zone 0
// gives key 0, which splits back to page 1, zone 0.
TEST(ZoneKeys, KeysJoinPageAndZoneAndEveryGlobalZoneHasKeyZero) {
    EXPECT_EQ(MakeZoneKey(3, 5), 0x30005u);
    EXPECT_EQ(MakeZoneKey(3, 0), 0u);
    uint16_t page = 0, zone = 9;
    SplitZoneKey(0, page, zone);
    EXPECT_EQ(page, 1);
    EXPECT_EQ(zone, 0);
    SplitZoneKey(0xFFFFFFFF, page, zone);
    EXPECT_EQ(page, 0xFFFF);
    EXPECT_EQ(zone, 0xFFFF);
}

// The copy gets its own quad with the same rectangle, plus the flags. Once the source's quad is
// freed, copying again leaves the target with no quad.
TEST(ZoneCopy, CopiesTheQuadByValueOrDropsIt) {
    auto source = TrapZone::Make(0);
    RectToQuad(source->quad.get(), 1, 4, 3, 2);
    source->bSelected = 1;
    TrapZone target;
    CopyTrapZone(target, *source);
    ASSERT_TRUE(target.quad);
    EXPECT_NE(target.quad.get(), source->quad.get());
    EXPECT_TRUE(RectsEqual(QuadToRect(target.quad.get()), HostFixedRect{1, 4, 3, 2}));
    EXPECT_EQ(target.bSelected, 1);
    source->FreeQuad();
    CopyTrapZone(target, *source);
    EXPECT_FALSE(target.quad);
}

} // namespace
