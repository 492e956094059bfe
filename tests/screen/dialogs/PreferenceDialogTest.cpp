// The preferences dialog driven by the operator: the outline settings it stores on OK, the
// colour mode change it asks about, and the HiFi colorants dialog it opens.
#include "OpenDialogChecks.h"
#include "ScreenHostFixture.h"
#include "ScreenServerFixture.h"

#include "CHiFiSettingDlg.h"
#include "CIni.h"
#include "CKelvostPreferenceDlg.h"
#include "HalftoneReader.h"
#include "HalftoneWriter.h"
#include "ScreenDialogIds.h"
#include "ScreenDocData.h"

#include "core/FaultInjection.h"
#include "view/Alerts.h"
#include "view/OperatorAnswers.h"
#include "view/PageView.h"

#include <win32/ColourDialogLog.h>
#include <win32/MessageBoxLog.h>
#include <win32/ResourceTables.h>
#include <win32/WindowState.h>

namespace {

using win32::Target;
namespace op = win32::op;

// Each target names a dialog by its resource id, so a queued operator action reaches whichever of
// the two dialogs is open when the action's turn comes.
const Target kPreferences = Target::dialog(IDD_KELVOST_PREFERENCE);
const Target kHiFi = Target::dialog(IDD_HIFI_SETTING);

// Actions are taken in push order while a modal dialog runs, so the order of Queue and
// QueueInspection calls is the order the operator acts in. TearDown fails the test if any action
// is still left.
void Queue(std::unique_ptr<win32::OperatorAction> action) {
    win32::operatorQueue().push(std::move(action));
}

class PreferenceDialogTest : public ScreenHostTest {
protected:
    // The setup screens objects [0,0] and [0,8] through one entry, "Object1", which holds a Cyan
    // row and a Default row. The colour-mode tests then have screens and a list entry that a mode
    // change can throw away. Alerts and logs are cleared last, so the setup's own output never
    // counts.
    void SetUp() override {
        ScreenHostTest::SetUp();
        loadServerTables();
        view_ = host::docViews().open(colorantPdf()).handle();
        entry_.strName = "Object1";
        entry_.vecObjectPaths = {{0, 0}, {0, 8}};
        entry_.vecSeparations = {{"Cyan", "Round", "15.0", "175", "1024", "--", "--", "--"},
                                 {"Default", "Round", "45.0", "175", "1024", "--", "--", "--"}};
        data().pObjectList->AddEntry(entry_);
        ApplyScreensToObjects(view_, entry_.vecObjectPaths, entry_);
        host::alerts().reset();
        win32::clearColourDialogLog();
        win32::clearMessageBoxLog();
    }
    void TearDown() override {
        // A leftover action means the dialog closed before the operator reached it. The queue is
        // cleared anyway, so the next test starts with an empty queue.
        EXPECT_EQ(win32::operatorQueue().size(), 0u) << "actions left in the queue";
        win32::operatorQueue().clear();
        ScreenHostTest::TearDown();
    }
    // Dereferences FindScreenDocData's result unchecked, so it relies on the view opened in SetUp
    // having document data.
    ScreenDocData& data() { return *FindScreenDocData(view_); }
    // Drawing passes of each open page view since the last call.
    std::vector<long> drawingPasses() {
        // Counts the PassBegin entries in each view's log, in the order docViews lists the views,
        // then clears that log. A later call therefore sees only newer passes. For example, a
        // result of {1, 1} means each of two open views redrew once.
        std::vector<long> passes;
        for (host::DocView* view : host::docViews().views()) {
            const auto& log = view->pageView().drawingLog();
            passes.push_back(std::count_if(log.begin(), log.end(), [](const host::DrawingEntry& e) {
                return e.kind == host::DrawingEntry::PassBegin;
            }));
            view->pageView().clearLog();
        }
        return passes;
    }
    // DoModal returns the id of the button that closed the dialog, such as IDOK or IDCANCEL, after
    // the queued actions have driven it.
    INT_PTR run() {
        CKelvostPreferenceDlg dialog(nullptr, view_);
        return dialog.DoModal();
    }

    HostDocView view_ = nullptr;
    ObjectGroupEntry entry_;
};

TEST_F(PreferenceDialogTest, TheSwatchColourLineShapeAndWidthAreStoredOnOkWithoutAQuestion) {
    host::docViews().open(textPdf(1));
    // Throws away the passes from opening both documents, so the final check counts only the
    // redraws that OK causes.
    drawingPasses();
    QueueInspection(IDD_KELVOST_PREFERENCE, [](HWND dialog) {
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_HIFI_SETTING)));
        EXPECT_EQ(ItemText(dialog, IDC_COLOR_MODE), "CMYK");
        EXPECT_EQ(ItemText(dialog, IDC_LINE_STYLE), "solid");
        EXPECT_EQ(ItemText(dialog, IDC_LINE_WIDTH), "1");
    });
    Queue(op::hover(kPreferences.control(IDC_OUTLINE_COLOR)));
    // A cursor with no module and an ordinal name is a system cursor. The check after OK requires
    // that the hand cursor is never destroyed.
    QueueInspection(IDD_KELVOST_PREFERENCE, [](HWND) {
        const win32::CursorInfo* cursor = win32::findCursorInfo(GetCursor());
        ASSERT_NE(cursor, nullptr);
        EXPECT_EQ(cursor->module, nullptr);
        EXPECT_EQ(cursor->name, "#32649");
    });
    Queue(op::click(kPreferences.control(IDC_OUTLINE_COLOR)));
    Queue(op::answerColourDialog(RGB(10, 20, 30)));
    Queue(op::choose(kPreferences.control(IDC_LINE_STYLE), "dash"));
    Queue(op::choose(kPreferences.control(IDC_LINE_WIDTH), "3"));
    QueueInspection(IDD_KELVOST_PREFERENCE, [](HWND dialog) {
        // Forces a synchronous repaint of the swatch. The last recorded control colours then come
        // from a paint made after the colour dialog returned, not from an earlier one.
        InvalidateRect(GetDlgItem(dialog, IDC_OUTLINE_COLOR), nullptr, TRUE);
        UpdateWindow(GetDlgItem(dialog, IDC_OUTLINE_COLOR));
        const auto colours = win32::lastControlColours(GetDlgItem(dialog, IDC_OUTLINE_COLOR));
        ASSERT_TRUE(colours.has_value());
        EXPECT_EQ(colours->brush, RGB(10, 20, 30));
    });
    Queue(op::click(kPreferences.control(IDOK)));
    EXPECT_EQ(run(), IDOK);

    EXPECT_EQ(g_HighlightPrefs.crOutLineColor, RGB(10, 20, 30));
    // Style index 1 is the "dash" chosen in the combo box. The width is stored as the number 3
    // that was chosen.
    EXPECT_EQ(g_HighlightPrefs.nLineStyle, 1);
    EXPECT_EQ(g_HighlightPrefs.nLineWidth, 3);
    EXPECT_TRUE(win32::sharedCursorsDestroyed().empty()) << "the system's hand cursor stays";
    ASSERT_EQ(win32::colourDialogLog().size(), 1u);
    // The colour dialog opens on black, and CC_RGBINIT is the only flag it is given.
    EXPECT_EQ(win32::colourDialogLog()[0].initial, RGB(0, 0, 0));
    EXPECT_EQ(win32::colourDialogLog()[0].flags & ~CC_RGBINIT, 0u);
    EXPECT_TRUE(host::alerts().log().empty());
    EXPECT_EQ(data().pObjectList->GetEntries().size(), 1u);
    // Every open document shows the new outline at once.
    EXPECT_EQ(drawingPasses(), (std::vector<long>{1, 1}));
}

// A settings file with values the dialog does not offer: the dialog shows the nearest ones and
// its OK leaves the file valid at unload.
TEST_F(PreferenceDialogTest, OkOverOutOfRangeFileValuesStoresValidOnes) {
    // A style of 7 and a width of 9 are both outside the choices the dialog offers. The dialog
    // shows them as "dash" and "6", and OK then stores style 1 and width 6.
    root_->writeFile("C:\\Kelvost\\GlobalParams.ini",
                     "[KelvostPreference]\nnLineStyle=7\nnLineWidth=9\n");
    ASSERT_TRUE(LoadHighlightPrefs(&g_HighlightPrefs)); // as the plug-in's init reads it
    QueueInspection(IDD_KELVOST_PREFERENCE, [](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_LINE_STYLE), "dash");
        EXPECT_EQ(ItemText(dialog, IDC_LINE_WIDTH), "6");
    });
    Queue(op::click(kPreferences.control(IDOK)));
    EXPECT_EQ(run(), IDOK);
    // The file is read back only after shutdown, because that is when the stored settings reach
    // the ini. The default of -1 makes a missing key fail the check.
    loader_.shutdown();
    const CIni ini("C:\\Kelvost\\GlobalParams.ini");
    EXPECT_EQ(ini.ReadInt("KelvostPreference", "nLineStyle", -1), 1);
    EXPECT_EQ(ini.ReadInt("KelvostPreference", "nLineWidth", -1), 6);
}

TEST_F(PreferenceDialogTest, AColourModeChangeThrowsTheScreensAwayOnlyWhenTheOperatorAgrees) {
    struct Case {
        bool agree;
        INT_PTR result;
    };
    for (const Case c : {Case{false, IDCANCEL}, Case{true, IDOK}}) {
        // A snapshot taken before the run, so that a refusal can be shown to leave the line style
        // unchanged.
        const HighlightSettings before = g_HighlightPrefs;
        drawingPasses();
        Queue(op::choose(kPreferences.control(IDC_COLOR_MODE), "Gray"));
        Queue(op::choose(kPreferences.control(IDC_LINE_STYLE), "dash"));
        Queue(op::click(kPreferences.control(IDOK)));
        // The answer to the confirmation goes on the host's answer queue, not the win32 one. OK
        // over a changed mode asks the question and takes this answer.
        host::operatorAnswers().queue(host::OperatorAnswer::confirm(c.agree));
        // Refused, the dialog stays open: the operator cancels it.
        if (!c.agree)
            Queue(op::click(kPreferences.control(IDCANCEL)));
        EXPECT_EQ(run(), c.result) << c.agree;

        ASSERT_EQ(host::alerts().log().size(), 1u);
        EXPECT_EQ(host::alerts().log()[0].text, "Device ColorMode has been changed, old screen "
                                                "params will be deleted,are you sure to continue?");
        // A refusal leaves the document in CMYK. Because of that, the agreeing pass makes the same
        // change from CMYK again.
        EXPECT_EQ(data().nColorMode, c.agree ? ColorModeGray : ColorModeCMYK);
        EXPECT_EQ(data().pObjectList->GetEntries().empty(), c.agree);
        for (const ObjectPath& path : entry_.vecObjectPaths)
            EXPECT_EQ(HasScreenInfo(view_, path) != 0, !c.agree);
        EXPECT_EQ(g_HighlightPrefs.nLineStyle, c.agree ? 1 : before.nLineStyle);
        // Agreement redraws the single view once, and a refusal does not redraw it at all.
        EXPECT_EQ(drawingPasses(), std::vector<long>{c.agree ? 1 : 0});
        host::alerts().reset();
    }
}

// The host fails while the screens are thrown away for a new colour mode (a file whose object
// numbers are used up fails every new graphic state), at the n-th object: the operator is told,
// the dialog stays open, the document keeps its mode, and the list names exactly the objects
// whose page still holds screens, each in the entry whose screens it holds.
class FailedColourModeChangeTest : public PreferenceDialogTest,
                                   public ::testing::WithParamInterface<int> {};

TEST_P(FailedColourModeChangeTest, ListsExactlyTheObjectsThatKeepTheirScreens) {
    // Adds "Object2" and "Object3", each screening one more object through its own entry. Four
    // objects then carry screens, in three entries.
    for (const auto& [name, path] :
         {std::pair<const char*, ObjectPath>{"Object2", {0, 2}}, {"Object3", {0, 3}}}) {
        ObjectGroupEntry entry = entry_;
        entry.strName = name;
        entry.vecObjectPaths = {path};
        data().pObjectList->AddEntry(entry);
        ApplyScreensToObjects(view_, entry.vecObjectPaths, entry);
    }
    const std::vector<ObjectPath> paths = {{0, 0}, {0, 8}, {0, 2}, {0, 3}};
    for (const ObjectPath& path : paths)
        ASSERT_TRUE(HasScreenInfo(view_, path));
    Queue(op::choose(kPreferences.control(IDC_COLOR_MODE), "Gray"));
    QueueInspection(IDD_KELVOST_PREFERENCE, [](HWND) {
        // The fault is armed from inside the open dialog, after the mode is chosen. Only the
        // graphic-state calls made after OK count toward the GetParam()-th call, which fails with
        // code 8.
        host::faults().raiseAt("HostPDFEditWriteMakeExtGState", GetParam(), 8);
    });
    Queue(op::click(kPreferences.control(IDOK)));
    // The operator agrees. The failure keeps the dialog open, so the queued Cancel closes it.
    host::operatorAnswers().queue(host::OperatorAnswer::confirm(true));
    Queue(op::click(kPreferences.control(IDCANCEL)));
    const INT_PTR result = run();
    // Faults are reset before the checks, so the host calls the checks make do not fail.
    host::faults().reset();
    EXPECT_EQ(result, IDCANCEL);

    char text[260];
    // Host code 8 is turned into its error text. That text must be the second alert, since the
    // first alert is the confirmation question.
    HostAcroSupportGetErrorText(8, text, sizeof text);
    ASSERT_EQ(host::alerts().log().size(), 2u);
    EXPECT_EQ(host::alerts().log().back().text, text);
    EXPECT_EQ(data().nColorMode, ColorModeCMYK);
    size_t screened = 0;
    for (const ObjectPath& path : paths) {
        SCOPED_TRACE(path[1]);
        const ObjectGroupEntry* owner = data().pObjectList->FindEntryByPath(path);
        // An object that lost its screens must belong to no entry. An object that kept them must
        // belong to the entry whose name its screen info holds.
        if (!HasScreenInfo(view_, path)) {
            EXPECT_EQ(owner, nullptr);
            continue;
        }
        ++screened;
        ObjectGroupEntry read;
        ReadScreenInfo(view_, path, &read);
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(owner->strName, read.strName);
    }
    // Each object makes one graphic state: the calls before the failing one reset one each.
    EXPECT_EQ(screened, paths.size() - static_cast<size_t>(GetParam() - 1));
}

// Range(1, 5) yields the parameters 1 to 4, one per screened object. They are named FailsAtObject1
// to FailsAtObject4.
INSTANTIATE_TEST_SUITE_P(HostFailures, FailedColourModeChangeTest, ::testing::Range(1, 5),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "FailsAtObject" + std::to_string(info.param);
                         });

// A document in HiFi mode (its screens were read back in it) shows the mode and, through its
// button, the names; OK over them keeps the mode, the names and the screens without a question.
TEST_F(PreferenceDialogTest, ADocumentInHiFiModeShowsItsModeAndItsNames) {
    // The document is put in HiFi mode directly, without going through the dialog, as if its
    // screens had been read back in that mode.
    data().nColorMode = ColorModeHiFi;
    data().vecHiFiColors = {"Orange", "Green"};
    QueueInspection(IDD_KELVOST_PREFERENCE, [](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_COLOR_MODE), "HiFi");
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, IDC_HIFI_SETTING)));
        EXPECT_TRUE(ItemEnabled(dialog, IDC_HIFI_SETTING));
    });
    Queue(op::click(kPreferences.control(IDC_HIFI_SETTING)));
    QueueInspection(IDD_HIFI_SETTING, [](HWND dialog) {
        // FromHandlePermanent returns the MFC object attached to the list. The cast relies on that
        // object being a CListCtrl.
        CListCtrl& names = *static_cast<CListCtrl*>(
            CWnd::FromHandlePermanent(GetDlgItem(dialog, IDC_HIFI_COLORS)));
        ASSERT_EQ(names.GetItemCount(), 2);
        EXPECT_EQ(names.GetItemText(0, 0), "Orange");
        EXPECT_EQ(names.GetItemText(1, 0), "Green");
    });
    Queue(op::click(kHiFi.control(IDOK)));
    // Another mode disables the button, HiFi chosen again enables it.
    Queue(op::choose(kPreferences.control(IDC_COLOR_MODE), "CMYK"));
    QueueInspection(IDD_KELVOST_PREFERENCE,
                    [](HWND dialog) { EXPECT_FALSE(ItemEnabled(dialog, IDC_HIFI_SETTING)); });
    Queue(op::choose(kPreferences.control(IDC_COLOR_MODE), "HiFi"));
    QueueInspection(IDD_KELVOST_PREFERENCE,
                    [](HWND dialog) { EXPECT_TRUE(ItemEnabled(dialog, IDC_HIFI_SETTING)); });
    Queue(op::click(kPreferences.control(IDOK)));
    EXPECT_EQ(run(), IDOK);
    EXPECT_TRUE(host::alerts().log().empty());
    EXPECT_EQ(data().nColorMode, ColorModeHiFi);
    EXPECT_EQ(data().vecHiFiColors, (std::vector<std::string>{"Orange", "Green"}));
    EXPECT_EQ(data().pObjectList->GetEntries().size(), 1u);
}

// Names edited in HiFi mode are a change of the separations: OK asks, and on yes the screens go
// and the document takes the new names. A CMYK document is offered no HiFi mode.
TEST_F(PreferenceDialogTest, HiFiNamesEditedAskBeforeTheScreensGo) {
    data().nColorMode = ColorModeHiFi;
    data().vecHiFiColors = {"Orange", "Green"};
    // IDC_ADD_CYAN appends "Cyan" after the existing names. OK in both dialogs then asks the
    // question, because the separations have changed.
    Queue(op::click(kPreferences.control(IDC_HIFI_SETTING)));
    Queue(op::click(kHiFi.control(IDC_ADD_CYAN)));
    Queue(op::click(kHiFi.control(IDOK)));
    Queue(op::click(kPreferences.control(IDOK)));
    host::operatorAnswers().queue(host::OperatorAnswer::confirm(true));
    EXPECT_EQ(run(), IDOK);
    EXPECT_EQ(host::alerts().log().size(), 1u);
    EXPECT_EQ(data().nColorMode, ColorModeHiFi);
    EXPECT_EQ(data().vecHiFiColors, (std::vector<std::string>{"Orange", "Green", "Cyan"}));
    EXPECT_TRUE(data().pObjectList->GetEntries().empty());

    // Switching the same document to CMYK reopens the dialog for the second half of the test,
    // which only cancels.
    data().nColorMode = ColorModeCMYK;
    QueueInspection(IDD_KELVOST_PREFERENCE, [](HWND dialog) {
        EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_COLOR_MODE, CB_GETCOUNT, 0, 0), 2);
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_HIFI_SETTING)));
    });
    Queue(op::click(kPreferences.control(IDCANCEL)));
    EXPECT_EQ(run(), IDCANCEL);
}

TEST_F(PreferenceDialogTest, TheUpdateButtonReloadsTheServerTablesAndReportsInABoxOfTheDialog) {
    // The virtual clock and the program fakes are undone right after the run, so later tests run
    // on real time with no fake server.
    win32::clock::useVirtual();
    InstallFakeServer(root_.get(), 1, 3000);
    // The tables are emptied first, so the two dot types found afterwards can only come from the
    // reload that the Update button starts.
    ClearScreenTables();
    HWND shown = nullptr;
    // Captures the dialog's handle, so the message box can be shown to belong to it.
    QueueInspection(IDD_KELVOST_PREFERENCE, [&](HWND dialog) { shown = dialog; });
    Queue(op::click(kPreferences.control(IDC_SERVER_UPDATE)));
    Queue(win32::answerMessageBox(IDOK, "It has connected to the Stelvar server!", "Note"));
    Queue(op::click(kPreferences.control(IDCANCEL)));
    EXPECT_EQ(run(), IDCANCEL);
    win32::clearProgramFakes();
    win32::clock::useReal();

    EXPECT_EQ(g_DotTypeTable.size(), 2u);
    ASSERT_EQ(win32::messageBoxLog().size(), 1u);
    EXPECT_EQ(win32::messageBoxLog()[0].owner, shown);
    EXPECT_TRUE(host::alerts().log().empty());
}

TEST_F(PreferenceDialogTest, TheHiFiDialogOffersEachProcessColourOnceAndRefusesEmptyOrListedNames) {
    // Cyan is already listed, so its add button starts disabled. Orange is a custom name.
    std::vector<std::string> names = {"Cyan", "Orange"};
    // Queues an inspection of the three buttons. Yellow is never added, so its button stays
    // enabled throughout.
    auto expectButtons = [](bool cyan, bool magenta, bool remove) {
        QueueInspection(IDD_HIFI_SETTING, [=](HWND dialog) {
            EXPECT_EQ(ItemEnabled(dialog, IDC_ADD_CYAN), cyan);
            EXPECT_EQ(ItemEnabled(dialog, IDC_ADD_MAGENTA), magenta);
            EXPECT_TRUE(ItemEnabled(dialog, IDC_ADD_YELLOW));
            EXPECT_EQ(ItemEnabled(dialog, IDC_DELETE_COLOR), remove);
        });
    };
    expectButtons(false, true, false);
    Queue(op::type(kHiFi.control(IDC_CUSTOM_COLOR), "Cyan"));
    Queue(op::click(kHiFi.control(IDC_ADD_CUSTOM)));
    // Adding "Cyan" as a custom name is refused because that name is already listed.
    Queue(win32::answerMessageBox(IDOK, "This color name has been exit, please rename!"));
    // The whole name selected and erased.
    Queue(op::replaceText(kHiFi.control(IDC_CUSTOM_COLOR), ""));
    Queue(op::pressKey(kHiFi, VK_BACK));
    Queue(op::click(kHiFi.control(IDC_ADD_CUSTOM)));
    Queue(win32::answerMessageBox(IDOK, "Color name must not be Null!"));
    // Adding Magenta disables its button. Gold is then added as a custom name, which empties the
    // edit box.
    Queue(op::click(kHiFi.control(IDC_ADD_MAGENTA)));
    Queue(op::type(kHiFi.control(IDC_CUSTOM_COLOR), "Gold"));
    Queue(op::click(kHiFi.control(IDC_ADD_CUSTOM)));
    QueueInspection(IDD_HIFI_SETTING,
                    [](HWND dialog) { EXPECT_EQ(ItemText(dialog, IDC_CUSTOM_COLOR), ""); });
    expectButtons(false, false, false);
    // Selecting row 0, which is Cyan, enables Delete. Deleting it enables the add-Cyan button
    // again.
    Queue(op::clickCell(kHiFi.control(IDC_HIFI_COLORS), 0, 0));
    expectButtons(false, false, true);
    Queue(op::click(kHiFi.control(IDC_DELETE_COLOR)));
    expectButtons(true, false, false);
    Queue(op::click(kHiFi.control(IDOK)));

    // The dialog edits the vector it is given, and OK leaves it as Orange, Magenta and Gold.
    CHiFiSettingDlg dialog(nullptr, &names);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(names, (std::vector<std::string>{"Orange", "Magenta", "Gold"}));
    // Both refusal boxes have no caption and only an OK button.
    for (const win32::MessageBoxRecord& box : win32::messageBoxLog()) {
        EXPECT_FALSE(box.caption.has_value());
        EXPECT_EQ(box.buttons, (std::vector<std::pair<int, std::string>>{{IDOK, "&OK"}}));
    }

    Queue(op::click(kHiFi.control(IDC_ADD_CYAN)));
    Queue(op::click(kHiFi.control(IDCANCEL)));
    // Cyan is added and then cancelled, which leaves the names exactly as OK left them.
    CHiFiSettingDlg cancelled(nullptr, &names);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(names, (std::vector<std::string>{"Orange", "Magenta", "Gold"}));
}

} // namespace
