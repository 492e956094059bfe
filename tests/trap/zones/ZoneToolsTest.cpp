// The operator with the Rectangular Zone and Pointer tools: making zones, selecting by click
// and marquee, moving and resizing, the cursors and the Delete key.
#include "ZoneToolsFixture.h"

#include "ParamSetFile.h"
#include "TrapAtoms.h"
#include "TrapPreferences.h"

#include "core/FaultInjection.h"
#include "core/StrictMode.h"
#include "view/Tools.h"

namespace {

constexpr HostDevRect kZoneA{100, 100, 200, 250};
constexpr HostDevRect kZoneB{300, 300, 400, 400};

class ZoneTools : public ZoneToolsTest {
protected:
    // Draws A before B, so A becomes zone 1 and B zone 2 of page 1. B is drawn last, so it ends up
    // first in the page's order and is the only zone selected.
    void drawBothZones() {
        drawZone(kZoneA.left, kZoneA.top, kZoneA.right, kZoneA.bottom);
        drawZone(kZoneB.left, kZoneB.top, kZoneB.right, kZoneB.bottom);
    }
    // Builds the document's global zones and sets their added flag; test AClickInsideAGlobalZone
    // finds one under (500, 600), which lies outside both A and B.
    void addGlobalZones() {
        zones().BuildGlobalZones();
        zones().SetGlobalZonesAdded(1);
    }
    // Draws zone A with the set, written into a file of that name, as the preferences' default
    // parameter set; answers the new zone's set.
    const TrapParamSet* drawZoneWithDefaultSet(TrapParamSet set, const char* name) {
        // The result is not checked, so a folder left by an earlier call does not stop the helper.
        CreateDirectoryA("C:\\sets", nullptr);
        // The expectation takes 1 as a written file, so a failed write shows here rather than as a
        // wrong set further on.
        EXPECT_EQ(WriteParamSetFile(set, CString("C:\\sets\\") + name), 1);
        g_TrapPrefs.strParamFolder = "C:\\sets";
        // Folder and name together say where the next zone drawn finds its set; only the drawing
        // below sees this name, as it is put back at once.
        g_TrapPrefs.strDefaultParam = name;
        drawZone(kZoneA.left, kZoneA.top, kZoneA.right, kZoneA.bottom);
        // Puts back the name a new zone's set carries by default ("Initial", as test
        // ADragMakesAZone checks), so later draws in the same test do not take this file.
        g_TrapPrefs.strDefaultParam = "Initial";
        // Reads the set at (1, 1). The zone just drawn is numbered 1 only if no zone was drawn on
        // page 1 before this helper was called.
        return sets().Get(1, 1);
    }
};

TEST_F(ZoneTools, BothToolsAreRegisteredAndActivationSetsTheDocumentsFlags) {
    // Each tool must be found in the host's registry by its atom, and must be the very object the
    // plug-in holds.
    EXPECT_EQ(host::tools().byType(g_TrapAtoms.rectZoneTool), &g_RectZoneTool);
    EXPECT_EQ(host::tools().byType(g_TrapAtoms.pointerTool), &g_PointerTool);
    struct Case {
        HostToolRec* tool;
        HostBool rectOn;
        HostBool pointerOn;
    };
    // The host's fallback tool is neither zone tool, so activating it must clear both flags; this
    // shows the flags follow the active tool rather than stay set once raised.
    const Case cases[] = {
        {&g_RectZoneTool, 1, 0},
        {&g_PointerTool, 0, 1},
        {HostAcroViewGetFallbackTool(), 0, 0},
    };
    for (const Case& c : cases) {
        // The second argument 1 keeps the tool active; test AToolTakenForOneUse passes 0 for a
        // tool taken for one use.
        HostAcroViewSetActiveTool(c.tool, 1);
        EXPECT_EQ(IsRectZoneToolOn(), c.rectOn);
        EXPECT_EQ(IsPointerToolOn(), c.pointerOn);
    }
}

TEST_F(ZoneTools, ADragMakesAZoneFirstInOrderAndSelectedAlone) {
    drawBothZones();
    EXPECT_TRUE(RectsEqual(rectOf(1, 1), onPage(kZoneA)));
    EXPECT_TRUE(RectsEqual(rectOf(1, 2), onPage(kZoneB)));
    // Zone numbers follow the drawing order, 1 then 2, but the page's order lists the newest zone
    // first: {2, 1}.
    EXPECT_EQ(orderOf(1), (std::vector<uint16_t>{2, 1}));
    // Drawing replaces the selection: zone 1, selected when it was drawn, is dropped and only 1-2
    // is left.
    EXPECT_EQ(selection(), (std::vector<TrapZoneKey>{MakeZoneKey(1, 2)}));
    ASSERT_NE(sets().Get(1, 2), nullptr);
    EXPECT_STREQ(sets().Get(1, 2)->strName, "Initial");
    // The title names each zone as page-zone followed by a semicolon.
    EXPECT_EQ(undoTitle(), "Halvorn Undo Add Trap Zone:1-2;");
    EXPECT_TRUE(modified());
}

TEST_F(ZoneTools, ADragWithoutWidthOrHeightMakesNothing) {
    // A press and release on one point, a drag with no height and a drag with no width: each must
    // be refused, not made into an empty zone.
    const HostDevRect ends[] = {{150, 150, 150, 150}, {150, 150, 250, 150}, {150, 150, 150, 260}};
    for (const HostDevRect& e : ends) {
        drawZone(e.left, e.top, e.right, e.bottom);
        // Checked after every case, so a zone left by an earlier case would show up here too.
        EXPECT_EQ(zones().GetTotalZoneCount(), 0u);
        EXPECT_EQ(undoCount(), 0u);
    }
}

TEST_F(ZoneTools, AToolTakenForOneUseHandsBackToTheHostsTool) {
    // Passing 0 takes the tool for one use only; drag works with whichever tool is active.
    HostAcroViewSetActiveTool(&g_RectZoneTool, 0);
    drag(kZoneA.left, kZoneA.top, kZoneA.right, kZoneA.bottom);
    EXPECT_NE(zones().GetZone(1, 1), nullptr);
    // Once the one zone is made, the host's fallback tool is active again.
    EXPECT_EQ(HostAcroViewGetActiveTool(), HostAcroViewGetFallbackTool());
}

TEST_F(ZoneTools, ANewZoneTakesTheDefaultParameterSetOfThePreferences) {
    // Only the step limit is changed, so finding 40 on the zone's set shows the set came from the
    // file.
    TrapParamSet tight;
    tight.rules.nStepLimit = 40;
    const TrapParamSet* set = drawZoneWithDefaultSet(tight, "tight.etp");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->rules.nStepLimit, 40);
    // The set is named after the file it came from.
    EXPECT_STREQ(set->strName, "tight.etp");
}

TEST_F(ZoneTools, ANewZonesDefaultSetKeepsDensityLimitsAtTheLowestTheyMayBe) {
    // Both density limits are set to 0.001, which the test's name takes as the lowest value
    // allowed; the new zone's set must keep exactly that value, neither raised nor reset.
    TrapParamSet thin;
    thin.rules.fComDensityLimit = 0.001f;
    thin.rules.fBlackDensityLimit = 0.001f;
    const TrapParamSet* set = drawZoneWithDefaultSet(thin, "thin.etp");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->rules.fComDensityLimit, 0.001f);
    EXPECT_EQ(set->rules.fBlackDensityLimit, 0.001f);
}

TEST_F(ZoneTools, ClicksSelectAndTheAddKeyToggles) {
    drawBothZones();
    useTool(g_PointerTool);
    struct Case {
        int32_t x, y;
        uint32_t modifiers;
        std::vector<TrapZoneKey> selected;
    };
    // Steps run in order, each from the selection the one before left. A plain click on A selects
    // A alone, the add key on B adds B, and the add key on A again takes A out. A plain click
    // where no zone lies then clears the selection.
    const Case steps[] = {
        {150, 150, 0, {MakeZoneKey(1, 1)}},
        {350, 350, host::kShiftKey, {MakeZoneKey(1, 1), MakeZoneKey(1, 2)}},
        {150, 150, host::kShiftKey, {MakeZoneKey(1, 2)}},
        {500, 600, 0, {}},
    };
    for (const Case& c : steps) {
        host::input().click(pv(), c.x, c.y, c.modifiers);
        EXPECT_EQ(selection(), c.selected) << c.x << "," << c.y;
        // IsZoneSelected must agree with the selection list: count gives 1 when 1-1 is in the
        // expected list and 0 when it is not.
        EXPECT_EQ(zones().IsZoneSelected(1, 1),
                  std::count(c.selected.begin(), c.selected.end(), MakeZoneKey(1, 1)));
    }
}

TEST_F(ZoneTools, AClickInsideAGlobalZoneSelectsItButAMarqueeNever) {
    addGlobalZones();
    drawBothZones();
    useTool(g_PointerTool);
    // Outside A and B, (500, 600) lies only in the global zones, so the selection holds the key 0
    // and the global zone reads as selected.
    host::input().click(pv(), 500, 600);
    EXPECT_EQ(selection(), (std::vector<TrapZoneKey>{0}));
    EXPECT_EQ(zones().IsZoneSelected(2, 0), 1);
    // The marquee encloses A and B and replaces the selection with them alone. The global zone is
    // left out even though it covers the marquee.
    drag(20, 20, 450, 450);
    EXPECT_EQ(selection(), (std::vector<TrapZoneKey>{MakeZoneKey(1, 1), MakeZoneKey(1, 2)}));
}

TEST_F(ZoneTools, AMarqueeSelectsZonesOfTheCurrentPageOnlyAndTheAddKeyToggles) {
    drawBothZones();
    // A zone of page 2 whose page rectangle lies under the marquee's.
    auto other = TrapZone::Make(0);
    const HostFixedRect r = onPage(kZoneA);
    RectToQuad(other->quad.get(), r.left, r.top, r.right, r.bottom);
    // Stored under page 2, so a marquee drawn in this view over page 1 must leave it alone.
    zones().AddZone(2, 1, 0, std::move(other));
    useTool(g_PointerTool);
    host::input().click(pv(), 150, 150);
    // With the add key the marquee toggles each page-1 zone under it. A, selected by the click,
    // goes out and B comes in, leaving {1-2}; the page-2 zone is untouched.
    drag(20, 20, 450, 450, host::kShiftKey);
    EXPECT_EQ(selection(), (std::vector<TrapZoneKey>{MakeZoneKey(1, 2)}));
    // Without the add key the same marquee replaces the selection with both page-1 zones.
    drag(20, 20, 450, 450);
    EXPECT_EQ(selection(), (std::vector<TrapZoneKey>{MakeZoneKey(1, 1), MakeZoneKey(1, 2)}));
}

TEST_F(ZoneTools, DraggingASelectedZoneMovesTheSelectedZonesOfThePage) {
    drawBothZones();
    useTool(g_PointerTool);
    // A is selected and then B added, so the drag that starts inside A moves both.
    host::input().click(pv(), 150, 150);
    host::input().click(pv(), 350, 350, host::kShiftKey);
    // Empties the drawing log so the search below sees only the feedback of this drag.
    pv().clearLog();
    drag(150, 150, 180, 190);
    // The drag moves by (30, 40). A's (100, 100, 200, 250) becomes (130, 140, 230, 290), and B's
    // (300, 300, 400, 400) becomes (330, 340, 430, 440).
    EXPECT_TRUE(RectsEqual(rectOf(1, 1), onPage({130, 140, 230, 290})));
    EXPECT_TRUE(RectsEqual(rectOf(1, 2), onPage({330, 340, 430, 440})));
    EXPECT_EQ(undoTitle(), "Halvorn Undo Dragging Trap Zones:1-1;1-2;");
    EXPECT_EQ(cursorShown(), "#138");
    bool feedback = false;
    // Looks for a drag outline at A's moved place; only its left, top and right are matched.
    for (const host::DrawingEntry& e : pv().drawingLog())
        feedback = feedback || (e.kind == host::DrawingEntry::DragOutline && e.rect.left == 130 &&
                                e.rect.top == 140 && e.rect.right == 230);
    EXPECT_TRUE(feedback);
    // Moving keeps both zones selected.
    EXPECT_EQ(selection().size(), 2u);
    // The feedback drew inside the tracking passes and never asked for a pass of its own.
    EXPECT_EQ(host::strictMode().nestedDrawNows(), 0);
}

TEST_F(ZoneTools, APressWithoutMovementMovesNothingAndRecordsNothing) {
    drawBothZones();
    // Clears the document's flags given by 1, after which modified() reads false, so the last
    // check shows whether the press set the flag again.
    HostPDModelClearDocFlags(document(), 1);
    useTool(g_PointerTool);
    const size_t entries = undoCount();
    // A press and release at the same spot inside B with the pointer: B must stay where it is and
    // no undo entry may be made.
    drag(350, 350, 350, 350);
    EXPECT_TRUE(RectsEqual(rectOf(1, 2), onPage(kZoneB)));
    EXPECT_EQ(undoCount(), entries);
    EXPECT_FALSE(modified());
}

TEST_F(ZoneTools, AGrabHandleResizesTheZoneWithEitherTool) {
    struct Case {
        HostToolRec* tool;
        int32_t x, y, toX, toY;
        HostDevRect expected;
    };
    // Each case grabs one corner of A and drags it while the opposite corner stays put. Top-left
    // (100, 100) dragged to (90, 80) gives (90, 80, 200, 250). Top-right (200, 100) dragged to
    // (230, 90) moves the right edge to 230 and the top to 90.
    const Case cases[] = {
        {&g_PointerTool, 100, 100, 90, 80, {90, 80, 200, 250}},
        {&g_PointerTool, 200, 250, 215, 255, {100, 100, 215, 255}},
        {&g_RectZoneTool, 200, 100, 230, 90, {100, 90, 230, 250}},
        {&g_RectZoneTool, 100, 250, 120, 260, {120, 100, 200, 260}},
    };
    drawZone(kZoneA.left, kZoneA.top, kZoneA.right, kZoneA.bottom);
    for (const Case& c : cases) {
        // Labels the case by its grab point, e.g. 200100 for (200, 100).
        SCOPED_TRACE(c.x * 1000 + c.y);
        useTool(*c.tool);
        drag(c.x, c.y, c.toX, c.toY);
        EXPECT_TRUE(RectsEqual(rectOf(1, 1), onPage(c.expected)));
        EXPECT_EQ(undoTitle(), "Halvorn Undo Resize Trap Zone:1-1;");
        // A drag from a handle makes no zone, even with the Rectangular Zone tool, whose drag
        // elsewhere makes one.
        EXPECT_EQ(zones().GetTotalZoneCount(), 1u);
        // Undo puts A back at kZoneA, so each case starts from the same rectangle.
        ASSERT_TRUE(host::docViews().undo(*view_));
        EXPECT_TRUE(RectsEqual(rectOf(1, 1), onPage(kZoneA)));
    }
}

TEST_F(ZoneTools, AResizeTheUndoListCannotTakeIsNotMade) {
    drawZone(kZoneA.left, kZoneA.top, kZoneA.right, kZoneA.bottom);
    HostPDModelClearDocFlags(document(), 1);
    const size_t entries = undoCount();
    for (HostToolRec* tool : {&g_PointerTool, &g_RectZoneTool}) {
        useTool(*tool);
        // Arms an out-of-memory failure of HostAcroViewUndoNew before each tool's drag. The resize
        // must then leave A, the undo list and the modified flag as they were.
        host::faults().raiseAt("HostAcroViewUndoNew", 1, host::OutOfMemory);
        // Drags A's bottom-right handle, the same grab that test AGrabHandle resizes with.
        drag(200, 250, 215, 255);
        EXPECT_TRUE(RectsEqual(rectOf(1, 1), onPage(kZoneA)));
        EXPECT_EQ(undoCount(), entries);
        EXPECT_FALSE(modified());
    }
}

TEST_F(ZoneTools, APageWhoseZoneNumbersAreUsedUpTakesNoNewZone) {
    auto last = TrapZone::Make(0);
    RectToQuad(last->quad.get(), 0, 0, 10 << 16, 10 << 16);
    // Zone 65535 is the largest value a 16-bit zone number holds; it is put on page 1 as a small
    // square at the page's origin.
    zones().AddZone(1, 65535, 0, std::move(last));
    HostPDModelClearDocFlags(document(), 1);
    // The Pointer tool is tried too: its drag must not make a zone either.
    for (HostToolRec* tool : {&g_RectZoneTool, &g_PointerTool}) {
        SCOPED_TRACE(tool == &g_PointerTool ? "Pointer" : "Rectangular Zone");
        useTool(*tool);
        drag(kZoneA.left, kZoneA.top, kZoneA.right, kZoneA.bottom);
        EXPECT_EQ(zones().GetTotalZoneCount(), 1u);
        // The undo list stays empty, since the zone at 65535 was added directly with no entry and
        // neither tool's drag made one.
        EXPECT_EQ(undoCount(), 0u);
        EXPECT_FALSE(modified());
    }
}

TEST_F(ZoneTools, AViewWithoutZoneDataIsLeftAlone) {
    drawZone(kZoneA.left, kZoneA.top, kZoneA.right, kZoneA.bottom);
    const size_t entries = undoCount();
    HostPDModelClearDocFlags(document(), 1);
    // Takes the view's zone data out of g_DocTrapData and keeps it to put back at the end.
    auto data = std::move(g_DocTrapData[view_->handle()]);
    g_DocTrapData.erase(view_->handle());
    for (HostToolRec* tool : {&g_RectZoneTool, &g_PointerTool}) {
        useTool(*tool);
        pv().clearLog();
        // Drawing the page with no zone data must draw no zone outline.
        HostAcroViewPageViewDrawNow(pvh());
        for (const host::DrawingEntry& e : pv().drawingLog())
            EXPECT_NE(e.kind, host::DrawingEntry::RectOutline);
        host::input().moveMouse(pv(), 150, 150);
        host::input().click(pv(), 150, 150);
        drag(300, 300, 400, 400);
        // 127 is the key code that the Delete-key tests press.
        EXPECT_TRUE(host::input().keyDown(pv(), 127));
        // Activating either tool on a view without zone data sets neither tool's flag.
        EXPECT_EQ(IsRectZoneToolOn(), 0);
        EXPECT_EQ(IsPointerToolOn(), 0);
    }
    EXPECT_EQ(undoCount(), entries);
    EXPECT_FALSE(modified());
    // With the data back, the zone is still there and still the only one selected, so none of the
    // input above reached it.
    g_DocTrapData[view_->handle()] = std::move(data);
    EXPECT_EQ(zones().GetTotalZoneCount(), 1u);
    EXPECT_EQ(selection(), (std::vector<TrapZoneKey>{MakeZoneKey(1, 1)}));
}

TEST_F(ZoneTools, TheCursorFollowsWhatLiesUnderIt) {
    drawZone(kZoneA.left, kZoneA.top, kZoneA.right, kZoneA.bottom);
    struct Case {
        HostToolRec* tool;
        int32_t x, y;
        const char* cursor;
    };
    // The cases cover empty page, the inside of A, each corner of A, and (183, 211), which test
    // AClickOnTheEnableMarker names the middle of A's enable marker. Diagonal corners share a
    // cursor: top-left with bottom-right, and top-right with bottom-left. The Rectangular Zone
    // tool shows the Pointer's cursors on a handle and on the marker, but one cursor of its own
    // elsewhere, inside a zone too.
    const Case cases[] = {
        {&g_PointerTool, 500, 600, "#125"},  {&g_PointerTool, 150, 150, "#138"},
        {&g_PointerTool, 100, 100, "1204"},  {&g_PointerTool, 200, 100, "1205"},
        {&g_PointerTool, 200, 250, "1204"},  {&g_PointerTool, 100, 250, "1205"},
        {&g_PointerTool, 183, 211, "1100"},  {&g_RectZoneTool, 500, 600, "1000"},
        {&g_RectZoneTool, 150, 150, "1000"}, {&g_RectZoneTool, 100, 100, "1204"},
        {&g_RectZoneTool, 183, 211, "1100"},
    };
    for (const Case& c : cases) {
        useTool(*c.tool);
        host::input().moveMouse(pv(), c.x, c.y);
        EXPECT_EQ(cursorShown(), c.cursor) << c.x << "," << c.y;
    }
    // Hidden zones have no handles: the Rectangular Zone tool keeps its cross-hair.
    g_ShowParamSet.bShowZones = 0;
    host::input().moveMouse(pv(), 100, 100);
    EXPECT_EQ(cursorShown(), "1000");
}

TEST_F(ZoneTools, HandlesOfAZoneOnTheSecondVisiblePageLieOverThatPage) {
    drawZone(kZoneA.left, kZoneA.top, kZoneA.right, kZoneA.bottom);
    auto second = TrapZone::Make(0);
    const HostFixedRect r = rectOf(1, 1);
    RectToQuad(second->quad.get(), r.left, r.top, r.right, r.bottom);
    zones().AddZone(2, 1, 0, std::move(second));
    // After this only the page-2 zone is selected; the check at zone A's corner at the end expects
    // the cross-hair and no handle there.
    zones().SelectZone(2, 1, 0);
    // Where page 2 shows the zone's top-left corner.
    const int previous = HostAcroViewPageViewSetPageNum(pvh(), 1);
    HostDevRect onSecond{};
    HostAcroViewPageViewRectToDevice(pvh(), &r, &onSecond);
    HostAcroViewPageViewSetPageNum(pvh(), previous);
    // A top past 792 places the point on the second page, below the first page of the view.
    ASSERT_GT(onSecond.top, 792);
    useTool(g_RectZoneTool);
    host::input().moveMouse(pv(), onSecond.left, onSecond.top);
    EXPECT_EQ(cursorShown(), "1204");
    host::input().moveMouse(pv(), kZoneA.left, kZoneA.top);
    EXPECT_EQ(cursorShown(), "1000");
}

TEST_F(ZoneTools, TheDeleteKeyRemovesTheSelectedZonesThatAreShown) {
    struct Case {
        const char* what;
        bool selectZones;
        bool selectGlobal;
        int16_t showZones;
        int16_t showGlobal;
        uint32_t zonesLeft; // of the two rectangular zones and the global zones
    };
    // zonesLeft counts the two rectangular zones plus one for the global zones: 3 means nothing
    // went, 1 means both rectangular zones did. A selected zone of a hidden kind is kept, so in
    // the last case only the two rectangular zones go.
    const Case cases[] = {
        {"two zones selected", true, false, 1, 1, 1},
        {"nothing selected", false, false, 1, 1, 3},
        {"the global zones selected and hidden", false, true, 1, 0, 3},
        {"zones selected and hidden", true, false, 0, 1, 3},
        {"all selected, global zones hidden", true, true, 1, 0, 1},
    };
    int document = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh document, so the zones, the selection and the undo list start
        // over.
        openAnother(++document);
        addGlobalZones();
        drawBothZones();
        // Drawing left zone 1-2 selected; clearing first makes each case's selection exactly what
        // its flags ask for.
        zones().ClearSelection();
        if (c.selectZones) {
            zones().SelectZone(1, 1, 1);
            zones().SelectZone(1, 2, 1);
        }
        if (c.selectGlobal)
            zones().SelectZone(1, 0, 1);
        g_ShowParamSet.bShowZones = c.showZones;
        g_ShowParamSet.bShowGlobalZones = c.showGlobal;
        const size_t entries = undoCount();
        EXPECT_TRUE(host::input().keyDown(pv(), 127));
        EXPECT_EQ(zones().GetTotalZoneCount(), c.zonesLeft);
        // The whole delete is one undo entry, and there is none when nothing goes.
        EXPECT_EQ(undoCount(), entries + (c.zonesLeft == 3 ? 0 : 1));
        if (c.zonesLeft != 3) {
            EXPECT_EQ(undoTitle(), "Halvorn Undo Delete Trap Zones:1-1;1-2;");
            // The deleted zone's parameter set goes with it.
            EXPECT_EQ(sets().Get(1, 1), nullptr);
        }
        // Puts back the default show flags for the next case and for later tests.
        g_ShowParamSet = ShowParamSet{};
    }
}

} // namespace
