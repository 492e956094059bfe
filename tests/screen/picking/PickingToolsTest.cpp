// Picking page objects with the pointer and rectangle tools: what each click or drag picks,
// how modifiers extend the selection, and the outlines the page view draws for the picks.
#include "PickingFixture.h"

#include "PdeSelectionServer.h"

#include "core/FaultInjection.h"
#include "core/Notifications.h"
#include "view/Alerts.h"
#include "view/Cursors.h"

#include <win32/ResourceTables.h>

#include <algorithm>

namespace {

using Paths = std::vector<ObjectPath>;

// Converts whole points to the host's fixed-point value by multiplying by HostFixedOne, so 50
// points becomes 50 * HostFixedOne.
HostFixed Fx(int32_t points) {
    return points * HostFixedOne;
}

// Takes the edges as left, bottom, right, top but fills the struct as left, top, right, bottom.
// For example, PageBox(50, 50, 150, 150) gives {50, 150, 150, 50} in fixed units.
HostFixedRect PageBox(int32_t left, int32_t bottom, int32_t right, int32_t top) {
    return {Fx(left), Fx(top), Fx(right), Fx(bottom)};
}

// Lets EXPECT_TRUE compare device rectangles edge by edge.
bool operator==(const HostDevRect& a, const HostDevRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A plain click replaces the selection with at most the topmost object under the point. It
// descends into forms and containers, honours image clips, and counts only text runs, not the gap
// inside the text's box.
TEST_F(PickingTest, APointerClickPicksTheTopmostObjectUnderThePoint) {
    struct Case {
        int32_t h, v;
        Paths picked;
        const char* where;
    };
    const Case cases[] = {
        {100, 100, {{0, 0}}, "a path"},
        {60, 605, {{0, 2}}, "a run of the text"},
        {200, 605, {{0, 1}}, "the text's box between its runs: the path below"},
        {330, 330, {{0, 3, 0}}, "a path inside a form, placed by the form's matrix"},
        {450, 100, {{0, 4, 0}}, "a path inside a container of a shown layer"},
        {420, 420, {{0, 5}}, "an image inside its clip"},
        {390, 390, {}, "an image outside its clip"},
        {10, 10, {}, "empty page"},
    };
    useTool(g_ScreenPointerTool);
    for (const Case& c : cases) {
        clickAt(c.h, c.v);
        EXPECT_EQ(picked(), c.picked) << c.where;
    }
}

// The box is kept in page space with top above bottom. The form's path is already mapped to
// 310..360, and the later pick carries the larger serial.
TEST_F(PickingTest, APickKeepsItsBoxOnThePageAndANewSerial) {
    useTool(g_ScreenPointerTool);
    clickAt(330, 330);
    clickAt(100, 100, host::kShiftKey);
    ASSERT_EQ(data().pSelection->size(), 2u);
    const SelectedObject& inForm = *data().pSelection->at(0);
    const SelectedObject& path = *data().pSelection->at(1);
    EXPECT_EQ(inForm.rcBBox.left, Fx(310));
    EXPECT_EQ(inForm.rcBBox.top, Fx(360));
    EXPECT_EQ(inForm.rcBBox.right, Fx(360));
    EXPECT_EQ(inForm.rcBBox.bottom, Fx(310));
    EXPECT_EQ(path.rcBBox.left, Fx(50));
    EXPECT_EQ(path.rcBBox.top, Fx(150));
    EXPECT_GT(path.nSerial, inForm.nSerial);
}

// Shift adds, Control toggles an object in or out, and either modifier on empty space leaves the
// selection unchanged. A plain click on empty space clears it. Every step redraws exactly one
// outline per pick.
TEST_F(PickingTest, ModifierClicksAddAndRemoveAndAPlainClickOnEmptySpaceClears) {
    struct Step {
        int32_t h, v;
        uint32_t modifiers;
        Paths picked;
    };
    const Step steps[] = {
        {100, 100, 0, {{0, 0}}},
        {200, 610, host::kShiftKey, {{0, 0}, {0, 1}}},
        {330, 330, host::kControlKey, {{0, 0}, {0, 1}, {0, 3, 0}}},
        {100, 100, host::kControlKey, {{0, 1}, {0, 3, 0}}}, // picked: taken out
        {10, 10, host::kShiftKey, {{0, 1}, {0, 3, 0}}},     // empty space: no change
        {10, 10, 0, {}},
    };
    useTool(g_ScreenPointerTool);
    for (const Step& s : steps) {
        clickAt(s.h, s.v, s.modifiers);
        EXPECT_EQ(picked(), s.picked) << s.h << "," << s.v << " modifiers " << s.modifiers;
        EXPECT_EQ(redrawnOutlines().size(), s.picked.size());
    }
}

// The highlight settings are read at draw time, so changing g_HighlightPrefs and redrawing
// restyles the existing pick. Style 0 gives no dash, styles 1 and 5 give the same dash pair, and
// the width becomes the line number. Each colour byte is shifted left by 8, so 255 becomes 0xFF00.
TEST_F(PickingTest, APickIsOutlinedInTheHighlightColourStyleAndWidth) {
    struct Case {
        COLORREF colour;
        int32_t style;
        int32_t width;
        std::vector<HostFixed> dash;
    };
    const Case cases[] = {
        {RGB(0, 255, 0), 0, 1, {}},
        {RGB(255, 0, 128), 1, 3, {0x30000, 0x30000}},
        {RGB(1, 2, 3), 5, 6, {0x30000, 0x30000}},
    };
    useTool(g_ScreenPointerTool);
    clickAt(100, 100);
    for (const Case& c : cases) {
        g_HighlightPrefs = {c.colour, c.style, c.width};
        const auto outlines = redrawnOutlines();
        ASSERT_EQ(outlines.size(), 1u);
        const host::DrawingEntry& outline = outlines[0];
        EXPECT_TRUE(outline.rect == onDevice(PageBox(50, 50, 150, 150)));
        EXPECT_EQ(outline.number, c.width);
        EXPECT_EQ(outline.dash, c.dash) << "style " << c.style;
        EXPECT_EQ(outline.color.colorSpace, HostColorValueDeviceRGB);
        EXPECT_EQ(outline.color.component[0], GetRValue(c.colour) << 8);
        EXPECT_EQ(outline.color.component[1], GetGValue(c.colour) << 8);
        EXPECT_EQ(outline.color.component[2], GetBValue(c.colour) << 8);
    }
}

// With the second page shown at the aperture's top, device (100, 692) is page point (100, 100)
// there, so the pick is [1,0].
TEST_F(PickingTest, AnOutlineIsDrawnOnlyWhileItsPageIsVisibleAndWhereItsPageIs) {
    useTool(g_ScreenPointerTool);
    pv().goToPage(1);
    host::input().click(pv(), 100, 692); // the second page's top is at the aperture's top
    ASSERT_EQ(picked(), (Paths{{1, 0}}));
    const HostDevRect onPage1 = onDevice(PageBox(50, 50, 150, 150));

    // Back at the top with the first page current: the outline still sits on the second page.
    HostAcroViewPageViewSetPageNum(pvh(), 0);
    pv().scrollTo(0, 0);
    auto outlines = redrawnOutlines();
    ASSERT_EQ(outlines.size(), 1u);
    // onDevice maps through the current page, so page 1 is made current only to get the second
    // page's device box, and page 0 is then restored.
    HostAcroViewPageViewSetPageNum(pvh(), 1);
    EXPECT_TRUE(outlines[0].rect == onDevice(PageBox(50, 50, 150, 150)));
    HostAcroViewPageViewSetPageNum(pvh(), 0);
    EXPECT_FALSE(outlines[0].rect == onPage1); // the scroll moved it

    // A pick on the first page is drawn while that page is in sight, and not once it is not.
    host::input().click(pv(), 100, 692, host::kShiftKey);
    EXPECT_EQ(picked(), (Paths{{1, 0}, {0, 0}}));
    EXPECT_EQ(redrawnOutlines().size(), 2u);
    // With the second page shown again, the first page's pick is out of sight and draws nothing.
    // The one remaining outline is [1,0]'s, at its earlier place.
    pv().goToPage(1);
    outlines = redrawnOutlines();
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_TRUE(outlines[0].rect == onPage1);
}

// Only objects whose page box lies wholly inside the drag are picked, topmost first. The form's
// path is tested at its mapped 310..360 box, so a 300..340 drag misses it.
TEST_F(PickingTest, ARectanglePicksTheObjectsWhollyInsideItTopmostFirst) {
    struct Case {
        int32_t h1, v1, h2, v2;
        Paths picked;
        const char* what;
    };
    const Case cases[] = {
        {40, 40, 160, 160, {{0, 0}}, "a path"},
        {100, 40, 200, 160, {}, "half a path"},
        {305, 305, 365, 365, {{0, 3, 0}}, "a path in a form, with the form's matrix"},
        {300, 300, 340, 340, {}, "the form's path only in form space"},
        {0, 0, 612, 792, {{0, 5}, {0, 4, 0}, {0, 3, 0}, {0, 2}, {0, 1}, {0, 0}}, "everything"},
    };
    useTool(g_ScreenRectTool);
    for (const Case& c : cases) {
        dragOver(c.h1, c.v1, c.h2, c.v2);
        EXPECT_EQ(picked(), c.picked) << c.what;
        EXPECT_EQ(redrawnOutlines().size(), c.picked.size()) << c.what;
    }
}

// view_ is switched to the newly opened document. Forms that draw themselves are entered only from
// their outermost drawing, so each pick stops at the first repeat.
TEST_F(PickingTest, FormsDrawingThemselvesArePickedFromTheirOutermostDrawing) {
    // "Self" draws itself; "A" draws "B", which draws "A" (PreflightFixtures.h).
    view_ = &host::docViews().open(formCyclesPdf());
    useTool(g_ScreenPointerTool);
    clickAt(50, 50);
    EXPECT_EQ(picked(), (Paths{{0, 1, 0, 0}}));
    clickAt(330, 520);
    EXPECT_EQ(picked(), (Paths{{0, 2, 1, 0, 0}}));
    useTool(g_ScreenRectTool);
    dragOver(0, 0, 612, 792);
    EXPECT_EQ(picked(), (Paths{{0, 2, 1, 0, 0}, {0, 2, 0, 0}, {0, 1, 0, 0}}));
}

// A Shift drag over objects already picked adds nothing, a Control click on empty space keeps the
// pick, and a plain click clears it. A wider Shift drag appends only the new objects, topmost
// first, after [0,0].
TEST_F(PickingTest, AnExtendedDragNeverPicksTwiceAndAClickWithoutDragClearsUnlessExtended) {
    useTool(g_ScreenRectTool);
    dragOver(40, 40, 160, 160);
    dragOver(40, 40, 160, 160, host::kShiftKey);
    EXPECT_EQ(picked(), (Paths{{0, 0}}));
    EXPECT_EQ(redrawnOutlines().size(), 1u);
    clickAt(10, 10, host::kControlKey);
    EXPECT_EQ(picked().size(), 1u);
    clickAt(10, 10);
    EXPECT_TRUE(picked().empty());
    EXPECT_TRUE(redrawnOutlines().empty());
    // A wider extended drag adds only the objects that are not picked yet.
    dragOver(40, 40, 160, 160);
    dragOver(0, 0, 612, 792, host::kShiftKey);
    EXPECT_EQ(picked(), (Paths{{0, 0}, {0, 5}, {0, 4, 0}, {0, 3, 0}, {0, 2}, {0, 1}}));
}

// Hiding group /OC1 makes the container's path unpickable by either tool, while every other object
// is still picked.
TEST_F(PickingTest, NothingInAHiddenLayerIsPicked) {
    hideLayer();
    useTool(g_ScreenPointerTool);
    clickAt(450, 100);
    EXPECT_TRUE(picked().empty());
    useTool(g_ScreenRectTool);
    dragOver(0, 0, 612, 792);
    EXPECT_EQ(picked(), (Paths{{0, 5}, {0, 3, 0}, {0, 2}, {0, 1}, {0, 0}}));
}

// A click on the annotation leaves the selection as it was. Over the bare page each tool shows its
// own cursor resource, and over the annotation the host shows one of its own, found by a
// non-negative id.
TEST_F(PickingTest, AnnotationsAreLeftToTheHostAndEachToolShowsItsCursor) {
    addAnnotation("[90 90 110 110]");
    useTool(g_ScreenPointerTool);
    clickAt(60, 605);
    clickAt(100, 100); // on the annotation
    EXPECT_EQ(picked(), (Paths{{0, 2}}));

    struct Case {
        HostToolRec* tool;
        int32_t h, v;
        const char* cursor; // the plug-in's cursor resource, or "" for the host's own
    };
    const Case cases[] = {
        {&g_ScreenPointerTool, 300, 700, "#223"},
        {&g_ScreenRectTool, 300, 700, "#232"},
        {&g_ScreenPointerTool, 100, 100, ""},
        {&g_ScreenRectTool, 100, 100, ""},
    };
    for (const Case& c : cases) {
        useTool(*c.tool);
        host::input().moveMouse(pv(), c.h, 792 - c.v);
        const HostCursor shown = host::cursors().current();
        const win32::CursorInfo* info = win32::findCursorInfo(reinterpret_cast<HCURSOR>(shown));
        // An empty name marks the cases where the host's cursor is expected.
        if (*c.cursor == '\0') {
            EXPECT_GE(host::cursors().idOf(shown), 0) << c.h;
        } else {
            ASSERT_TRUE(info != nullptr && info->name == c.cursor) << c.cursor;
        }
    }
}

// The injected fault fails HostPagePDEContentAcquire with error 8. The Shift click then leaves the
// selection at [0,0] and raises a note alert whose text is the host's text for error 8.
TEST_F(PickingTest, AFailedContentAcquisitionIsShownAndPicksNothing) {
    useTool(g_ScreenPointerTool);
    clickAt(100, 100);
    host::faults().raiseAt("HostPagePDEContentAcquire", 1, 8);
    clickAt(330, 330, host::kShiftKey);
    EXPECT_EQ(picked(), (Paths{{0, 0}}));
    char text[260];
    HostAcroSupportGetErrorText(8, text, sizeof text);
    ASSERT_FALSE(host::alerts().log().empty());
    EXPECT_EQ(host::alerts().log().back().kind, host::AlertRecord::Note);
    EXPECT_EQ(host::alerts().log().back().text, text);
}

TEST_F(PickingTest, TheServerClearsADocumentsPicksOnRequestAndIgnoresViewsWithoutData) {
    useTool(g_ScreenRectTool);
    dragOver(0, 0, 612, 792);
    ASSERT_FALSE(picked().empty());
    SelectedObject stranger{0, {0, 0}, {}};
    // The object's own address is passed as a view handle that has no data, so nothing may change.
    RemovedFromSelection(reinterpret_cast<HostDocView>(&stranger), 0, &stranger, 1);
    // The object passed is not in the selection, but the pick with an equal path is removed,
    // leaving five of six.
    RemovedFromSelection(view_->handle(), 0, &stranger, 1); // an equal path: its twin goes
    EXPECT_EQ(picked().size(), 5u);
    host::notifications().send(6, view_->handle());
    EXPECT_TRUE(picked().empty());
    EXPECT_TRUE(redrawnOutlines().empty());
}

} // namespace

namespace {

// A pick draws no outline in another open document's view. After its own document closes, view_
// moves to the other view so the helpers still work, and no outline remains.
TEST_F(PickingTest, PicksAreOutlinedOnlyInTheirOwnDocumentAndGoWhenItCloses) {
    useTool(g_ScreenPointerTool);
    clickAt(100, 100);
    host::DocView& other = host::docViews().open(contentPdf({kPickPage}, "other.pdf"));
    HostAcroViewPageViewDrawNow(other.pageView().handle());
    const auto& log = other.pageView().drawingLog();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const host::DrawingEntry& e) {
                                return e.kind == host::DrawingEntry::RectOutline;
                            }),
              0);
    EXPECT_EQ(redrawnOutlines().size(), 1u);
    host::docViews().close(*view_);
    view_ = &other;
    EXPECT_TRUE(redrawnOutlines().empty());
}

} // namespace
