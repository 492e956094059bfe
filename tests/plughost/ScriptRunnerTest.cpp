// Operator scripts run in-process on the host without plug-ins: the whole script checked before
// any action, the reading of words, and window actions on a dialog of this program's own.
#include "ScriptRunner.h"
#include "ScriptActions.h"

#include "../platform/Win32TempRoot.h"
#include "../platform/dialogs/TestDialogs.h"
#include "../support/HostTestFixture.h"

#include "view/DocViews.h"
#include "win32/OperatorQueue.h"
#include "win32/StandInReset.h"

#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr int scriptDialog = 310;
constexpr int nameEdit = 1301, applyButton = 1302, rowList = 1303;

// A modeless dialog: a labelled edit, a button and a list view showing a few of its 30 rows.
struct ScriptDialog {
    static std::vector<int>& commands() {
        static std::vector<int> ids;
        return ids;
    }
    static INT_PTR proc(HWND, UINT message, WPARAM wParam, LPARAM) {
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED)
            commands().push_back(LOWORD(wParam));
        return message == WM_INITDIALOG;
    }
    static HWND open() {
        const DWORD child = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
        win32::DialogTemplate dialog;
        dialog.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
        dialog.caption = "Script Dialog";
        dialog.cx = 200;
        dialog.cy = 160;
        dialog.controls = {
            {-1, "Static", WS_CHILD | WS_VISIBLE, 0, "&Name:", 4, 4, 40, 10, {}},
            {nameEdit, "Edit", child | ES_AUTOHSCROLL, 0, "", 50, 4, 60, 12, {}},
            {applyButton, "Button", child | BS_PUSHBUTTON, 0, "&Apply", 120, 4, 50, 14, {}},
            {rowList, WC_LISTVIEWA, child | LVS_REPORT | LVS_SINGLESEL, 0, "", 4, 24, 180, 60, {}},
        };
        win32::resourcesOf(testModule()).dialog(scriptDialog, dialog);
        commands().clear();
        HWND window =
            CreateDialogParamA(testModule(), MAKEINTRESOURCEA(scriptDialog), nullptr, proc, 0);
        HWND list = GetDlgItem(window, rowList);
        LVCOLUMNA column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = 100;
        column.pszText = const_cast<char*>("Row");
        SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
        for (int row = 0; row < 30; ++row) {
            const std::string text = "row " + std::to_string(row);
            LVITEMA item{};
            item.mask = LVIF_TEXT;
            item.iItem = row;
            item.pszText = const_cast<char*>(text.c_str());
            SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        }
        return window;
    }
};

class ScriptRunnerTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        win32::resetStandIn();
        started = fs::current_path();
        inputs = root.folder() / "inputs";
        fs::create_directories(inputs);
        fs::copy_file(HALVORN_EXAMPLES_DIR "/sample.pdf", inputs / "sample.pdf");
        // Files a script writes go to the current folder.
        fs::current_path(root.folder());
    }
    void TearDown() override {
        fs::current_path(started);
        win32::operatorQueue().clear();
        host::resetHost();
        win32::resetStandIn();
    }
    std::string run(const std::string& script) {
        std::ostringstream out;
        plughost::ScriptRunner runner(out, inputs);
        std::istringstream lines(script);
        runner.run(lines);
        return out.str();
    }
    // The failure of the script, or "none".
    std::string failure(const std::string& script) {
        try {
            run(script);
        } catch (const plughost::ScriptError& error) {
            return error.what();
        }
        return "none";
    }

    Win32TempRoot root;
    fs::path started;
    fs::path inputs;
};

struct BadLine {
    const char* line;
    const char* failure;
};

TEST_F(ScriptRunnerTest, ALineThatIsNoActionsFormFailsTheRunBeforeAnyAction) {
    const BadLine cases[] = {
        {"click 1 nan 100", "line 3 (click): not a finite number: nan"},
        {"frobnicate 2", "line 3 (frobnicate): unknown action frobnicate; the actions are:\n"},
        {"goto two", "line 3 (goto): not a page number: two"},
        {"key F13", "line 3 (key): unknown key: F13 (a character, a code, or one of delete,"},
        {"open my file.pdf",
         "line 3 (open): one word too many: file.pdf; expected: open FILE; a name with blanks "
         "goes in quotes: \"my file.pdf\""},
        {"close now", "line 3 (close): one word too many: now; expected: close"},
        {"drag 1 0 0 10", "line 3 (drag): expected: drag PAGE X1 Y1 X2 Y2 [shift] [ctrl] [alt]"},
        {"click 1 5 5 triple", "line 3 (click): expected shift|ctrl|alt|double, not triple"},
        {"dialog 104 frob 1", "line 3 (dialog): expected one of:\n  dialog ID|CAPTION type"},
        {"dialog 104 cell 1005 2", "line 3 (dialog): expected: dialog ID|CAPTION cell LIST ROW"},
        {"dialog 104 tick 1005 two on", "line 3 (dialog): not a whole number: two"},
        {"dialog 104 key F1", "line 3 (dialog): unknown key: F1 (a letter, a digit, or one of"},
        {"box maybe", "line 3 (box): not a whole number: maybe"},
        {"colour 300 0 0", "line 3 (colour): out of range: 300"},
        {"answer confirm maybe", "line 3 (answer): expected yes|no, not maybe"},
        {"send 8", "line 3 (send): expected 6|7|14, not 8"},
        {"print everything", "line 3 (print): expected one of:\n  print dialog ID|CAPTION"},
    };
    for (const BadLine& bad : cases) {
        SCOPED_TRACE(bad.line);
        const std::string message =
            failure(std::string("open sample.pdf\nsave-as early.pdf\n") + bad.line + "\n");
        EXPECT_EQ(message.rfind(bad.failure, 0), 0u) << message;
        EXPECT_FALSE(fs::exists("early.pdf"));
        EXPECT_TRUE(host::docViews().views().empty());
    }
}

TEST_F(ScriptRunnerTest, AHashInsideQuotesIsPartOfTheWord) {
    fs::copy_file(inputs / "sample.pdf", inputs / "ess#ay.pdf");
    EXPECT_EQ(run("open \"ess#ay.pdf\" # the copy\nprint views #\n"),
              "ess#ay.pdf: 2 page(s), page 1, zoom 100% (front)\n");
    // Outside quotes it starts a comment.
    EXPECT_EQ(failure("open ess#ay.pdf\n").rfind("line 1 (open): the host refused it", 0), 0u);
}

TEST_F(ScriptRunnerTest, APageTheDocumentDoesNotHaveIsNamedWithItsPageCount) {
    for (const char* line : {"goto 99", "click 99 10 10", "drag 99 1 1 2 2"}) {
        SCOPED_TRACE(line);
        const std::string message = failure(std::string("open sample.pdf\n") + line + "\n");
        EXPECT_NE(message.find("): no page 99 (the document has 2)"), std::string::npos) << message;
        host::resetHost();
    }
}

TEST_F(ScriptRunnerTest, ControlsAreNamedByTheirTextOrTheLabelBeforeThem) {
    HWND dialog = ScriptDialog::open();
    ASSERT_NE(dialog, nullptr);
    run("dialog \"Script Dialog\" type Name: Cyan\n"
        "dialog 310 click Apply\n"
        "dialog 310 click 1302\n");
    char text[32] = {};
    GetWindowTextA(GetDlgItem(dialog, nameEdit), text, sizeof text);
    EXPECT_STREQ(text, "Cyan");
    EXPECT_EQ(ScriptDialog::commands(), (std::vector<int>{applyButton, applyButton}));
    EXPECT_EQ(failure("dialog 310 click Apply All\n"),
              "line 1 (dialog): one word too many: All; expected: dialog ID|CAPTION "
              "click|doubleclick|focus [CONTROL]; a name with blanks goes in quotes: \"Apply "
              "All\"");
    EXPECT_EQ(failure("dialog 310 click \"Apply All\"\n"),
              "line 1 (dialog): cannot click control \"Apply All\" of dialog 310: no control "
              "shows \"Apply All\"");
    DestroyWindow(dialog);
}

TEST_F(ScriptRunnerTest, ACellBelowTheVisibleRowsIsScrolledToBeforeTheClick) {
    HWND dialog = ScriptDialog::open();
    HWND list = GetDlgItem(dialog, rowList);
    const int perPage = static_cast<int>(SendMessageA(list, LVM_GETCOUNTPERPAGE, 0, 0));
    ASSERT_GT(perPage, 0);
    ASSERT_LT(perPage, 25);
    run("dialog 310 cell 1303 25 0\n");
    EXPECT_EQ(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 25);
    run("dialog 310 cell 1303 1 0\n");
    EXPECT_EQ(SendMessageA(list, LVM_GETTOPINDEX, 0, 0), 1);
    EXPECT_EQ(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 1);
    DestroyWindow(dialog);
}

TEST_F(ScriptRunnerTest, PrintDialogsListsTheOpenDialogsAndPrintFileDialogsTheHostsOnes) {
    EXPECT_EQ(run("print dialogs\n"), "");
    HWND dialog = ScriptDialog::open();
    EXPECT_EQ(run("print dialogs\n"), "dialog 310 \"Script Dialog\"\n");
    EXPECT_EQ(run("print filedialogs\n"), "");
    DestroyWindow(dialog);
}

TEST_F(ScriptRunnerTest, HelpNamesTheKeysOfPagesAndDialogs) {
    const std::string help = plughost::scriptLanguage();
    for (const char* key : {"delete, enter, escape, tab", "space", "backspace", "home"})
        EXPECT_NE(help.find(key), std::string::npos) << key;
}

} // namespace
