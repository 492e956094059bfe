// The Area Tools, Arrange and View commands run from the menu and from the toolbars.
#include "TrapUiControls.h"

#include "TrapPreferences.h"

#include "view/Tools.h"

#include <algorithm>

namespace {

// Adds a helper that leaves page 1 with three separate 100 by 100 zones, drawn 50 points apart in
// a row.
class ZoneAndViewCommands : public TrapUiTest {
protected:
    // Zones 1, 2 and 3 on page 1; the last made is in front: order 3, 2, 1.
    void drawThreeZones() {
        drawZone(100, 100, 200, 200);
        drawZone(250, 100, 350, 200);
        drawZone(400, 100, 500, 200);
        // Puts the host's fallback tool back, so each test starts from the same tool whatever the
        // drawing left active.
        useTool(*HostAcroViewGetFallbackTool());
    }
};

// Each case pairs an area control with the tool record it must make active and with the other area
// control, whose mark must go off once this one is chosen.
TEST_F(ZoneAndViewCommands, AreaToolsMakeTheirToolActiveForGoodAndShowItMarked) {
    struct Case {
        const TrapControl& control;
        HostToolRec* tool;
        const TrapControl& other;
    };
    const Case cases[] = {{kPointer, &g_PointerTool, kRectZone},
                          {kRectZone, &g_RectZoneTool, kPointer}};
    // WaysOf gives the ways this control can be run, item or button, and each way is checked on
    // its own.
    for (const Case& c : cases)
        for (bool viaButton : WaysOf(c.control)) {
            SCOPED_TRACE(way(c.control.item, viaButton));
            // Going back to the fallback tool before each run makes the control start unmarked, so
            // the mark checked afterwards can only come from Execute.
            useTool(*HostAcroViewGetFallbackTool());
            EXPECT_FALSE(Marked(c.control, viaButton));
            EXPECT_TRUE(Execute(c.control, viaButton));
            EXPECT_EQ(host::tools().active(), c.tool);
            EXPECT_TRUE(Marked(c.control, viaButton));
            EXPECT_FALSE(Marked(c.other, viaButton));
        }
    // Active for good: the Rectangular Zone tool stays after a zone is drawn with it.
    Execute(kRectZone);
    // The drag from (100,100) to (200,200) draws one zone. The count of 1 shows the tool took the
    // drag, and the check after it shows the tool did not fall back after one use.
    drag(100, 100, 200, 200);
    EXPECT_EQ(zones().GetZoneCount(1), 1u);
    EXPECT_EQ(host::tools().active(), &g_RectZoneTool);
}

TEST_F(ZoneAndViewCommands, AToolChosenInOneDocumentStaysOnInTheNextOne) {
    ASSERT_TRUE(Execute(kRectZone));
    // The tool is chosen before the second document opens, and it must still be marked there on
    // the item and on the button.
    openAnother(2);
    EXPECT_TRUE(Marked(kRectZone));
    EXPECT_TRUE(Marked(kRectZone, true));
    EXPECT_FALSE(Marked(kPointer));
    // Two separate drags both become zones, so the tool lasts beyond a single zone in the new
    // document too.
    drag(100, 100, 200, 200);
    drag(300, 300, 400, 400);
    EXPECT_EQ(zones().GetZoneCount(1), 2u);
    EXPECT_EQ(host::tools().active(), &g_RectZoneTool);

    // Choosing the pointer moves the mark off the Rectangular Zone control.
    ASSERT_TRUE(Execute(kPointer));
    EXPECT_TRUE(Marked(kPointer));
    EXPECT_FALSE(Marked(kRectZone));
}

TEST_F(ZoneAndViewCommands, ArrangeIsEnabledOnlyForOneRectangularZoneThatCanMove) {
    drawThreeZones();
    // With drawThreeZones, order[0] is the last zone drawn, order[1] the middle one and order[2]
    // the first.
    const std::vector<uint16_t> order = orderOf(1); // front to back
    ASSERT_EQ(order.size(), 3u);
    struct Case {
        const char* what;
        std::vector<uint16_t> selected;
        bool global;
        bool forward;
        bool backward;
    };
    // A zone in front can only go back and a zone at the back can only come forward. No selection,
    // two zones or the global zone disable both commands.
    const Case cases[] = {
        {"nothing selected", {}, false, false, false},
        {"two zones", {order[1], order[2]}, false, false, false},
        {"the global zone", {}, true, false, false},
        {"the front zone", {order[0]}, false, false, true},
        {"a middle zone", {order[1]}, false, true, true},
        {"the back zone", {order[2]}, false, true, false},
    };
    // Builds the global zones and marks them as added on page 1, so the "global" case has a zone 0
    // to select.
    zones().BuildGlobalZones();
    zones().SetGlobalZonesAdded(1);
    for (const Case& c : cases)
        for (bool viaButton : {false, true}) {
            SCOPED_TRACE(way(c.what, viaButton));
            // selectOnly clears the whole selection first, so nothing left from the previous case
            // stays selected.
            selectOnly(c.selected);
            if (c.global)
                zones().SelectZone(1, 0, 1);
            EXPECT_EQ(Enabled(kBringForward, viaButton), c.forward);
            EXPECT_EQ(Enabled(kSendBackward, viaButton), c.backward);
        }
}

TEST_F(ZoneAndViewCommands, ArrangeMovesTheZoneOnePlaceAndUndoPutsItBack) {
    drawThreeZones();
    struct Case {
        const TrapControl& control;
        int step; // -1 one place to the front, +1 one place to the back
    };
    const Case cases[] = {{kBringForward, -1}, {kSendBackward, +1}};
    for (const Case& c : cases)
        for (bool viaButton : {false, true}) {
            SCOPED_TRACE(way(c.control.item, viaButton));
            const std::vector<uint16_t> before = orderOf(1);
            // The middle zone is the one moved because it has a neighbour on both sides, so both
            // steps are possible.
            const uint16_t moved = before[1];
            selectOnly({moved});
            const size_t undos = undoCount();
            ASSERT_TRUE(Execute(c.control, viaButton));

            std::vector<uint16_t> expected = before;
            // For example, with before = {3, 2, 1} and 2 moved, Bring Forward (step -1) swaps
            // places 1 and 0 to give {2, 3, 1}. Send Backward (+1) swaps places 1 and 2 to give
            // {3, 1, 2}.
            std::swap(expected[1], expected[1 + c.step]);
            EXPECT_EQ(orderOf(1), expected);
            EXPECT_EQ(undoCount(), undos + 1);
            EXPECT_TRUE(modified());
            // The undo title names the moved zone as page, dash, zone number and semicolon, for
            // example "1-2;".
            EXPECT_NE(undoTitle().find("1-" + std::to_string(moved) + ";"), std::string::npos)
                << undoTitle();

            // Undoing must restore the order exactly, so the next case starts from the same
            // stacking.
            ASSERT_TRUE(host::docViews().undo(*view_));
            EXPECT_EQ(orderOf(1), before);
        }
}

TEST_F(ZoneAndViewCommands, ViewSwitchesFlipTheirFlagShowItAndKeepItForTheNextStart) {
    struct Case {
        const TrapControl& control;
        // A pointer to the ShowParamSet member, so one loop can read and check each switch's flag
        // in g_ShowParamSet.
        int16_t ShowParamSet::*flag;
        const char* key;
    };
    const Case cases[] = {
        {kZones, &ShowParamSet::bShowZones, "bShowZones"},
        {kGlobalZones, &ShowParamSet::bShowGlobalZones, "bShowGlobalZones"},
        {kZonesFill, &ShowParamSet::bShowZoneFill, "bShowZoneFill"},
        {kTraps, &ShowParamSet::bShowTraps, "bShowTraps"},
        {kTrapHighlights, &ShowParamSet::bShowTrapsHighlights, "bShowTrapsHighlights"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const int16_t start = g_ShowParamSet.*c.flag;
        // Before anything runs, the item's mark must match the flag as it was loaded.
        EXPECT_EQ(Marked(c.control), start != 0);
        for (bool viaButton : {false, true}) {
            const int16_t before = g_ShowParamSet.*c.flag;
            ASSERT_TRUE(Execute(c.control, viaButton));
            EXPECT_EQ(g_ShowParamSet.*c.flag, before ? 0 : 1);
            // The mark is checked on the way that was not used, so running the button marks the
            // item and the item marks the button.
            EXPECT_EQ(Marked(c.control, !viaButton), before == 0);
        }
        // Once more through the item: each switch ends flipped from where it started.
        Execute(c.control);
        EXPECT_EQ(g_ShowParamSet.*c.flag, start ? 0 : 1);
    }
    // Shutting the loader down is what must leave the flags in GlobalParams.ini for the next
    // start.
    loader_.shutdown();
    for (const Case& c : cases) {
        char value[16] = "";
        GetPrivateProfileStringA("ShowParamSet", c.key, "", value, sizeof value,
                                 "C:\\Windows\\StelvarTrap\\GlobalParams.ini");
        // Each key must hold the decimal text of the flag as it ended, which is flipped from its
        // start value.
        EXPECT_EQ(value, std::to_string(g_ShowParamSet.*c.flag)) << c.key;
    }
}

TEST_F(ZoneAndViewCommands, ZoneSwitchesRedrawEveryOpenView) {
    // A second view is opened so the redraw is checked on more than the view where the command
    // ran.
    openAnother(1);
    for (const TrapControl* control : {&kZones, &kGlobalZones, &kZonesFill, &kTrapHighlights}) {
        SCOPED_TRACE(control->item);
        // Clearing every view's drawing log first means any pass found afterwards came from this
        // one command.
        for (host::DocView* view : host::docViews().views())
            view->pageView().clearLog();
        Execute(*control);
        for (host::DocView* view : host::docViews().views()) {
            const auto& log = view->pageView().drawingLog();
            // A PassBegin entry in a view's log shows that view was redrawn after the switch.
            EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const host::DrawingEntry& e) {
                return e.kind == host::DrawingEntry::PassBegin;
            }));
        }
    }
}

} // namespace
