// Documents in views: the order of notifications, handles during and after closing, undo.
#include "DocumentTestSupport.h"
#include "Fixtures.h"

#include "core/TableInstances.h"
#include "loader/HostReset.h"
#include "view/Alerts.h"
#include "view/DocViews.h"
#include "view/OperatorAnswers.h"

namespace {

// The shared log of notifications, and of the before and after marks from hideAround. SetUp clears
// it for each test.
std::vector<std::string> events;

// data is the number string the notification was registered with. For notification 8 it also asks
// for the view's page view and adds " valid" when there is one. " null" is added when the first
// argument is null.
void recordEvent(void* first, void* data) {
    std::string text = static_cast<const char*>(data);
    // Asking for the page view during notification 8 shows whether the closing view still answers
    // at that point.
    if (text == "8") // everything is still valid while the view closes
        text += HostAcroViewDocViewGetPageView(static_cast<HostDocView>(first)) != nullptr
                    ? " valid"
                    : "";
    events.push_back(text + (first == nullptr ? " null" : ""));
}

class DocViewsTest : public DocumentTest {
protected:
    // Registers recordEvent for notifications 0, 2, 4, 8, 32 and 56, each with its own number
    // string as data. The string literals live for the whole run, so the data stays valid after
    // SetUp returns.
    void SetUp() override {
        DocumentTest::SetUp();
        events.clear();
        for (const char* number : {"0", "2", "4", "8", "32", "56"})
            HostAcroViewRegisterNotification(std::stoul(number), 1, HostProcOf(&recordEvent),
                                             const_cast<char*>(number));
    }
    // Writes a file of plain text pages under the test folder and opens it in a view.
    host::DocView& open(const std::string& name, int pages = 2) {
        fixtures::writeTextPages(pathOf(name), pages);
        return host::docViews().open(pathOf(name));
    }
};

// Opening sends 4 then 2. Closing the first view sends 8 while the view still answers, then 2 with
// the remaining view now active. Closing the last view sends 2 with null, and no view is active.
TEST_F(DocViewsTest, OpenActivateSaveAndCloseNotifyInTheHostsOrder) {
    host::DocView& first = open("a.pdf");
    EXPECT_EQ(events, (std::vector<std::string>{"4", "2"}));
    host::DocView& second = open("b.pdf");
    EXPECT_EQ(HostAcroViewGetActiveDocView(), second.handle());
    host::docViews().activate(first);
    host::docViews().save(first, pathOf("a.pdf"));
    host::docViews().save(first, pathOf("copy.pdf"));
    events.clear();

    // The handle is kept before closing. Afterwards it raises ObjectNoLongerExists instead of
    // being read.
    const HostDocView closed = first.handle();
    EXPECT_TRUE(host::docViews().requestClose(first, 1));
    EXPECT_EQ(events, (std::vector<std::string>{"8 valid", "2"}));
    EXPECT_EQ(HostAcroViewGetActiveDocView(), second.handle());
    EXPECT_EQ(raisedCode([&] { HostAcroViewDocViewGetDocument(closed); }),
              host::ObjectNoLongerExists);

    events.clear();
    host::docViews().closeAll();
    EXPECT_EQ(events, (std::vector<std::string>{"8 valid", "2 null"}));
    EXPECT_EQ(HostAcroViewGetActiveDocView(), nullptr);
}

// A view closed answers that it no longer exists, through its own handle and its page view's;
// after a fresh start of the host, handles from before it are unknown, the page view's as well.
TEST_F(DocViewsTest, HandlesOfClosedViewsAndOfViewsBeforeAFreshStart) {
    // A view closed while the host runs answers ObjectNoLongerExists, through its own handle and
    // its page view's. After resetHost, old handles of closed and open views alike raise
    // BadParameter because the host no longer knows them.
    host::DocView& closed = open("a.pdf");
    const HostDocView closedView = closed.handle();
    const HostPageView closedPageView = HostAcroViewDocViewGetPageView(closedView);
    host::docViews().close(closed);
    host::DocView& open_ = open("b.pdf");
    const HostDocView openView = open_.handle();
    const HostPageView openPageView = HostAcroViewDocViewGetPageView(openView);
    EXPECT_EQ(raisedCode([&] { HostAcroViewDocViewGetDocument(closedView); }),
              host::ObjectNoLongerExists);
    EXPECT_EQ(raisedCode([&] { HostAcroViewPageViewGetPageNum(closedPageView); }),
              host::ObjectNoLongerExists);

    host::resetHost();
    for (const HostDocView view : {closedView, openView})
        EXPECT_EQ(raisedCode([&] { HostAcroViewDocViewGetDocument(view); }), host::BadParameter);
    for (const HostPageView view : {closedPageView, openPageView})
        EXPECT_EQ(raisedCode([&] { HostAcroViewPageViewGetPageNum(view); }), host::BadParameter);
}

// Opening a damaged file or a missing one gives null. Each logs one alert that names the file, and
// no view or notification results.
TEST_F(DocViewsTest, TheOpenCommandRefusesABadFileInTheHostsAlert) {
    fixtures::writeDamaged(pathOf("garbage.pdf"), fixtures::Damage::Garbage);
    EXPECT_EQ(host::docViews().openCommand(pathOf("garbage.pdf")), nullptr);
    EXPECT_EQ(host::docViews().openCommand(pathOf("missing.pdf")), nullptr);
    ASSERT_EQ(host::alerts().log().size(), 2u);
    EXPECT_EQ(host::alerts().log()[0].kind, host::AlertRecord::HostError);
    EXPECT_NE(host::alerts().log()[0].text.find("garbage.pdf"), std::string::npos);
    EXPECT_NE(host::alerts().log()[1].text.find("missing.pdf"), std::string::npos);
    EXPECT_TRUE(host::docViews().views().empty());
    EXPECT_TRUE(events.empty()); // nothing opened, nothing announced
}

// Saving to the view's own path sends 32, and saving to another path sends 56.
TEST_F(DocViewsTest, SaveSendsTheOwnFileOrOtherFileNotification) {
    host::DocView& view = open("a.pdf");
    events.clear();
    host::docViews().save(view, pathOf("a.pdf"));
    host::docViews().save(view, pathOf("other.pdf"));
    EXPECT_EQ(events, (std::vector<std::string>{"32", "56"}));
}

// With activate-before-open set, notification 2 comes before 4, the reverse of the order in the
// first test.
TEST_F(DocViewsTest, ActivationCanBeSentBeforeTheOpenedNotification) {
    host::docViews().setActivateBeforeOpen(true);
    open("a.pdf");
    EXPECT_EQ(events, (std::vector<std::string>{"2", "4"}));
}

// The document flags are set to 1. A request to close with 0 asks the operator, and the queued
// refusal keeps the view. A request with 1 closes the view.
TEST_F(DocViewsTest, ClosingAModifiedDocumentAsksUnlessTheFlagSaysNot) {
    host::DocView& view = open("a.pdf");
    HostPDModelSetDocFlags(HostAcroViewDocViewGetDocument(view.handle()), 1);
    host::operatorAnswers().queue(host::OperatorAnswer::confirm(false));
    EXPECT_FALSE(host::docViews().requestClose(view, 0));
    EXPECT_EQ(host::docViews().views().size(), 1u);
    EXPECT_EQ(host::alerts().log().back().kind, host::AlertRecord::Confirm);
    EXPECT_TRUE(host::docViews().requestClose(view, 1));
    EXPECT_TRUE(host::docViews().views().empty());
    // Entry 47 called with a null view answers 0.
    EXPECT_EQ(HostAcroViewDocEntry47(nullptr, 1), 0);
}

// Declared first so that replacement, which holds the callback, sits next to it. hideAround reads
// replacement to find the entry it replaced.
uint16_t hideAround(HostDocView view, uint16_t flag);
HostCallback replacement = nullptr;
uint16_t hideAround(HostDocView view, uint16_t flag) {
    events.push_back("before");
    // Asks table entry 47 for the procedure below this replacement and calls it. The close it runs
    // therefore sends its notifications between "before" and "after".
    auto original = HostProcAs<uint16_t (*)(HostDocView, uint16_t)>(
        HostAcroSupportGetReplacedEntry(&host::acroViewTable(), 47, replacement));
    const uint16_t closed = original(view, flag);
    events.push_back("after");
    return closed;
}

// requestClose goes through entry 47, so the replacement wraps the whole close, including
// notifications 8 and 2.
TEST_F(DocViewsTest, TheHostsCloseActionRunsAReplacedEntry) {
    host::DocView& view = open("a.pdf");
    replacement = HostCoreCreateCallback(1, HostProcOf(&hideAround));
    HostAcroSupportReplaceEntry(&host::acroViewTable(), 47, replacement, 1, 1);
    events.clear();
    EXPECT_TRUE(host::docViews().requestClose(view, 1));
    EXPECT_EQ(events, (std::vector<std::string>{"before", "8 valid", "2 null", "after"}));
}

// Records each undo, redo and release call by entry name, in call order.
struct UndoLog {
    std::vector<std::string> calls;
} undoLog;

// Each undo entry's data is the name string given to HostAcroViewUndoNew.
std::string nameOf(HostUndo undo) {
    return static_cast<const char*>(HostAcroViewUndoGetData(undo));
}
HostBool yes(HostUndo) {
    return 1;
}
HostBool undoIt(HostUndo undo) {
    undoLog.calls.push_back("undo " + nameOf(undo));
    return 1;
}
HostBool redoIt(HostUndo undo) {
    undoLog.calls.push_back("redo " + nameOf(undo));
    return 1;
}
void undoTitle(HostUndo undo, HostText title) {
    HostASExtraTextSetEncodedString(title, ("Undo " + nameOf(undo)).c_str(), 0);
}
void redoTitle(HostUndo undo, HostText title) {
    HostASExtraTextSetEncodedString(title, ("Redo " + nameOf(undo)).c_str(), 0);
}
void releaseIt(HostUndo undo) {
    undoLog.calls.push_back("release " + nameOf(undo));
}

// Every undo entry in the test shares this record. Its procedures log undo, redo and release by
// the entry's name and build the titles "Undo <name>" and "Redo <name>".
const HostUndoHandlerRec kHandler = {
    HostUndoHandlerRecSize, "TrapZone Undo Handler", HostProcOf(&yes),       HostProcOf(&undoIt),
    HostProcOf(&yes),       HostProcOf(&redoIt),     HostProcOf(&undoTitle), HostProcOf(&redoTitle),
    HostProcOf(&releaseIt), {nullptr, nullptr}};

// The trace runs as follows. Move and Resize are added. Undo moves Resize to the redo list, redo
// brings it back, and undo moves it there again. Adding Delete drops the redo list and releases
// Resize. Closing the view releases Move, then Delete.
TEST_F(DocViewsTest, UndoAndRedoMoveEntriesBetweenTheListsAndReleaseEachOnce) {
    host::DocView& view = open("a.pdf");
    undoLog.calls.clear();
    HostAcroViewUndoNew(view.handle(), &kHandler, (void*)"Move");
    HostAcroViewUndoNew(view.handle(), &kHandler, (void*)"Resize");
    EXPECT_EQ(host::docViews().undoTitle(view), "Undo Resize");
    EXPECT_TRUE(host::docViews().undo(view));
    EXPECT_EQ(host::docViews().redoTitle(view), "Redo Resize");
    EXPECT_EQ(host::docViews().undoTitle(view), "Undo Move");
    EXPECT_TRUE(host::docViews().redo(view));
    EXPECT_TRUE(host::docViews().undo(view));
    // A new entry drops the redo list, releasing what it held.
    HostAcroViewUndoNew(view.handle(), &kHandler, (void*)"Delete");
    EXPECT_FALSE(host::docViews().redo(view));
    host::docViews().close(view);
    EXPECT_EQ(undoLog.calls,
              (std::vector<std::string>{"undo Resize", "redo Resize", "undo Resize",
                                        "release Resize", "release Move", "release Delete"}));
}

} // namespace
