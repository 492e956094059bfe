// Operator scripts run in-process on the host without plug-ins: the whole script checked before
// any action, the reading of words, and window actions on a dialog of this program's own.
#include "ScriptRunner.h"
#include "ScriptActions.h"
#include "WindowText.h"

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

constexpr DWORD shownChild = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
constexpr DWORD pushButton = shownChild | BS_PUSHBUTTON;
// A report view with single selection, so a cell action selects exactly one row for the checks on
// LVNI_SELECTED.
constexpr DWORD reportList = shownChild | LVS_REPORT | LVS_SINGLESEL;

// A shown modeless dialog of this program's own, from a template of these controls.
HWND openModeless(int id, const char* caption, short cx, short cy,
                  std::vector<win32::DialogControl> controls, DLGPROC proc) {
    // The template is registered under id in the test module's resources, then created from that
    // id, so the same number names the dialog in scripts.
    win32::DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    dialog.caption = caption;
    dialog.cx = cx;
    dialog.cy = cy;
    dialog.controls = std::move(controls);
    win32::resourcesOf(testModule()).dialog(id, dialog);
    return CreateDialogParamA(testModule(), MAKEINTRESOURCEA(id), nullptr, proc, 0);
}

void insertColumn(HWND list, int index, const char* text, int width) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = width;
    // pszText is a non-const field of LVCOLUMNA, so the const text is cast to fit it.
    column.pszText = const_cast<char*>(text);
    SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&column));
}

void insertRow(HWND list, int row, const std::string& text) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

constexpr int scriptDialog = 310;
// Scripts may name these controls by number, as "dialog 310 click 1302" does.
constexpr int nameEdit = 1301, applyButton = 1302, rowList = 1303;

// A modeless dialog: a labelled edit, a button and a list view showing a few of its 30 rows.
struct ScriptDialog {
    static std::vector<int>& commands() {
        static std::vector<int> ids;
        return ids;
    }
    // Records the id of each clicked button and returns TRUE only for WM_INITDIALOG, so every
    // other message falls through to default dialog handling.
    static INT_PTR proc(HWND, UINT message, WPARAM wParam, LPARAM) {
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED)
            commands().push_back(LOWORD(wParam));
        return message == WM_INITDIALOG;
    }
    static HWND open() {
        commands().clear();
        HWND window = openModeless(
            scriptDialog, "Script Dialog", 200, 160,
            {
                {-1, "Static", WS_CHILD | WS_VISIBLE, 0, "&Name:", 4, 4, 40, 10, {}},
                {nameEdit, "Edit", shownChild | ES_AUTOHSCROLL, 0, "", 50, 4, 60, 12, {}},
                {applyButton, "Button", pushButton, 0, "&Apply", 120, 4, 50, 14, {}},
                {rowList, WC_LISTVIEWA, reportList, 0, "", 4, 24, 180, 60, {}},
            },
            proc);
        HWND list = GetDlgItem(window, rowList);
        insertColumn(list, 0, "Row", 100);
        // Thirty rows in a list 60 units high leave row 25 below the visible rows, which the
        // scroll test depends on.
        for (int row = 0; row < 30; ++row)
            insertRow(list, row, "row " + std::to_string(row));
        return window;
    }
};

constexpr int typingDialog = 311;
constexpr int typedEdit = 1311, typedCombo = 1312, typedTree = 1313, typedTabs = 1314,
              cellList = 1315, cellEditor = 1316, typedButton = 1317;

// A modeless dialog of every kind of control a script may type on. A click on a cell of its
// list view opens an editor over the cell, a child of the list as cell editors are.
struct TypingDialog {
    static INT_PTR proc(HWND window, UINT message, WPARAM, LPARAM lParam) {
        // On a click in the list, asks for the clicked cell's bounds with LVM_GETSUBITEMRECT,
        // which takes the subitem in top and the LVIR_BOUNDS flag in left, then moves the hidden
        // editor over the cell, shows it and focuses it.
        if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == NM_CLICK) {
            const auto* click = reinterpret_cast<NMITEMACTIVATE*>(lParam);
            HWND list = GetDlgItem(window, cellList);
            HWND editor = GetDlgItem(list, cellEditor);
            RECT cell{};
            cell.top = click->iSubItem;
            cell.left = LVIR_BOUNDS;
            SendMessageA(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(click->iItem),
                         reinterpret_cast<LPARAM>(&cell));
            MoveWindow(editor, cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top,
                       TRUE);
            ShowWindow(editor, SW_SHOW);
            SetFocus(editor);
        }
        return message == WM_INITDIALOG;
    }
    static HWND open() {
        HWND window = openModeless(
            typingDialog, "Typing Dialog", 240, 200,
            {
                {typedEdit, "Edit", shownChild | ES_AUTOHSCROLL, 0, "", 4, 4, 60, 12, {}},
                {typedCombo, "ComboBox", shownChild | CBS_DROPDOWN, 0, "", 70, 4, 60, 60, {}},
                {typedButton, "Button", pushButton, 0, "Apply", 140, 4, 50, 14, {}},
                {typedTree, WC_TREEVIEWA, shownChild, 0, "", 4, 24, 100, 40, {}},
                {typedTabs, WC_TABCONTROLA, shownChild, 0, "", 110, 24, 100, 40, {}},
                {cellList, WC_LISTVIEWA, reportList, 0, "", 4, 70, 200, 80, {}},
            },
            proc);
        HWND list = GetDlgItem(window, cellList);
        insertColumn(list, 0, "Ink", 80);
        insertColumn(list, 1, "Level", 80);
        for (int row = 0; row < 3; ++row)
            insertRow(list, row, "ink");
        // Created without WS_VISIBLE as a child of the list, so it stays hidden until a cell click
        // and is found with GetDlgItem(list, cellEditor).
        CreateWindowExA(0, "Edit", "", WS_CHILD | ES_AUTOHSCROLL, 0, 0, 10, 10, list,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(cellEditor)), testModule(),
                        nullptr);
        return window;
    }
};

class ScriptRunnerTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // Reset after the host's setup, so no windows or dialogs from earlier tests remain.
        win32::resetStandIn();
        started = fs::current_path();
        inputs = root.folder() / "inputs";
        fs::create_directories(inputs);
        // Every test gets its own inputs folder containing sample.pdf, which scripts open by name.
        fs::copy_file(HALVORN_EXAMPLES_DIR "/sample.pdf", inputs / "sample.pdf");
        // Files a script writes go to the current folder.
        fs::current_path(root.folder());
    }
    void TearDown() override {
        // The working folder is restored first; the queue is cleared rather than checked, since a
        // failed script may leave actions in it.
        fs::current_path(started);
        win32::operatorQueue().clear();
        host::resetHost();
        win32::resetStandIn();
    }
    // Each run uses a new runner that writes to a string stream and reads the files it opens from
    // inputs; the result is everything the script printed.
    std::string run(const std::string& script) {
        std::ostringstream out;
        plughost::ScriptRunner runner(out, inputs);
        std::istringstream lines(script);
        runner.run(lines);
        return out.str();
    }
    // The failure of the script, or "none".
    std::string failure(const std::string& script) {
        // Only ScriptError is turned into its message; other exceptions still fail the test.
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
        {"dialog 104 tick 1005 -1 on", "line 3 (dialog): out of range: -1"},
        {"dialog 104 cell 1005 0 -2", "line 3 (dialog): out of range: -2"},
        {"dialog 104 tab 1005 -1", "line 3 (dialog): out of range: -1"},
        {"dialog 104 key F1", "line 3 (dialog): unknown key: F1 (a letter, a digit, or one of"},
        {"box maybe", "line 3 (box): not a whole number: maybe"},
        {"box 0", "line 3 (box): out of range: 0"},
        {"zoom 0", "line 3 (zoom): out of range: 0 (the host zooms to more than 0%)"},
        {"zoom 0.001", "line 3 (zoom): out of range: 0.001 (the host zooms to more than 0%)"},
        {"zoom -5", "line 3 (zoom): out of range: -5"},
        {"colour 300 0 0", "line 3 (colour): out of range: 300"},
        {"answer confirm maybe", "line 3 (answer): expected yes|no, not maybe"},
        {"send 8", "line 3 (send): expected 6|7|14, not 8"},
        {"print everything", "line 3 (print): expected one of:\n  print dialog ID|CAPTION"},
    };
    for (const BadLine& bad : cases) {
        SCOPED_TRACE(bad.line);
        const std::string message =
            failure(std::string("open sample.pdf\nsave-as early.pdf\n") + bad.line + "\n");
        // rfind with position 0 matches only at the start, so this checks that the message begins
        // with the expected failure.
        EXPECT_EQ(message.rfind(bad.failure, 0), 0u) << message;
        EXPECT_FALSE(fs::exists("early.pdf"));
        EXPECT_TRUE(host::docViews().views().empty());
    }
}

TEST_F(ScriptRunnerTest, AHashInsideQuotesIsPartOfTheWord) {
    fs::copy_file(inputs / "sample.pdf", inputs / "ess#ay.pdf");
    // The quoted word keeps its '#', while "# the copy" and the lone trailing '#' start comments.
    EXPECT_EQ(run("open \"ess#ay.pdf\" # the copy\nprint views #\n"),
              "ess#ay.pdf: 2 page(s), page 1, zoom 100% (front)\n");
    // Outside quotes it starts a comment.
    EXPECT_EQ(failure("open ess#ay.pdf\n").rfind("line 1 (open): the host refused it", 0), 0u);
}

TEST_F(ScriptRunnerTest, APageTheDocumentDoesNotHaveIsNamedWithItsPageCount) {
    for (const char* line : {"goto 99", "click 99 10 10", "drag 99 1 1 2 2"}) {
        SCOPED_TRACE(line);
        const std::string message = failure(std::string("open sample.pdf\n") + line + "\n");
        // Each line must fail naming page 99 and the document's 2 pages.
        EXPECT_NE(message.find("): no page 99 (the document has 2)"), std::string::npos) << message;
        // Reset so the next case's open starts without a document.
        host::resetHost();
    }
}

TEST_F(ScriptRunnerTest, ControlsAreNamedByTheirTextOrTheLabelBeforeThem) {
    HWND dialog = ScriptDialog::open();
    ASSERT_NE(dialog, nullptr);
    // The edit is named by the label "&Name:" before it, the button by its text "&Apply" without
    // the ampersand, and by its id 1302; the dialog by its caption or by 310.
    run("dialog \"Script Dialog\" type Name: Cyan\n"
        "dialog 310 click Apply\n"
        "dialog 310 click 1302\n");
    char text[32] = {};
    GetWindowTextA(GetDlgItem(dialog, nameEdit), text, sizeof text);
    EXPECT_STREQ(text, "Cyan");
    EXPECT_EQ(ScriptDialog::commands(), (std::vector<int>{applyButton, applyButton}));
    // Unquoted, the extra word fails while the line is read; quoted, the line passes the check but
    // the click finds no control with that text.
    EXPECT_EQ(failure("dialog 310 click Apply All\n"),
              "line 1 (dialog): one word too many: All; expected: dialog ID|CAPTION "
              "click|doubleclick|focus [CONTROL]; a name with blanks goes in quotes: \"Apply "
              "All\"");
    EXPECT_EQ(failure("dialog 310 click \"Apply All\"\n"),
              "line 1 (dialog): cannot click control \"Apply All\" of dialog 310: no control "
              "shows \"Apply All\"");
    DestroyWindow(dialog);
}

struct TypingCase {
    const char* name;
    const char* lines;   // after opening the document, before saving it
    const char* failure; // the start of the failure after "line N (dialog): ", or "" for none
    int landsIn;         // the control (of the dialog, or of the list) the text lands in, or 0
};

TEST_F(ScriptRunnerTest, TypingGoesOnlyIntoTheFocusedControlOrTheEditorOpenOverIt) {
    const TypingCase cases[] = {
        {"list view", "dialog 311 type 1315 33\n",
         "cannot type \"33\" into control 1315 of dialog 311: it is a list view and no cell "
         "editor is open over it; click a cell first (dialog 311 cell 1315 ROW COLUMN), then "
         "type or key",
         0},
        {"tree", "dialog 311 type 1313 33\n",
         "cannot type \"33\" into control 1313 of dialog 311: it is a tree view", 0},
        {"button", "dialog \"Typing Dialog\" replace Apply 33\n",
         "cannot replace the text with \"33\" in control 1317 of \"Typing Dialog\": it is "
         "a button, which takes no typing; use dialog \"Typing Dialog\" click Apply",
         0},
        {"tab", "dialog 311 type 1314 33\n",
         "cannot type \"33\" into control 1314 of dialog 311: it is a tab control, which takes "
         "no typing; use dialog 311 tab 1314 INDEX",
         0},
        {"edit", "dialog 311 type 1311 33\n", "", typedEdit},
        {"editable combo", "dialog 311 type 1312 33\n", "", typedCombo},
        {"list view with its cell editor open",
         "dialog 311 cell 1315 1 1\ndialog 311 type 1315 33\n", "", cellEditor},
    };
    // A fresh dialog for each case; a failing line stops the script before save-as, so typed.pdf
    // exists only when the case passes.
    for (const TypingCase& typing : cases) {
        SCOPED_TRACE(typing.name);
        HWND dialog = TypingDialog::open();
        HWND list = GetDlgItem(dialog, cellList);
        const std::string message =
            failure(std::string("open sample.pdf\n") + typing.lines + "save-as typed.pdf\n");
        // An empty failure text marks a case that must succeed.
        if (*typing.failure != '\0') {
            EXPECT_NE(message.find(std::string("(dialog): ") + typing.failure), std::string::npos)
                << message;
            EXPECT_FALSE(fs::exists("typed.pdf"));
        } else {
            EXPECT_EQ(message, "none");
            EXPECT_TRUE(fs::exists("typed.pdf"));
        }
        // All three text controls are checked, so the text must land only in landsIn and nowhere
        // else.
        for (int id : {typedEdit, typedCombo, cellEditor}) {
            HWND control = id == cellEditor ? GetDlgItem(list, id) : GetDlgItem(dialog, id);
            EXPECT_EQ(plughost::textOf(control), id == typing.landsIn ? "33" : "") << id;
        }
        // No cell was opened by the typing itself.
        EXPECT_EQ(IsWindowVisible(GetDlgItem(list, cellEditor)) != FALSE,
                  typing.landsIn == cellEditor);
        DestroyWindow(dialog);
        fs::remove("typed.pdf");
        // Removes the file and resets the host, so the next case's save-as and open start fresh.
        host::resetHost();
    }
}

TEST_F(ScriptRunnerTest, PrintDialogShowsTheCellEditorOpenOverAListWithItsText) {
    HWND dialog = TypingDialog::open();
    // Clicking row 2, column 1 selects the row and opens the editor; the quoted "40 %" is typed
    // into it as one word.
    const std::string printed = run("dialog 311 cell 1315 2 1\n"
                                    "dialog 311 type 1315 \"40 %\"\n"
                                    "print dialog 311\n");
    EXPECT_NE(printed.find("    row 2: \"ink\" | \"\" (selected)\n"
                           "    editor 1316 Edit \"40 %\" (focus)\n"),
              std::string::npos)
        << printed;
    DestroyWindow(dialog);
}

TEST_F(ScriptRunnerTest, ACellBelowTheVisibleRowsIsScrolledToBeforeTheClick) {
    HWND dialog = ScriptDialog::open();
    HWND list = GetDlgItem(dialog, rowList);
    // Fewer than 25 rows per page, so row 25 starts out of sight.
    const int perPage = static_cast<int>(SendMessageA(list, LVM_GETCOUNTPERPAGE, 0, 0));
    ASSERT_GT(perPage, 0);
    ASSERT_LT(perPage, 25);
    run("dialog 310 cell 1303 25 0\n");
    EXPECT_EQ(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 25);
    // Going back up to row 1 leaves the top index at 1, so the list scrolls only as far as needed
    // to show the row.
    run("dialog 310 cell 1303 1 0\n");
    EXPECT_EQ(SendMessageA(list, LVM_GETTOPINDEX, 0, 0), 1);
    EXPECT_EQ(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 1);
    DestroyWindow(dialog);
}

TEST_F(ScriptRunnerTest, PrintDialogsListsTheOpenDialogsAndPrintFileDialogsTheHostsOnes) {
    // With no dialog open, nothing is printed; the script dialog is listed by id and caption, and
    // it is not among the file dialogs.
    EXPECT_EQ(run("print dialogs\n"), "");
    HWND dialog = ScriptDialog::open();
    EXPECT_EQ(run("print dialogs\n"), "dialog 310 \"Script Dialog\"\n");
    EXPECT_EQ(run("print filedialogs\n"), "");
    DestroyWindow(dialog);
}

TEST_F(ScriptRunnerTest, HelpNamesTheKeysOfPagesAndDialogs) {
    const std::string help = plughost::scriptLanguage();
    // Each key name, or group of names, must appear in the help text.
    for (const char* key : {"delete, enter, escape, tab", "space", "backspace", "home"})
        EXPECT_NE(help.find(key), std::string::npos) << key;
}

} // namespace
