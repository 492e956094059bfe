// The operator's mouse and keys routed to page-view procedures and tools; drags followed
// inside click procedures; popup menus and file dialogs answered from the queue.
#include "DocumentTestSupport.h"
#include "Fixtures.h"

#include "core/Paths.h"
#include "view/Cursors.h"
#include "view/DocViews.h"
#include "view/FileDialogs.h"
#include "view/Input.h"
#include "view/Menus.h"
#include "view/OperatorAnswers.h"
#include "view/PageViewProcedures.h"

namespace {

// Drives clicks, drags, key presses and mouse moves through host::input() into procedures
// registered on a two-page document, and checks which procedures ran, in what order and with which
// arguments. The plain-function procedures write into the file-scope globals (events,
// pageViewAnswer, toolEnabled, dragged), and the tests steer and read them. SetUp resets events,
// pageViewAnswer and toolEnabled before each test. Popup menus and file dialogs take their results
// from answers queued on host::operatorAnswers() beforehand, one answer per dialog call, used in
// queue order.
std::vector<std::string> events;
// Returned by pageViewClick; nonzero marks the click as handled, and the first test shows the tool
// is then not called.
HostBool pageViewAnswer = 0;
// Read by the tool's computeEnabled lambda at each click, so a test can switch the tool off after
// it has been registered.
HostBool toolEnabled = 1;
// Filled by HostAcroViewPageViewDragOutNewRect inside toolClick; it spans the press point and the
// last drag point.
HostDevRect dragged{};

// Logs x, the modifier mask and the click count so a test can check what host::input() delivered;
// y and the data pointer are ignored.
HostBool pageViewClick(HostPageView, int32_t x, int32_t, uint16_t mods, int16_t count, void*) {
    events.push_back("page-view click " + std::to_string(x) + " mods " + std::to_string(mods) +
                     " count " + std::to_string(count));
    return pageViewAnswer;
}

// Records whether the button is still down when the tool runs: "up" after a plain click, "down"
// while pressAndDrag is under way.
HostBool toolClick(HostToolRec*, HostPageView view, int32_t x, int32_t y, uint16_t, int16_t) {
    events.push_back(std::string("tool click, button ") +
                     (HostAcroViewIsMouseButtonDown() ? "down" : "up"));
    // During a drag this follows the queued moves; after a plain click there are none, so the
    // rectangle has no width.
    HostAcroViewPageViewDragOutNewRect(view, x, y, &dragged);
    return 1;
}

// Supplies the tool's type as an atom built from a fixed string.
HostAtom toolType(HostToolRec*) {
    return HostCoreAtomFromString("TEST:Tool");
}

class InputTest : public DocumentTest {
protected:
    // The order matters: state is reset, the fixture is written and opened, the tool record is
    // filled, then the tool is registered and made active, and the click procedure is registered
    // last.
    void SetUp() override {
        DocumentTest::SetUp();
        events.clear();
        pageViewAnswer = 0;
        toolEnabled = 1;
        fixtures::writeTextPages(pathOf("a.pdf"), 2);
        // Points at the page view of the opened doc view; the test only borrows it.
        view = &host::docViews().open(pathOf("a.pdf")).pageView();
        tool = HostToolRec{};
        tool.size = HostToolRecSize;
        tool.getType = HostProcOf(&toolType);
        tool.click = HostProcOf(&toolClick);
        // A captureless lambda cannot see test members, so it reads the global toolEnabled.
        tool.computeEnabled = HostProcOf(+[](void*) -> HostBool { return toolEnabled; });
        HostAcroViewRegisterTool(&tool);
        HostAcroViewSetActiveTool(&tool, 1);
        HostAcroViewRegisterPageViewClicks(HostProcOf(&pageViewClick), nullptr);
    }
    host::PageView* view = nullptr;
    HostToolRec tool{};
};

TEST_F(InputTest, ClicksGoToPageViewProceduresThenToTheEnabledTool) {
    // Shift arrives as mods 1, and the double click as count 2.
    host::input().click(*view, 10, 20, host::kShiftKey, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"page-view click 10 mods 1 count 2",
                                                "tool click, button up"}));
    // A plain click has no drag moves, so right minus left is 0.
    EXPECT_EQ(dragged.right - dragged.left, 0); // a quick click drags out nothing

    events.clear();
    pageViewAnswer = 1; // handled: the tool is not called
    host::input().click(*view, 10, 20);
    // Only the page-view entry is logged.
    EXPECT_EQ(events.size(), 1u);

    events.clear();
    pageViewAnswer = 0;
    // computeEnabled now answers 0, so the click stops at the page-view procedure.
    toolEnabled = 0;
    host::input().click(*view, 10, 20);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(InputTest, ADragIsFollowedByTheFirstTrackingCallOfTheClickProcedure) {
    // Presses at (100,100), moves to (120,90) and then to (150,160), holding Control.
    host::input().pressAndDrag(*view, 100, 100, {{120, 90}, {150, 160}}, host::kControlKey);
    EXPECT_EQ(events.back(), "tool click, button down");
    // The rectangle runs from the press point to the last move: (100,100)-(150,160). The middle
    // point (120,90) does not pull the top up to 90.
    EXPECT_EQ(dragged.left, 100);
    EXPECT_EQ(dragged.top, 100);
    EXPECT_EQ(dragged.right, 150);
    EXPECT_EQ(dragged.bottom, 160);
    int32_t x = 0, y = 0;
    // After the drag, the mouse position is the last move point.
    HostAcroViewPageViewGetMousePosition(view->handle(), &x, &y);
    EXPECT_EQ(x, 150);
    // Once pressAndDrag returns, the button reads as up and no modifiers are reported.
    EXPECT_EQ(HostAcroViewIsMouseButtonDown(), 0);
    EXPECT_EQ(HostAcroViewGetModifierKeys(), 0u); // the event is over
}

// Counts calls of the drawing procedure passed in the drag parameters.
int passesWithExtra = 0;
TEST_F(InputTest, DragRectWithParamsDrawsAPassAtEveryStepAndOneAfterTheRelease) {
    passesWithExtra = 0;
    // Both are static so that the captureless lambdas below can refer to them.
    static HostDevRect result{};
    static HostDragRectParams params{};
    params = {HostDragRectParamsSize,
              view->handle(),
              10,
              10,
              {0, 0, 20, 20},
              &result,
              0,
              HostProcOf(+[](HostPageView, const HostDevRect*, void*) { ++passesWithExtra; }),
              0};
    // Replaces SetUp's click procedure with one that runs the drag-rect loop and returns 1, so the
    // tool never sees this press.
    HostAcroViewUnregisterPageViewClicks(HostProcOf(&pageViewClick), nullptr);
    HostAcroViewRegisterPageViewClicks(
        HostProcOf(+[](HostPageView, int32_t, int32_t, uint16_t, int16_t, void*) -> HostBool {
            HostAcroViewPageViewDragRectWithParams(&params);
            return 1;
        }),
        nullptr);
    host::input().pressAndDrag(*view, 10, 10, {{12, 12}, {15, 18}, {30, 40}});
    // Three moves give three passes, and the release gives one more: 4.
    EXPECT_EQ(passesWithExtra, 4);
    // The rectangle is moved by the whole drag offset, (30-10, 40-10) = (20,30): left 0+20 = 20,
    // bottom 20+30 = 50.
    EXPECT_EQ(result.left, 20);
    EXPECT_EQ(result.bottom, 50);
}

TEST_F(InputTest, DragRectMovesTheCornerOfTheHandleAndNormalises) {
    // A corner handle, and the rectangle expected after a drag from (150,150) to (160,170), that
    // is by (10,20).
    struct Case {
        int16_t handle;
        HostDevRect expected;
    };
    // From {100,100,200,200}: handle 1 moves left and top to {110,120,200,200}; handle 3 moves
    // right and bottom to {100,100,210,220}; handle 0 moves the whole rectangle; handle 2 moves
    // right and top to {100,120,210,200}.
    for (const Case c : {Case{1, {110, 120, 200, 200}}, Case{3, {100, 100, 210, 220}},
                         Case{0, {110, 120, 210, 220}}, Case{2, {100, 120, 210, 200}}}) {
        // Static so that the captureless click procedure can write out and read handle.
        static HostDevRect out;
        static int16_t handle;
        handle = c.handle;
        // Clears the earlier registrations, SetUp's included, so only this case's procedure runs.
        host::pageViewProcedures().clicks.clear();
        HostAcroViewRegisterPageViewClicks(HostProcOf(+[](HostPageView v, int32_t x, int32_t y,
                                                          uint16_t, int16_t, void*) -> HostBool {
                                               const HostDevRect s{100, 100, 200, 200};
                                               HostAcroViewPageViewDragRect(v, x, y, &s, &out,
                                                                            handle, nullptr);
                                               return 1;
                                           }),
                                           nullptr);
        host::input().pressAndDrag(*view, 150, 150, {{160, 170}});
        EXPECT_EQ(out.left, c.expected.left) << c.handle;
        EXPECT_EQ(out.top, c.expected.top) << c.handle;
        EXPECT_EQ(out.right, c.expected.right) << c.handle;
        EXPECT_EQ(out.bottom, c.expected.bottom) << c.handle;
    }
}

TEST_F(InputTest, KeysReachTheHostUnlessAProcedureTakesThem) {
    // A true result means the key reached the host; with no key procedure, 127 does.
    EXPECT_TRUE(host::input().keyDown(*view, 127));
    // This procedure takes only 'x' by answering true, so other keys still pass to the host.
    HostAcroViewRegisterPageViewKeyDown(HostProcOf(+[](HostPageView, uint16_t key, uint16_t,
                                                       void*) -> HostBool { return key == 'x'; }),
                                        nullptr);
    EXPECT_TRUE(host::input().keyDown(*view, 127));
    EXPECT_FALSE(host::input().keyDown(*view, 'x'));
}

TEST_F(InputTest, WithoutACursorProcedureTheHostShowsItsOwn) {
    // With no cursor procedure registered, the current cursor has id 0.
    host::input().moveMouse(*view, 5, 5);
    EXPECT_EQ(host::cursors().idOf(host::cursors().current()), 0);
    // Static so that the captureless lambda can use it.
    static HostCursor hand = HostAcroViewGetStandardCursor(1100);
    HostAcroViewRegisterPageViewAdjustCursor(
        HostProcOf(+[](HostPageView, int32_t, int32_t, void*) -> HostBool {
            HostAcroViewSetCursor(hand);
            return 1;
        }),
        nullptr);
    host::input().moveMouse(*view, 5, 5);
    EXPECT_EQ(host::cursors().current(), hand);
}

TEST_F(InputTest, PopupMenusRunTheChosenItemOrNothingWhenDismissed) {
    HostMenu popup = HostAcroViewMenuNew("Objects", "TEST:Popup", 1);
    HostMenuItem item =
        HostAcroViewMenuItemNew("Properties", "TEST:Props", nullptr, 0, 0, 0, nullptr, 1);
    // Index 9999 lies past the end, so the item is appended.
    HostAcroViewMenuAddItem(popup, item, 9999);
    static int chosen = 0;
    HostAcroViewMenuItemSetExecuteProc(item, HostProcOf(+[](void*) { ++chosen; }), nullptr);
    // Each DoPopupMenu below uses one answer: the first picks the item by its title, the second
    // dismisses the menu.
    host::operatorAnswers().queue(
        host::OperatorAnswer::chosen(host::OperatorAnswer::Popup, "Properties"));
    host::operatorAnswers().queue(host::OperatorAnswer::cancelled(host::OperatorAnswer::Popup));
    HostAcroViewPageViewDoPopupMenu(view->handle(), popup, 10, 10, 1, 1);
    HostAcroViewPageViewDoPopupMenu(view->handle(), popup, 10, 10, 1, 1);
    // Only the chosen popup ran the item's execute procedure.
    EXPECT_EQ(chosen, 1);
    ASSERT_EQ(host::menus().popups().size(), 2u);
    // The dismissed popup is still recorded, with an empty choice.
    EXPECT_EQ(host::menus().popups()[1].chosen, "");
    // The queue is empty now, so a third popup raises OperatorError.
    EXPECT_THROW(HostAcroViewPageViewDoPopupMenu(view->handle(), popup, 10, 10, 1, 1),
                 host::OperatorError);
}

TEST_F(InputTest, FileDialogsOfferOnlyTheirFilterAndHandOutReleasablePaths) {
    HostText title = HostASExtraTextFromString("Open Parameter Set", 0);
    HostText description = HostASExtraTextFromString("etp", 0);
    // The only file kind the filter offers is "etp".
    HostFileDesc desc{"etp", 0, 0};
    HostFileFilter filter{description, &desc, 1};
    HostFileFilter* filters[] = {&filter};
    HostFileDialogParams params{};
    params.size = HostFileDialogParamsSize;
    params.flags = HostFileDialogChooseFile;
    params.title = title;
    params.filters = filters;
    params.filterCount = 1;

    // Queued in order: Fine.ETP, whose extension differs from the filter's only by case;
    // notes.txt, which the filter does not offer; and a cancelled save.
    host::operatorAnswers().queue(
        host::OperatorAnswer::chosen(host::OperatorAnswer::OpenFile, "C:\\Sets\\Fine.ETP"));
    host::operatorAnswers().queue(
        host::OperatorAnswer::chosen(host::OperatorAnswer::OpenFile, "C:\\Sets\\notes.txt"));
    host::operatorAnswers().queue(host::OperatorAnswer::cancelled(host::OperatorAnswer::SaveFile));
    HostFileSys fileSys = nullptr;
    HostPath* list = nullptr;
    uint16_t count = 0;
    // Takes the first answer and hands back one path.
    ASSERT_EQ(HostAcroViewOpenFileDialog(&params, &fileSys, &list, &count, nullptr), 1);
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(HostAcroSupportPathToDisplayString(nullptr, list[0]), "C:\\Sets\\Fine.ETP");
    HostAcroSupportReleasePath(nullptr, list[0]);
    // After the release, the path handle raises when it is used.
    EXPECT_THROW(HostAcroSupportPathToDisplayString(nullptr, list[0]), host::HostRaise);
    // The second answer names notes.txt, which is outside the filter, so the dialog raises
    // OperatorError.
    EXPECT_THROW(HostAcroViewOpenFileDialog(&params, &fileSys, &list, &count, nullptr),
                 host::OperatorError);
    HostPath saved = nullptr;
    // A cancelled save dialog returns 0.
    EXPECT_EQ(HostAcroViewSaveFileDialog(&params, &fileSys, &saved, nullptr), 0);
    // The log entry for the first dialog keeps its title and the filter's extensions.
    EXPECT_EQ(host::fileDialogs().log()[0].title, "Open Parameter Set");
    EXPECT_EQ(host::fileDialogs().log()[0].extensions, std::vector<std::string>{"etp"});

    host::operatorAnswers().queue(
        host::OperatorAnswer::chosen(host::OperatorAnswer::ChooseFolder, "C:\\Sets"));
    params.flags = HostFileDialogChooseFolder;
    params.fileSys = HostAcroSupportGetDefaultFileSys();
    HostPath folder = nullptr;
    // With params.fileSys set, the file system returned is that same default one.
    ASSERT_EQ(HostAcroViewChooseFolderDialog(&params, &fileSys, &folder), 1);
    EXPECT_EQ(fileSys, HostAcroSupportGetDefaultFileSys());
    EXPECT_STREQ(HostAcroSupportPathToDisplayString(fileSys, folder), "C:\\Sets");
    HostAcroSupportReleasePath(fileSys, folder);
}

} // namespace
