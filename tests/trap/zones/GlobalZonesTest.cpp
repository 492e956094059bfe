// Global zones built from the page box the preferences name, on a document whose two pages
// have different boxes: the first its own TrimBox, the second only inherited boxes.
#include "TrapHostFixture.h"

#include "DocTrapData.h"
#include "TrapGeometry.h"
#include "TrapPreferences.h"

#include "core/FaultInjection.h"
#include "view/Alerts.h"

namespace {

// This takes whole points in left, top, right, bottom order and scales each by HostFixedOne, so
// Points(0, 800, 600, 0) is a 600 by 800 box with top above bottom.
HostFixedRect Points(int left, int top, int right, int bottom) {
    return {left * HostFixedOne, top * HostFixedOne, right * HostFixedOne, bottom * HostFixedOne};
}

class GlobalZones : public TrapHostTest {
protected:
    // Zones belong to the rich PDF's trap data, and this returns its store.
    TrapZoneStore& store() {
        host::DocView& view = host::docViews().open(richPdf());
        return *FindDocTrapData(view.handle())->pZones;
    }
    // Zone 0 of a page is the global zone. A missing zone fails the check and gives an empty
    // rectangle.
    HostFixedRect rectOf(TrapZoneStore& zones, uint16_t page) {
        const TrapZone* zone = zones.GetZone(page, 0);
        EXPECT_NE(zone, nullptr) << page;
        return zone == nullptr ? HostFixedRect{} : QuadToRect(zone->quad.get());
    }
};

TEST_F(GlobalZones, EachPageTakesTheChosenBoxOrItsMediaBox) {
    struct Case {
        uint8_t box;
        HostFixedRect first;
        HostFixedRect second;
    };
    const HostFixedRect media = Points(0, 800, 600, 0);
    // Page 1 has its own TrimBox and both pages inherit a CropBox. A kind that finds no box, as
    // ArtBox and 7 do, falls back to the MediaBox.
    const Case cases[] = {
        {0, Points(30, 770, 570, 30), media},                    // TrimBox on page 1 only
        {2, Points(10, 790, 590, 10), Points(10, 790, 590, 10)}, // CropBox inherited by both
        {3, media, media},                                       // no ArtBox anywhere
        {7, media, media},                                       // an unknown kind
    };
    TrapZoneStore& zones = store();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.box));
        g_TrapPrefs.nGlobalZone2Box = c.box;
        zones.BuildGlobalZones();
        EXPECT_TRUE(RectsEqual(rectOf(zones, 1), c.first));
        EXPECT_TRUE(RectsEqual(rectOf(zones, 2), c.second));
        // The global zone is flagged as global but is not counted, so page 1 reports no zones and
        // a highest zone number of 0.
        EXPECT_EQ(zones.GetZone(1, 0)->bGlobal, 1);
        EXPECT_EQ(zones.GetZoneCount(1), 0u);
        EXPECT_EQ(zones.GetMaxZoneNumber(1), 0);
    }
    // Building global zones never sets the added flag, which stays 0.
    g_TrapPrefs.nGlobalZone2Box = 0;
    EXPECT_EQ(zones.GetGlobalZonesAdded(), 0);
}

// After a rebuild with the TrimBox, page 1's rectangle changes, but the enabled and selected
// states set after the first build remain.
TEST_F(GlobalZones, ARebuildKeepsTheFlagsOfExistingZones) {
    TrapZoneStore& zones = store();
    g_TrapPrefs.nGlobalZone2Box = 1;
    zones.BuildGlobalZones();
    zones.SetGlobalZonesAdded(1);
    zones.SetGlobalZonesEnabled(0);
    zones.SelectZone(2, 0, 0);
    g_TrapPrefs.nGlobalZone2Box = 0;
    zones.BuildGlobalZones();
    EXPECT_EQ(zones.IsZoneEnabled(2, 0), 0);
    EXPECT_EQ(zones.IsZoneSelected(1, 0), 1);
    EXPECT_TRUE(RectsEqual(rectOf(zones, 1), Points(30, 770, 570, 30)));
}

TEST_F(GlobalZones, AHostRaiseIsShownAndTheZonesBuiltBeforeItStay) {
    TrapZoneStore& zones = store();
    // HostPDModelGetPageBox is made to raise during the build. The zone built for page 1 before
    // the raise stays, page 2 gets none, and the raise ends as a Note alert.
    host::faults().raiseAt("HostPDModelGetPageBox", 2, 2);
    zones.BuildGlobalZones();
    EXPECT_NE(zones.GetZone(1, 0), nullptr);
    EXPECT_EQ(zones.GetZone(2, 0), nullptr);
    ASSERT_FALSE(host::alerts().log().empty());
    EXPECT_EQ(host::alerts().log().back().kind, host::AlertRecord::Note);
}

} // namespace
