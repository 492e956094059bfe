// Zone edits on the host's undo list: what undo and redo bring back, the titles the host shows
// and the document's modified flag across undo and redo.
#include "ZoneToolsFixture.h"

#include "TrapZoneEdits.h"
#include "TrapZoneUndo.h"

#include "ZoneStoreText.h"

#include "core/FaultInjection.h"
#include "document/Document.h"
#include "view/FormTexts.h"
#include "view/Menus.h"

#include <cstring>
#include <functional>

namespace {

// Zone n (from 1) of a row of small zones across the top of page 1.
HostDevRect Slot(int n) {
    // Squares 40 wide and tall, 60 apart: Slot(1) is (20, 20, 60, 60), Slot(2) is (80, 20, 120,
    // 60) and Slot(3) is (140, 20, 180, 60).
    return {20 + 60 * (n - 1), 20, 60 + 60 * (n - 1), 60};
}

class ZoneUndo : public ZoneToolsTest {
protected:
    // Draws Slot(1) to Slot(count), so the zones are numbered 1 to count in that order and the
    // last one drawn is selected alone.
    void drawZones(int count) {
        for (int n = 1; n <= count; ++n) {
            const HostDevRect r = Slot(n);
            drawZone(r.left, r.top, r.right, r.bottom);
        }
    }
    void addGlobalZones() {
        zones().BuildGlobalZones();
        zones().SetGlobalZonesAdded(1);
        // Also puts a fresh parameter set under (1, 0), the place that test AddedGlobalZones finds
        // empty once the global zones' add is undone.
        sets().Set(1, 0, std::make_unique<TrapParamSet>());
    }
    // Undo and redo act on this view's document through the host; the tests assert that they
    // succeed before checking the result.
    bool undo() { return host::docViews().undo(*view_); }
    bool redo() { return host::docViews().redo(*view_); }
};

TEST_F(ZoneUndo, UndoingAnAddBringsBackTheEarlierSelectionAndRedoReaddsTheZoneSelectedAlone) {
    drawZones(2);
    // Zone 1 is selected alone before the add, so undo has a selection to bring back that differs
    // from the one the add leaves.
    zones().SelectZone(1, 1, 0);
    const HostDevRect r = Slot(3);
    // Zone 3 goes in front, giving the order {3, 2, 1}.
    drawZone(r.left, r.top, r.right, r.bottom);
    ASSERT_EQ(orderOf(1), (std::vector<uint16_t>{3, 2, 1}));

    ASSERT_TRUE(undo());
    EXPECT_EQ(zones().GetZone(1, 3), nullptr);
    EXPECT_EQ(sets().Get(1, 3), nullptr);
    // Undo removes zone 3 and its set and gives back the earlier selection: 1-1 alone.
    EXPECT_EQ(selection(), (std::vector<TrapZoneKey>{MakeZoneKey(1, 1)}));
    // The redo title names the same page-zone pair as the add's undo title.
    EXPECT_EQ(redoTitle(), "Halvorn Redo Add Trap Zone:1-3;");

    ASSERT_TRUE(redo());
    // Redo puts zone 3 back in front, selected alone, with a set and with its rectangle.
    EXPECT_EQ(orderOf(1), (std::vector<uint16_t>{3, 2, 1}));
    EXPECT_EQ(selection(), (std::vector<TrapZoneKey>{MakeZoneKey(1, 3)}));
    EXPECT_NE(sets().Get(1, 3), nullptr);
    EXPECT_TRUE(RectsEqual(rectOf(1, 3), onPage(r)));
}

TEST_F(ZoneUndo, UndoingADeleteReinsertsTheZonesAtTheirPlacesSelectingExactlyThem) {
    struct Case {
        std::vector<uint16_t> deleted;
        const char* title;
    };
    const Case cases[] = {
        {{2, 5}, "Halvorn Undo Delete Trap Zones:1-2;1-5;"},
        {{1, 3, 5}, "Halvorn Undo Delete Trap Zones:1-1;1-3;1-5;"},
    };
    int docNumber = 0;
    for (const Case& c : cases) {
        openAnother(++docNumber);
        // Five zones, in the order {5, 4, 3, 2, 1}; both cases delete the front zone 5 along with
        // zones further back, down to the back zone 1 in the second.
        drawZones(5);
        const std::vector<uint16_t> before = orderOf(1);
        zones().ClearSelection();
        std::vector<TrapZoneKey> keys;
        for (uint16_t zone : c.deleted) {
            // The third argument 1 adds to the selection. keys collects the zones in ascending
            // order, the order the selection is then expected in.
            zones().SelectZone(1, zone, 1);
            keys.push_back(MakeZoneKey(1, zone));
        }
        host::input().keyDown(pv(), 127);
        EXPECT_EQ(undoTitle(), c.title);
        EXPECT_EQ(zones().GetZoneCount(1), 5 - c.deleted.size());

        ASSERT_TRUE(undo());
        // Each zone goes back to its old place in the order, not to the front.
        EXPECT_EQ(orderOf(1), before);
        EXPECT_EQ(selection(), keys);
        // Their parameter sets come back with them.
        for (uint16_t zone : c.deleted)
            EXPECT_NE(sets().Get(1, zone), nullptr) << zone;

        ASSERT_TRUE(redo());
        EXPECT_EQ(zones().GetZoneCount(1), 5 - c.deleted.size());
        // Redo deletes the zones again and leaves nothing selected.
        EXPECT_TRUE(selection().empty());
    }
}

TEST_F(ZoneUndo, UndoRestoresTheModifiedFlagOfBeforeAndRedoThatOfAfterTheEdit) {
    struct Case {
        const char* edit;
        std::function<void()> run;
    };
    // Each starts with zone 1 at Slot(2), selected.
    const Case cases[] = {
        {"add", [this] { drawZones(1); }},
        {"move",
         [this] {
             useTool(g_PointerTool);
             drag(100, 40, 120, 90);
         }},
        {"resize",
         [this] {
             useTool(g_PointerTool);
             drag(80, 20, 70, 10);
         }},
        {"delete", [this] { host::input().keyDown(pv(), 127); }},
    };
    int docNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        openAnother(++docNumber);
        drawZone(Slot(2).left, Slot(2).top, Slot(2).right, Slot(2).bottom);
        // Starts unmodified, so the flag after the edit comes from the edit.
        HostPDModelClearDocFlags(document(), 1);
        const size_t entries = undoCount();
        c.run();
        ASSERT_GT(undoCount(), entries);
        EXPECT_TRUE(modified());
        ASSERT_TRUE(undo());
        EXPECT_FALSE(modified());
        ASSERT_TRUE(redo());
        EXPECT_TRUE(modified());
        // A second undo after redo checks that the flag follows every step and not only the first.
        ASSERT_TRUE(undo());
        EXPECT_FALSE(modified());
    }
}

TEST_F(ZoneUndo, AClickOnTheEnableMarkerTogglesTheZoneAsOneUndoStep) {
    struct Case {
        bool global;
        int32_t x, y; // the marker's middle
        const char* title;
    };
    // Zone A spans x 100-200 and page y 542-692; the global zones the whole 612 x 792 page.
    const Case cases[] = {
        {false, 183, 211, "Halvorn Undo Disable Trap Zones:1-1;"},
        {true, 595, 753, "Halvorn Undo Disable Trap Zones:(Global);"},
    };
    for (const Case& c : cases) {
        // Document 1 for the zone case and 2 for the global one, so each case starts fresh.
        openAnother(c.global ? 2 : 1);
        if (c.global)
            addGlobalZones();
        else
            drawZone(100, 100, 200, 250);
        const uint16_t zone = c.global ? 0 : 1;
        useTool(g_PointerTool);
        // The click on a marker must leave the selection as it was.
        const std::vector<TrapZoneKey> selected = selection();
        const size_t entries = undoCount();
        host::input().click(pv(), c.x, c.y);
        EXPECT_EQ(zones().IsZoneEnabled(1, zone), 0);
        EXPECT_EQ(zones().IsZoneEnabled(2, 0), 0); // no global zones, or all disabled
        EXPECT_EQ(selection(), selected);
        EXPECT_EQ(undoCount(), entries + 1);
        EXPECT_EQ(undoTitle(), c.title);
        ASSERT_TRUE(undo());
        // Undo enables the zone again. With global zones added, IsZoneEnabled(2, 0) reads 1 again;
        // without them it stays 0.
        EXPECT_EQ(zones().IsZoneEnabled(1, zone), 1);
        EXPECT_EQ(zones().IsZoneEnabled(2, 0), c.global ? 1 : 0);
        ASSERT_TRUE(redo());
        EXPECT_EQ(zones().IsZoneEnabled(1, zone), 0);
    }
}

TEST_F(ZoneUndo, AMoveInThePagesOrderIsUndoneAndRedone) {
    struct Case {
        int32_t operation;
        uint16_t zone;
        const char* title;
        std::vector<uint16_t> after;
    };
    // Three zones in the order {3, 2, 1}. Bringing 1 forward swaps it with 2, giving {3, 1, 2};
    // sending 3 backward swaps it with 2, giving {2, 3, 1}.
    const Case cases[] = {
        {UndoBringForward, 1, "Halvorn Undo Bring Forward Trap Zone:1-1;", {3, 1, 2}},
        {UndoSendBackward, 3, "Halvorn Undo Send Backward Trap Zone:1-3;", {2, 3, 1}},
    };
    int docNumber = 0;
    for (const Case& c : cases) {
        openAnother(++docNumber);
        drawZones(3);
        const std::vector<uint16_t> before = orderOf(1);
        zones().SelectZone(1, c.zone, 0);
        // ReorderSelectedZone does not move the zone itself: one step from {3, 2, 1} gives the
        // expected order only through the store call that follows.
        ReorderSelectedZone(c.operation);
        if (c.operation == UndoBringForward)
            zones().BringForward(1, c.zone);
        else
            zones().SendBackward(1, c.zone);
        EXPECT_EQ(orderOf(1), c.after);
        EXPECT_EQ(undoTitle(), c.title);
        ASSERT_TRUE(undo());
        EXPECT_EQ(orderOf(1), before);
        ASSERT_TRUE(redo());
        EXPECT_EQ(orderOf(1), c.after);
    }
}

TEST_F(ZoneUndo, AddedGlobalZonesGoAndComeBackWithTheirSharedSet) {
    // The global zones' add is one undo entry whose title names no zone.
    ASSERT_TRUE(AddGlobalZonesWithUndo());
    EXPECT_EQ(undoTitle(), "Halvorn Undo Add Global Zones");
    EXPECT_NE(sets().Get(2, 0), nullptr);
    // Switched off since: redo brings them back as they were when undone.
    zones().SetGlobalZonesEnabled(0);
    ASSERT_TRUE(undo());
    // Undo drops the added flag, the global zone and the shared set.
    EXPECT_EQ(zones().GetGlobalZonesAdded(), 0);
    EXPECT_EQ(zones().GetZone(2, 0), nullptr);
    EXPECT_EQ(sets().Get(1, 0), nullptr);
    ASSERT_TRUE(redo());
    EXPECT_EQ(zones().GetGlobalZonesAdded(), 1);
    // Redo brings the zones back disabled, as they were when undone, not as when first added.
    EXPECT_EQ(zones().IsZoneEnabled(2, 0), 0);
    EXPECT_NE(sets().Get(2, 0), nullptr);
}

TEST_F(ZoneUndo, ATitleTooLongForItsBufferIsCutAtTheBuffersEnd) {
    TrapZoneUndo record;
    record.nOperation = UndoDeleteTrapZones;
    // A hundred entries on page 3 need far more than 260 characters, since each adds at least
    // "3-1;".
    for (uint16_t zone = 1; zone <= 100; ++zone) {
        auto entry = std::make_unique<TrapZoneUndoEntry>();
        entry->page = 3;
        entry->zone = zone;
        record.entries.push_back(std::move(entry));
    }
    char buffer[260];
    // Filled with 'x' first, so strlen finds an end only where the title wrote one: at the last
    // byte, 259 characters in.
    std::memset(buffer, 'x', sizeof buffer);
    FormatUndoTitle(buffer, sizeof buffer, 1, record);
    EXPECT_EQ(std::strlen(buffer), sizeof buffer - 1);
    // rfind from position 0 answers 0 only when the title starts with this text, so the cut kept
    // the start.
    EXPECT_EQ(std::string(buffer).rfind("Halvorn Undo Delete Trap Zones:3-1;3-2;", 0), 0u);
}

TEST_F(ZoneUndo, AHostRaiseWhileRecordingAResizeRecordsNothing) {
    drawZones(1);
    const size_t entries = undoCount();
    // Arms a raise on a call to HostAcroViewUndoNew just before the resize; afterwards neither the
    // undo list nor zone 1, still at Slot(1), may show a change.
    host::faults().raiseAt("HostAcroViewUndoNew", 1, 2);
    ResizeZoneWithUndo(pvh(), 1, 1, onPage({0, 0, 10, 10}));
    EXPECT_EQ(undoCount(), entries);
    EXPECT_TRUE(RectsEqual(rectOf(1, 1), onPage(Slot(1))));
}

TEST_F(ZoneUndo, AnEditTheUndoListCannotTakeIsNotMade) {
    struct Case {
        const char* edit;
        std::function<void()> run;
    };
    // Each starts with zones 1 and 2 (in front, selected); zone 2 spans x 300-400, y 100-250.
    const Case cases[] = {
        {"add", [this] { drawZone(450, 100, 550, 250); }},
        {"move",
         [this] {
             useTool(g_PointerTool);
             // Starts inside zone 2, the selected one, and moves it by (20, 125).
             drag(350, 175, 370, 300);
         }},
        {"delete", [this] { host::input().keyDown(pv(), 127); }},
        {"enable marker",
         [this] {
             useTool(g_PointerTool);
             host::input().click(pv(), 383, 211);
         }},
        {"Send Backward",
         [] { host::menus().choose(host::menus().findItem("HLVN:Send Backward")); }},
    };
    int docNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        openAnother(++docNumber);
        drawZone(100, 100, 200, 250);
        drawZone(300, 100, 400, 250);
        HostPDModelClearDocFlags(document(), 1);
        const std::string before = ZoneStoreText(zones(), sets());
        const size_t entries = undoCount();
        // Clears earlier counts and failures, so calls() below counts only this run.
        host::faults().reset();
        host::faults().raiseAt("HostAcroViewUndoNew", 1, host::OutOfMemory);
        c.run();
        // Each edit asks for exactly one undo entry, so the armed failure met that edit's only
        // call.
        EXPECT_EQ(host::faults().calls("HostAcroViewUndoNew"), 1);
        // The zone and set text must match the text from before, so nothing of the edit was half
        // made.
        EXPECT_EQ(ZoneStoreText(zones(), sets()), before);
        EXPECT_EQ(undoCount(), entries);
        EXPECT_FALSE(modified());
        host::faults().reset();
        // With room on the undo list the same edit is made.
        c.run();
        EXPECT_NE(ZoneStoreText(zones(), sets()), before);
        EXPECT_EQ(undoCount(), entries + 1);
        EXPECT_TRUE(modified());
    }
}

} // namespace

// Edits made and taken back all day, each drawn as the operator sees it: every zone form made
// and freed goes with what it took (the entries of its ids, its numbers in the scratch document,
// the texts drawn of it); only the zones still there keep theirs.
TEST_F(ZoneUndo, EditsMadeAndTakenBackAllDayLeaveNothingBehind) {
    struct Case {
        const char* name;
        std::function<void()> cycle;
    };
    // Lets the host's idle processing run between steps, as it would between the operator's
    // actions.
    auto idle = [] { host::docViews().idle(); };
    // Slot(2) lies next to the zone drawn at Slot(1), so each add makes zone 2 and each cycle ends
    // with one zone.
    const HostDevRect r = Slot(2);
    const Case cases[] = {
        {"add, undo",
         [&] {
             drawZone(r.left, r.top, r.right, r.bottom);
             idle();
             ASSERT_TRUE(undo());
             idle();
         }},
        {"add, undo, redo, undo",
         [&] {
             drawZone(r.left, r.top, r.right, r.bottom);
             ASSERT_TRUE(undo());
             idle();
             ASSERT_TRUE(redo());
             idle();
             ASSERT_TRUE(undo());
             idle();
         }},
        {"add, delete",
         [&] {
             drawZone(r.left, r.top, r.right, r.bottom);
             idle();
             host::input().keyDown(pv(), 127);
             idle();
         }},
        {"move the zone kept, undo",
         [&] {
             useTool(g_PointerTool);
             // Starts at (40, 40), inside Slot(1), the zone that is kept.
             drag(40, 40, 60, 90);
             idle();
             ASSERT_TRUE(undo());
             idle();
         }},
    };
    int docNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openAnother(++docNumber);
        drawZones(1);
        host::Document& doc = view_->document();
        auto& texts = doc.part<host::FormTexts>("view.formTexts");
        // Fifty cycles run first, so that whatever is held only once is in place before the counts
        // are taken.
        for (int n = 0; n < 50; ++n)
            c.cycle();
        const size_t held = doc.cos().held();
        const size_t kept = doc.cos().entriesKept();
        for (int n = 0; n < 500; ++n)
            c.cycle();
        // Every cycle ends where it began: only the zone drawn before remains.
        EXPECT_EQ(zones().GetZoneCount(1), 1u);
        // Freed objects a container held when they were freed are let go in sweeps, and entries
        // given back a page at a time: both move within bounds of their own.
        EXPECT_LE(doc.cos().held(), held + 128);
        EXPECT_LE(doc.cos().entriesKept(), kept + 128);
        // Scratch objects must not grow with the 550 cycles; fewer than 400 are allowed.
        EXPECT_LT(doc.newObjects().scratchObjects(), 400u);
        // At most two drawn texts may stay, however many zones were made and freed.
        EXPECT_LE(texts.size(), 2u);
    }
}
