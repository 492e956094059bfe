// Osmundel's life cycle in the host: settings from the registry and back, the menus and toolbar
// buttons in the language of the settings, and the results dialog that follows each document
// with results from its opening to its closing.
#include "GbkText.h"
#include "PreflightHostFixture.h"
#include "PreflightRegistryValues.h"

#include "CAVDocQMVDlgManager.h"
#include "PreflightApp.h"
#include "PreflightAtoms.h"
#include "PreflightCommands.h"
#include "PreflightResourceIds.h"

#include "core/Atoms.h"
#include "core/FaultInjection.h"
#include "pdfedit/ContentStore.h"
#include "view/Alerts.h"
#include "view/DrawingLog.h"
#include "view/Menus.h"
#include "view/PageView.h"
#include "view/PageViewProcedures.h"
#include "view/Toolbars.h"
#include "view/Tools.h"

#include <win32/ModuleStateSlot.h>
#include <win32/Operator.h>
#include <win32/RegistryLog.h>

#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace preflight_registry;

std::vector<std::string> itemNames(const host::Menu* menu) {
    std::vector<std::string> names;
    for (const host::MenuItem* item : menu->items)
        names.push_back(item->name);
    return names;
}

// The names of the main toolbar's entries, in order.
std::vector<std::string> toolbarNames() {
    std::vector<std::string> names;
    for (const host::ToolButton* button : host::toolbars().main()->entries)
        names.push_back(HostCoreAtomToString(button->name));
    return names;
}

host::ToolButton* button(const char* name) {
    return host::toolbars().buttonByName(host::toolbars().main(), HostCoreAtomFromString(name));
}

HWND resultsDialog() {
    return win32::findDialog(win32::Target::dialog(IDD_PFMAIN_DIALOG));
}

// A registry value as a test stores it: a REG_DWORD, a REG_SZ text, or nothing.
struct StoredValue {
    enum Kind { Missing, Dword, Text } kind = Missing;
    DWORD number = 0;
    const char* text = "";
};
constexpr StoredValue None{};
constexpr StoredValue D(DWORD number) {
    return {StoredValue::Dword, number, ""};
}
constexpr StoredValue Sz(const char* text) {
    return {StoredValue::Text, 0, text};
}

// Registry values present before the first start, and what the plug-in makes of them: the
// current settings after init (the outline drawn with their width and type) and the values
// written at unload, always REG_DWORD.
struct SettingsCase {
    bool keyPresent;
    StoredValue stored[3];
    int language, width, type;
    DWORD written[3];
};

const SettingsCase SettingsCases[] = {
    {false, {None, None, None}, 1, 2, 0, {1, 2, 0}}, // first start: English and the defaults
    {true, {D(0), None, None}, 1, 2, 0, {1, 2, 0}},  // no "HILTLT": English
    {true, {None, None, D(1)}, 0, 2, 1, {0, 2, 1}},  // no "Language": Chinese
    {true, {D(0), D(3), D(1)}, 0, 3, 1, {0, 3, 1}},
    {true, {D(7), D(4), D(0)}, 1, 4, 0, {1, 4, 0}}, // any language but 0 is English
    // Values of another type or out of range are not taken as they are.
    {true, {D(1), Sz("3"), D(0)}, 1, 2, 0, {1, 2, 0}},
    {true, {D(1), D(0), D(0)}, 1, 2, 0, {1, 2, 0}},
    {true, {D(1), D(9), D(0)}, 1, 2, 0, {1, 2, 0}},
    {true, {D(1), D(3), D(5)}, 1, 3, 0, {1, 3, 0}},
    {true, {D(0), D(1), Sz("1")}, 1, 1, 0, {1, 1, 0}}, // a text "HILTLT" is none: English
};

class PreflightSettingsAtStart : public PreflightHostTest,
                                 public ::testing::WithParamInterface<SettingsCase> {
protected:
    void beforeLoad() override {
        const SettingsCase& c = GetParam();
        if (!c.keyPresent)
            return;
        HKEY key = nullptr;
        RegCreateKeyExA(HKEY_CURRENT_USER, Key, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                        nullptr, &key, nullptr);
        for (int i = 0; i < 3; ++i) {
            const StoredValue& v = c.stored[i];
            if (v.kind == StoredValue::Dword)
                RegSetValueExA(key, ValueNames[i], 0, REG_DWORD,
                               reinterpret_cast<const BYTE*>(&v.number), sizeof v.number);
            else if (v.kind == StoredValue::Text)
                RegSetValueExA(key, ValueNames[i], 0, REG_SZ, reinterpret_cast<const BYTE*>(v.text),
                               std::strlen(v.text) + 1);
        }
        RegCloseKey(key);
    }
};

TEST_P(PreflightSettingsAtStart, AreReadAtInitAndWrittenBackAtUnload) {
    const SettingsCase& c = GetParam();
    EXPECT_EQ(g_PreflightSettings.nLanguage, c.language);
    EXPECT_EQ(g_PreflightSettings.nHILTLW, c.width);
    EXPECT_EQ(g_PreflightSettings.nHILTLT, c.type);
    EXPECT_EQ(g_PendingPreflightSettings.nLanguage, c.language);
    // The texts and menus follow the language.
    const bool chinese = c.language == 0;
    EXPECT_STREQ(host::menus().find("HLVN:Halvorn Plug-Ins")->title.c_str(),
                 chinese ? "\xE5\xAB\xCE\xD6\xB2\xE5\xBC\xFE" : "Halvorn Plug-Ins");
    EXPECT_STREQ(PreflightCaptionText(CaptionMainTitle),
                 chinese ? "\xC0\xBD\xD6\xDB\xD4\xA4\xB7\xC9\xBD\xE1\xB9\xFB\xB6\xA8\xCE\xBB"
                         : "Stelvar Preflight Positioning");
    EXPECT_EQ(button("ADBE:Tarvospect")->helpText, chinese ? "\xB6\xA8\xCE\xBB" : "Positioning");

    // The outlines are drawn with the width and type in force.
    host::DocView& view = open(fixtures::preflightSample());
    CPFMainDlg* dialog = g_pDlgManager->FindDlg(view.handle());
    ASSERT_NE(dialog, nullptr);
    const PreflightTreeLeaf leaf{4, 1, 1};
    dialog->SelectLeaf(&leaf);
    ASSERT_TRUE(dialog->SearchFirstHit());
    std::vector<host::DrawingEntry> outlines;
    for (const host::DrawingEntry& e : view.pageView().drawingLog())
        if (e.kind == host::DrawingEntry::RectOutline)
            outlines.push_back(e);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].number, c.width);
    EXPECT_EQ(outlines[0].dash.empty(), c.type == 0);
    host::docViews().close(view);

    loader_.shutdown();
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, Key, 0, KEY_READ, &key), ERROR_SUCCESS);
    for (int i = 0; i < 3; ++i) {
        DWORD value = 0, size = sizeof value, type = 0;
        EXPECT_EQ(RegQueryValueExA(key, ValueNames[i], nullptr, &type,
                                   reinterpret_cast<BYTE*>(&value), &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD)) << ValueNames[i];
        EXPECT_EQ(size, sizeof value) << ValueNames[i];
        EXPECT_EQ(value, c.written[i]) << ValueNames[i];
    }
    RegCloseKey(key);
}

INSTANTIATE_TEST_SUITE_P(Registry, PreflightSettingsAtStart, ::testing::ValuesIn(SettingsCases));

class PreflightLifecycle : public PreflightHostTest {
protected:
    host::DocView& openWithoutResults(const char* name = "plain.pdf") {
        return open({{{"", false, "0 0 1 1 re f\n"}}, {}}, name);
    }
};

TEST_F(PreflightLifecycle, InitBuildsTheMenusAndTheToolbarButtons) {
    EXPECT_EQ(AfxGetApp(), &theApp);
    host::Menus& menus = host::menus();
    host::Menu* top = menus.find("HLVN:Halvorn Plug-Ins");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(menus.indexOnBar(top), 8);
    ASSERT_EQ(itemNames(top), std::vector<std::string>{"ADBE:Tarvospect"});
    EXPECT_EQ(top->items[0]->title, "Stelvar Preflight");
    host::Menu* submenu = top->items[0]->submenu;
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(submenu->title, "&Tarvospect");
    EXPECT_EQ(itemNames(submenu),
              (std::vector<std::string>{"ADBE:Tarvospecting", "ADBE:QMVSettings"}));
    EXPECT_EQ(submenu->items[0]->title, "Positioning...");
    EXPECT_EQ(submenu->items[1]->title, "Settings...");
    host::MenuItem* about = menus.findItem("ADBE:AboutTarvospect");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->parent, menus.find("AboutExtensions"));
    EXPECT_EQ(about->title, "About Halvorn Stelvar Preflight Positioning...");
    EXPECT_TRUE(menus.isEnabled(submenu->items[1]));

    EXPECT_EQ(toolbarNames(), (std::vector<std::string>{
                                  "Hand", "Select", "Zoom", "ADBE:PFSeparator", "ADBE:Tarvospect",
                                  "ADBE:QMVSetting", "ADBE:PFSeparator", "endToolsGroup"}));
    EXPECT_NE(button("ADBE:Tarvospect")->bitmap, nullptr);
    EXPECT_NE(button("ADBE:QMVSetting")->bitmap, nullptr);
    EXPECT_TRUE(button("ADBE:PFSeparator")->separator);
    EXPECT_EQ(button("ADBE:QMVSetting")->helpText, "Settings");
    EXPECT_TRUE(host::toolbars().isEnabled(button("ADBE:QMVSetting")));
    // Nothing is open: positioning has nothing to show.
    EXPECT_FALSE(menus.isEnabled(submenu->items[0]));
    EXPECT_FALSE(host::toolbars().isEnabled(button("ADBE:Tarvospect")));
}

TEST_F(PreflightLifecycle, PositioningIsMarkedWhileItsToolIsActive) {
    static HostToolRec tool{};
    tool.size = HostToolRecSize;
    tool.getType = HostProcOf(
        +[](HostToolRec*) -> HostAtom { return HostCoreAtomFromString("ADBE:Tarvospect"); });
    host::ToolButton* positioning = button("ADBE:Tarvospect");
    EXPECT_FALSE(host::toolbars().isMarked(positioning));
    host::tools().setActive(&tool, 1);
    EXPECT_TRUE(host::toolbars().isMarked(positioning));
    host::tools().setActive(host::tools().fallback(), 1);
    EXPECT_FALSE(host::toolbars().isMarked(positioning));
}

TEST_F(PreflightLifecycle, ADocumentWithResultsGetsItsDialogUntilItCloses) {
    const win32::ModuleStateGuardCounts before = win32::moduleStateGuardCounts();
    host::DocView& results = open(fixtures::preflightSample());
    // The dialog was made inside the plug-in's own module state, given back afterwards.
    const win32::ModuleStateGuardCounts opened = win32::moduleStateGuardCounts();
    EXPECT_GT(opened.entered, before.entered);
    EXPECT_EQ(opened.entered - before.entered, opened.left - before.left);
    EXPECT_EQ(win32::currentModuleState(), nullptr);
    HWND dialog = resultsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(IsWindowVisible(dialog));
    char caption[64];
    GetWindowTextA(dialog, caption, sizeof caption);
    EXPECT_STREQ(caption, "Stelvar Preflight Positioning");
    EXPECT_NE(SendMessageA(dialog, WM_GETICON, ICON_SMALL, 0), 0);
    CPFMainDlg* dlg = g_pDlgManager->FindDlg(results.handle());
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetSafeHwnd(), dialog);
    EXPECT_EQ(dlg->nPageCount, 4);
    host::MenuItem* positioning = host::menus().findItem("ADBE:Tarvospecting");
    EXPECT_TRUE(host::menus().isEnabled(positioning));

    // The close box only hides the dialog; the positioning button shows it again.
    win32::perform(win32::op::closeBox(win32::Target::dialog(IDD_PFMAIN_DIALOG)));
    EXPECT_FALSE(IsWindowVisible(dialog));
    EXPECT_TRUE(host::toolbars().click(button("ADBE:Tarvospect")));
    EXPECT_TRUE(IsWindowVisible(dialog));

    // A document without results gets nothing, and positioning waits for one in front.
    host::DocView& plain = openWithoutResults();
    EXPECT_EQ(g_pDlgManager->Count(), 1u);
    EXPECT_FALSE(host::menus().isEnabled(positioning));
    EXPECT_FALSE(host::toolbars().isEnabled(button("ADBE:Tarvospect")));
    DoPositioningCommand(nullptr);
    ASSERT_EQ(host::alerts().log().size(), 1u);
    EXPECT_EQ(host::alerts().log()[0].text, "Failed to read preflight result information!");
    host::docViews().close(plain);

    // Closing the document takes the dialog with its outlines away.
    dlg->RegisterDrawProc();
    host::docViews().close(results);
    EXPECT_FALSE(IsWindow(dialog));
    const win32::ModuleStateGuardCounts closed = win32::moduleStateGuardCounts();
    EXPECT_GT(closed.entered, opened.entered);
    EXPECT_EQ(closed.entered - before.entered, closed.left - before.left);
    EXPECT_EQ(g_pDlgManager->Count(), 0u);
    EXPECT_EQ(host::pageViewProcedures().drawing.size(), 0u);
}

TEST_F(PreflightLifecycle, ResultsThatCannotBeReadAreReportedAndSkipped) {
    struct Case {
        int language;
        const char* failing; // the host operation whose n-th call raises
        int call;
        bool dialog;         // the results that could be read are shown
        const char* message; // the last alert; the host's text of the error comes first
        size_t alerts;
    };
    const char* const english = "Failed to get preflight result information!";
    const char* const leftOut =
        "Some preflight results could not be read and were left out! Pages: 1";
    const std::string chinese = gbk("部分预飞结果无法读取, 已略去! 页码: 1");
    const Case cases[] = {
        // The search for results markers cannot read the first page: it goes on to the next,
        // and the load's one report tells.
        {1, "HostPDFEditReadGetContainerTag", 1, true, leftOut, 2},
        // The first page's results cannot be read: the other pages' results are still shown.
        // (Calls 1 and 2 read the page's "Contents" for the search and for the load.)
        {1, "HostCosGetDictValue", 3, true, leftOut, 2},
        {0, "HostCosGetDictValue", 3, true, chinese.c_str(), 2},
        // The document's page count cannot be read by the reader: nothing to show.
        {1, "HostPDModelGetPageCount", 2, false, english, 2},
    };
    for (const Case& c : cases) {
        useLanguage(c.language);
        host::alerts().reset();
        host::faults().raiseAt(c.failing, c.call, 7);
        host::DocView& view = open(fixtures::preflightSample(), "broken.pdf");
        EXPECT_EQ(resultsDialog() != nullptr, c.dialog) << c.failing;
        CPFMainDlg* dialog = g_pDlgManager->FindDlg(view.handle());
        EXPECT_EQ(dialog != nullptr, c.dialog) << c.failing;
        if (dialog) {
            EXPECT_NE(dialog->pRecorder->FindResult(4, 1), nullptr);
        }
        ASSERT_EQ(host::alerts().log().size(), c.alerts) << c.failing;
        if (c.message) {
            EXPECT_EQ(host::alerts().log().back().text, c.message);
        }
        EXPECT_EQ(openPageAcquisitions(view), 0) << c.failing;
        host::docViews().close(view);
        host::faults().reset();
    }
}

// Results a preflight stage could not have written: the pages and checks that cannot be read
// are left out with one report, the rest is shown, and the operator goes on working.
TEST_F(PreflightLifecycle, FaultyStoredResultsAreSkippedWithOneReport) {
    useLanguage(1);
    const std::string good = "<< /Errors << /4 << /1 [0.5 2] >> >> >>";
    host::DocView& view =
        open({{
                  {"[1 2]", false, ""},                                         // an array
                  {"(text)", false, ""},                                        // a string
                  {"<< /Errors << /4 << /1 [0.5 3] >> >> /X# 1 >>", false, ""}, // unparseable
                  {"<< /Errors << /5 << /2 -4 /8 2147483647 >> /4 << /1 "
                   "[0.5 2000000000] /3 [500 1] >> >> >>",
                   false, ""}, // counts
                  {good, false, ""},
              },
              {}},
             "faulty.pdf");
    CPFMainDlg* dialog = g_pDlgManager->FindDlg(view.handle());
    ASSERT_NE(dialog, nullptr);
    const CPFInfoRecorder& model = *dialog->pRecorder;
    ASSERT_NE(model.FindResult(4, 1), nullptr);
    EXPECT_EQ(model.FindResult(4, 1)->pageCounts, (std::map<int, int>{{4, 2}}));
    ASSERT_NE(model.FindResult(4, 3), nullptr); // the sound check beside the bad counts
    EXPECT_EQ(model.FindResult(5, 2), nullptr);
    EXPECT_EQ(model.FindResult(5, 8), nullptr);
    ASSERT_EQ(host::alerts().log().size(), 2u);
    EXPECT_EQ(host::alerts().log()[1].text,
              "Some preflight results could not be read and were left out! Pages: 1-4");
    EXPECT_EQ(openPageAcquisitions(view), 0);
    host::docViews().close(view);
}

// The dialog opens on the results that could be read; the report says that some were left out
// and names the pages they lie on, in the language of the settings.
TEST_F(PreflightLifecycle, ResultsLeftOutAreReportedWithTheirPages) {
    const std::string good = "<< /Errors << /4 << /1 [0.5 1] >> >> >>";
    const fixtures::PreflightDocument document = {
        {
            {good, false, ""},
            {"[1 2]", false, ""}, // a marker without a results dictionary
            {good, false, ""},
            {"", false, "0 0 10 10 re f\n", "<< >>", "", "/FlateDecode"}, // cannot be decoded
            {"<< /Errors << /5 << /2 -4 >> >> >>", false, ""},            // a negative count
            {"<< /Errors << /4 [1] >> >>", false, ""},                    // no category dictionary
            {good, false, ""},
        },
        {},
    };
    struct Case {
        int language;
        std::string report;
    };
    const Case cases[] = {
        {1, "Some preflight results could not be read and were left out! Pages: 2, 4-6"},
        {0, gbk("部分预飞结果无法读取, 已略去! 页码: 2, 4-6")},
    };
    for (const Case& c : cases) {
        useLanguage(c.language);
        host::alerts().reset();
        host::DocView& view = open(document, "left-out.pdf");
        CPFMainDlg* dialog = g_pDlgManager->FindDlg(view.handle());
        ASSERT_NE(dialog, nullptr) << c.language;
        ASSERT_NE(dialog->pRecorder->FindResult(4, 1), nullptr);
        EXPECT_EQ(dialog->pRecorder->FindResult(4, 1)->pageCounts,
                  (std::map<int, int>{{0, 1}, {2, 1}, {6, 1}}));
        ASSERT_EQ(host::alerts().log().size(), 2u) << c.language;
        EXPECT_EQ(host::alerts().log()[0].text, "Bad page content.");
        EXPECT_EQ(host::alerts().log()[1].text, c.report);
        host::docViews().close(view);
    }
}

// A damaged page before the first page with results hides nothing: the search passes it with
// the host's report and the load's, and the operator reaches the results of the pages after it.
TEST_F(PreflightLifecycle, ADamagedPageBeforeTheResultsIsPassed) {
    useLanguage(1);
    host::DocView& view = open(fixtures::damagedFirstPage(), "damaged.pdf");
    ASSERT_NE(resultsDialog(), nullptr);
    CPFMainDlg* dialog = g_pDlgManager->FindDlg(view.handle());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->pRecorder->FindResult(4, 1), nullptr);
    EXPECT_EQ(dialog->pRecorder->FindResult(4, 1)->pageCounts,
              (std::map<int, int>{{1, 1}, {2, 1}}));
    ASSERT_EQ(host::alerts().log().size(), 2u);
    EXPECT_EQ(host::alerts().log()[0].text, "Bad page content.");
    EXPECT_EQ(host::alerts().log()[1].text,
              "Some preflight results could not be read and were left out! Pages: 1");
    EXPECT_EQ(openPageAcquisitions(view), 0);

    const win32::Target tree = win32::Target::dialog(IDD_PFMAIN_DIALOG).control(IDC_RESULT_TREE);
    win32::perform(win32::op::expandTreeItem(tree, {0}));
    win32::perform(win32::op::doubleClickTreeItem(tree, {0, 0}));
    EXPECT_EQ(HostAcroViewPageViewGetPageNum(view.pageView().handle()), 1);
    ASSERT_EQ(dialog->drawnHits.size(), 1u);
    HostFixedRect box;
    HostPDFEditReadGetElementBBox(dialog->drawnHits[0].element, &box);
    EXPECT_EQ(box.left / 0x10000, 100);
    EXPECT_EQ(host::alerts().log().size(), 2u);
    host::docViews().close(view);
}

// Values a preflight stage could not have written are reported as a count out of range is: a
// check value of the wrong shape and a negative document fact are left out with the one report.
TEST_F(PreflightLifecycle, WrongShapesAndNegativeFactsAreReported) {
    useLanguage(1);
    host::DocView& view = open({{{"<< /Errors << /11 << /1 -7 >> /5 << /9 [300 -1] /10 [4 -2] >>"
                                  " /4 << /1 (x) /3 [500 1] >> >> >>",
                                  false, "0 0 1 1 re f\n"}},
                                {}},
                               "shapes.pdf");
    CPFMainDlg* dialog = g_pDlgManager->FindDlg(view.handle());
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(host::alerts().log().size(), 1u);
    EXPECT_EQ(host::alerts().log()[0].text,
              "Some preflight results could not be read and were left out! Pages: 1");
    for (const auto& [category, check] : {std::pair{11, 1}, {5, 9}, {5, 10}, {4, 1}}) {
        EXPECT_EQ(dialog->pRecorder->FindResult(category, check), nullptr) << category << check;
    }
    // The tree lists the one sound result, and the operator chooses it.
    HWND tree = GetDlgItem(dialog->GetSafeHwnd(), IDC_RESULT_TREE);
    const win32::Target treeTarget =
        win32::Target::dialog(IDD_PFMAIN_DIALOG).control(IDC_RESULT_TREE);
    win32::perform(win32::op::expandTreeItem(treeTarget, {0}));
    auto errors = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    auto first = reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(errors)));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(first)), 0);
    win32::perform(win32::op::doubleClickTreeItem(treeTarget, {0, 0}));
    ASSERT_NE(dialog->pSelectedLeaf, nullptr);
    EXPECT_EQ(dialog->pSelectedLeaf->nCategory, 4);
    EXPECT_EQ(dialog->pSelectedLeaf->nCheck, 3);
    host::docViews().close(view);
}

// Opening reads the content of only the pages whose content names the marker's tag, each no
// further than its first element: the search for results hands the page it found to the load,
// which goes on from there.
TEST_F(PreflightLifecycle, OpeningReadsOnlyPagesThatMayHoldResultsAndOnlyTheirFirstElement) {
    std::string paths;
    for (int i = 0; i < 200; ++i)
        paths += std::to_string(i) + " 0 1 1 re f\n";
    const std::string results = "<< /Errors << /4 << /1 [0.5 2] >> >> >>";
    host::DocView& view = open({{
                                    // All its text in one text object, a '#' in it.
                                    {"", false, "BT /F1 9 Tf " + paths + "(Item #1) Tj ET\n"},
                                    {"", false, "q Q\n"}, // no element at all
                                    {results, false, paths},
                                    {results, false, paths},
                                    // The marker with its tag written with an escape.
                                    {"", false, "/HV#50FS " + results + " BDC EMC\n" + paths},
                                },
                                {}},
                               "long.pdf");
    CPFMainDlg* dialog = g_pDlgManager->FindDlg(view.handle());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->pRecorder->FindResult(4, 1), nullptr);
    EXPECT_EQ(dialog->pRecorder->FindResult(4, 1)->pageCounts,
              (std::map<int, int>{{2, 2}, {3, 2}, {4, 2}}));
    EXPECT_TRUE(host::alerts().log().empty());
    host::Document& doc = view.document();
    for (int i : {0, 1}) {
        EXPECT_EQ(host::contentStore(doc).state(doc.pages().at(i)), nullptr) << i;
    }
    for (const auto& [page, acquisitions] : {std::pair{2, 2}, {3, 1}, {4, 1}}) {
        const host::PageContentState* state = host::contentStore(doc).state(doc.pages().at(page));
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->acquisitions, acquisitions) << page;
        EXPECT_LT(state->read, 50u) << page;
    }
    EXPECT_EQ(openPageAcquisitions(view), 0);
    host::docViews().close(view);
}

class PreflightSharedMenus : public PreflightHostTest {
protected:
    // Another plug-in made the top menu first, and the host has no "AboutExtensions" menu.
    void beforeLoad() override {
        host::Menus& menus = host::menus();
        host::Menu* top = menus.newMenu("Other Title", "HLVN:Halvorn Plug-Ins", 0);
        menus.addToBar(top, 8);
        menus.removeItem(menus.findItem("AboutExtensions"));
    }
};

TEST_F(PreflightSharedMenus, TheTopMenuIsReusedAndTheAboutItemLeftOut) {
    host::Menu* top = host::menus().find("HLVN:Halvorn Plug-Ins");
    EXPECT_EQ(top->title, "Other Title");
    EXPECT_EQ(itemNames(top), std::vector<std::string>{"ADBE:Tarvospect"});
    EXPECT_EQ(host::menus().findItem("ADBE:AboutTarvospect"), nullptr);
    EXPECT_NE(host::menus().findItem("ADBE:QMVSettings"), nullptr);
    EXPECT_EQ(button("ADBE:QMVSetting")->helpText, "Settings");
}

} // namespace
