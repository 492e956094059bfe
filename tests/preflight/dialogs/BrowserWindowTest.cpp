// The browser window as the operator meets it: shown by "Individual Browser" with the objects
// and information groups moved into it, given back by its close box, stepping through the result
// entries, and reset with the results dialog's selection.
#include "BrowserWindowFixture.h"

#include "GbkText.h"

#include "view/Alerts.h"

#include <win32/WinKeyboard.h>

namespace {

namespace op = win32::op;

class BrowserWindow : public BrowserWindowTest {};

TEST_F(BrowserWindow, TakesTheGroupsOverAndGivesThemBackWhenClosed) {
    struct Case {
        const char* label;
        bool escape; // the Escape key instead of the close box
    };
    for (Case c : {Case{"close box", false}, Case{"Escape", true}}) {
        CPFMainDlg& d = openThreeEntries();
        HWND dialog = d.GetSafeHwnd();
        const int height = windowHeight(dialog);
        CBrowserDlg& b = showBrowser(d);
        HWND window = b.GetSafeHwnd();
        EXPECT_TRUE(IsWindowVisible(window)) << c.label;
        EXPECT_EQ(GetWindow(window, GW_OWNER), dialog) << c.label;
        char title[64];
        GetWindowTextA(window, title, sizeof title);
        EXPECT_STREQ(title, "Browser") << c.label;
        EXPECT_EQ(windowHeight(dialog), height - 130) << c.label;
        for (int id : {IDC_OBJECTS_GROUP, IDC_INFORMATION_GROUP, IDC_OBJECT_INDEX, IDC_INFO_VALUE0})
            EXPECT_FALSE(visible(dialog, id)) << c.label << " " << id;
        // The tree reaches down to where the groups were.
        RECT client, tree;
        GetClientRect(dialog, &client);
        GetWindowRect(GetDlgItem(dialog, IDC_RESULT_TREE), &tree);
        EXPECT_EQ(tree.bottom - tree.top, client.bottom + 1 - 142) << c.label;
        EXPECT_EQ(text(window, IDC_ENTRY_COUNTER), "/ 3") << c.label;

        // The second entry, then its second object, chosen in the browser window.
        click(browser(IDC_ENTRY_NEXT_BUTTON));
        click(browser(IDC_ENTRY_NEXT_BUTTON));
        click(browser(IDC_BROWSER_NEXT_BUTTON));
        EXPECT_EQ(text(window, IDC_BROWSER_OBJECT_INDEX), "2") << c.label;

        win32::perform(c.escape ? op::pressKey(browser(), VK_ESCAPE) : op::closeBox(browser()));
        EXPECT_FALSE(IsWindowVisible(window)) << c.label;
        EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_BROWSER_CHECK), BST_UNCHECKED) << c.label;
        EXPECT_EQ(windowHeight(dialog), height) << c.label;
        for (int id : {IDC_OBJECTS_GROUP, IDC_INFORMATION_GROUP, IDC_OBJECT_INDEX})
            EXPECT_TRUE(visible(dialog, id)) << c.label << " " << id;
        // The object reached in the browser window is the dialog's now.
        EXPECT_EQ(text(dialog, IDC_OBJECT_INDEX), "2") << c.label;
        EXPECT_EQ(text(dialog, IDC_OBJECT_COUNTER), "/ 3") << c.label;
        EXPECT_EQ(text(dialog, IDC_INFO_VALUE0), "Path") << c.label;
        EXPECT_TRUE(visible(dialog, IDC_INFO_VALUE0 + 1)) << c.label;
        EXPECT_EQ(outlined(d), std::vector<int>{300}) << c.label;

        // Shown again, the same window comes up to date.
        EXPECT_EQ(&showBrowser(d), &b) << c.label;
        EXPECT_EQ(text(window, IDC_ENTRY_INDEX), "2") << c.label;
        EXPECT_EQ(text(window, IDC_BROWSER_OBJECT_INDEX), "2") << c.label;
        host::docViews().close(*view_);
        EXPECT_FALSE(IsWindow(window)) << c.label;
    }
}

TEST_F(BrowserWindow, ClosedItLeavesTheDialogInTheModeAndResultReached) {
    struct Case {
        const char* label;
        int entry;        // chosen in the browser window
        const char* mode; // then chosen in its highlight combo
        const char* counterLabel;
        const char* counter;
        const char* index;
        std::vector<BrowserRow> rows; // the dialog's rows shown, values included
    };
    const Case cases[] = {
        {"objects by page", 2, "Page", "Pages:", "/ 3", "1", {{"Object Type:", "Path"}}},
        {"document fact", 1, "One", "Objects:", "/ 0", "0", {{"PDF Version:", "1.6"}}},
        {"document fact by page", 1, "Page", "Pages:", "/ 0", "0", {{"PDF Version:", "1.6"}}},
    };
    for (const Case& c : cases) {
        CPFMainDlg& d = openThreeEntries();
        HWND dialog = d.GetSafeHwnd();
        showBrowser(d);
        win32::perform(op::replaceText(browser(IDC_ENTRY_INDEX), std::to_string(c.entry)));
        click(browser(IDC_ENTRY_GOTO_BUTTON));
        win32::perform(op::choose(browser(IDC_BROWSER_HIGHLIGHT_COMBO), c.mode));
        win32::perform(op::closeBox(browser()));
        EXPECT_EQ(text(dialog, IDC_COUNTER_LABEL), c.counterLabel) << c.label;
        EXPECT_EQ(text(dialog, IDC_OBJECT_COUNTER), c.counter) << c.label;
        EXPECT_EQ(text(dialog, IDC_OBJECT_INDEX), c.index) << c.label;
        EXPECT_EQ(enabled(dialog, IDC_OBJECT_INDEX), std::string(c.counter) != "/ 0") << c.label;
        std::vector<BrowserRow> rows;
        for (int i = 0; i < PF_INFO_ROWS; ++i)
            if (visible(dialog, IDC_INFO_CAPTION0 + i))
                rows.push_back(
                    {text(dialog, IDC_INFO_CAPTION0 + i), text(dialog, IDC_INFO_VALUE0 + i)});
        EXPECT_EQ(rows, c.rows) << c.label;
        host::docViews().close(*view_);
    }
}

TEST_F(BrowserWindow, ItsCaptionsFollowTheLanguage) {
    struct Case {
        int language;
        const char* title;
        const char* rules;
        const char* entries;
        const char* information;
    };
    const Case cases[] = {{1, "Browser", "Rules", "Entries:", "Information"},
                          {0, "浏览窗口", "规则", "预飞项:", "详情"}};
    for (const Case& c : cases) {
        useLanguage(c.language);
        CPFMainDlg& d = dialogOf(open(fixtures::preflightSample(),
                                      ("sample" + std::to_string(c.language) + ".pdf").c_str()));
        HWND window = showBrowser(d).GetSafeHwnd();
        char title[64];
        GetWindowTextA(window, title, sizeof title);
        EXPECT_EQ(title, gbk(c.title));
        EXPECT_EQ(text(window, IDC_BROWSER_RULES_GROUP), gbk(c.rules));
        EXPECT_EQ(text(window, IDC_ENTRIES_LABEL), gbk(c.entries));
        EXPECT_EQ(text(window, IDC_BROWSER_INFORMATION_GROUP), gbk(c.information));
        host::docViews().close(*view_);
    }
}

TEST_F(BrowserWindow, EntriesStepThroughTheResultsOfTheTree) {
    CPFMainDlg& d = openThreeEntries();
    CBrowserDlg& b = showBrowser(d);
    HWND window = b.GetSafeHwnd();
    EXPECT_FALSE(enabled(window, IDC_ENTRY_FIRST_BUTTON));
    EXPECT_EQ(text(window, IDC_ENTRY_INDEX), "0");
    // The tree by result lists 1.1 and 4.1 under "Errors", then 10.1 under "Notifications".
    struct Entry {
        int category, check;
        const char* objects; // the object counter
        BrowserRow first;    // row 0 of the information
    };
    const Entry entries[] = {
        {1, 1, "/ 0", {"PDF Version:", "1.6"}},
        {4, 1, "/ 3", {"Object Type:", "Path"}},
        {10, 1, "/ 1", {"Object Type:", "Text"}},
    };
    // Each result's search starts at the page shown, so the object outlined depends on the
    // page the entry before left in view.
    struct Step {
        const char* label;
        int control;       // a button of the rules group
        const char* typed; // typed into the entry index before the control
        int entry;
        std::vector<int> lefts;
    };
    const Step steps[] = {
        // "|<" and "<<" wait for an entry to be chosen.
        {"next from none", IDC_ENTRY_NEXT_BUTTON, nullptr, 1, {}},
        {"next", IDC_ENTRY_NEXT_BUTTON, nullptr, 2, {100}},
        {"next again", IDC_ENTRY_NEXT_BUTTON, nullptr, 3, {72}},
        {"previous", IDC_ENTRY_PREVIOUS_BUTTON, nullptr, 2, {200}},
        {"last", IDC_ENTRY_LAST_BUTTON, nullptr, 3, {72}},
        {"first", IDC_ENTRY_FIRST_BUTTON, nullptr, 1, {}},
        {"go to", IDC_ENTRY_GOTO_BUTTON, "3", 3, {72}},
        {"go to the same", IDC_ENTRY_GOTO_BUTTON, "3", 3, {72}},
    };
    for (const Step& s : steps) {
        if (s.typed)
            win32::perform(op::replaceText(browser(IDC_ENTRY_INDEX), s.typed));
        click(browser(s.control));
        const Entry& e = entries[s.entry - 1];
        EXPECT_EQ(b.nEntry, s.entry) << s.label;
        EXPECT_EQ(text(window, IDC_ENTRY_INDEX), std::to_string(s.entry)) << s.label;
        ASSERT_NE(d.pSelectedLeaf, nullptr) << s.label;
        EXPECT_EQ(d.pSelectedLeaf->nCategory, e.category) << s.label;
        EXPECT_EQ(d.pSelectedLeaf->nCheck, e.check) << s.label;
        EXPECT_EQ(text(window, IDC_COMMENT_TEXT),
                  d.pRecorder->FindResult(e.category, e.check)->strText)
            << s.label;
        EXPECT_EQ(text(window, IDC_BROWSER_OBJECT_COUNTER), e.objects) << s.label;
        EXPECT_EQ(outlined(d), s.lefts) << s.label;
        std::vector<BrowserRow> rows = shownRows(b);
        ASSERT_FALSE(rows.empty()) << s.label;
        EXPECT_EQ(rows[0], e.first) << s.label;
        EXPECT_EQ(enabled(window, IDC_ENTRY_PREVIOUS_BUTTON), s.entry > 1) << s.label;
        EXPECT_EQ(enabled(window, IDC_ENTRY_NEXT_BUTTON), s.entry < 3) << s.label;
        EXPECT_EQ(enabled(window, IDC_BROWSER_OBJECT_INDEX), !s.lefts.empty()) << s.label;
    }
    // The results dialog's tree selects the entry's item.
    EXPECT_EQ(d.m_resultTree.GetSelectedItem(), d.pRecorder->GetTreeItem(3));
    EXPECT_TRUE(host::alerts().log().empty());
}

TEST_F(BrowserWindow, EntryNumbersOutsideTheEntriesAreRefused) {
    CPFMainDlg& d = openThreeEntries();
    HWND window = showBrowser(d).GetSafeHwnd();
    const std::string message = "Valid value range of current index is: 1 - 3";
    struct Case {
        const char* typed;
        bool goTo;             // "< >" clicked afterwards
        const char* remaining; // the entry index after
    };
    const Case cases[] = {
        {"34", false, "3"}, // refused as it is typed
        {"4", false, ""},
        {"", true, ""},
        {"0", true, ""},
    };
    for (const Case& c : cases) {
        host::alerts().reset();
        win32::perform(op::replaceText(browser(IDC_ENTRY_INDEX), c.typed));
        if (c.goTo)
            click(browser(IDC_ENTRY_GOTO_BUTTON));
        ASSERT_EQ(host::alerts().log().size(), 1u) << c.typed;
        EXPECT_EQ(host::alerts().log()[0].text, message) << c.typed;
        EXPECT_EQ(text(window, IDC_ENTRY_INDEX), c.remaining) << c.typed;
        EXPECT_EQ(d.pSelectedLeaf, nullptr) << c.typed;
        if (c.goTo) {
            EXPECT_EQ(GetFocus(), GetDlgItem(window, IDC_ENTRY_INDEX)) << c.typed;
        }
    }
    // Enter in the entry index leaves the window where it is.
    win32::perform(op::pressKey(browser(), VK_RETURN));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(d.bBrowserShown, 1);
}

TEST_F(BrowserWindow, ChangingTheGroupingResetsIt) {
    CPFMainDlg& d = openThreeEntries();
    CBrowserDlg& b = showBrowser(d);
    HWND window = b.GetSafeHwnd();
    click(browser(IDC_ENTRY_LAST_BUTTON));
    ASSERT_FALSE(shownRows(b).empty());
    click(main(IDC_RADIO_RULES));
    EXPECT_EQ(text(window, IDC_ENTRY_INDEX), "0");
    EXPECT_EQ(text(window, IDC_COMMENT_TEXT), "");
    EXPECT_EQ(text(window, IDC_BROWSER_OBJECT_INDEX), "0");
    EXPECT_EQ(text(window, IDC_BROWSER_OBJECT_COUNTER), "/ 0");
    EXPECT_TRUE(shownRows(b).empty());
    for (int id : {IDC_BROWSER_FIRST_BUTTON, IDC_BROWSER_NEXT_BUTTON, IDC_BROWSER_GOTO_BUTTON})
        EXPECT_FALSE(enabled(window, id)) << id;
    EXPECT_TRUE(d.drawnHits.empty());
    // The entries follow the tree by rule now: its first leaf is 1.1 again.
    click(browser(IDC_ENTRY_NEXT_BUTTON));
    ASSERT_NE(d.pSelectedLeaf, nullptr);
    EXPECT_EQ(d.pSelectedLeaf->nCategory, 1);
    EXPECT_EQ(d.pSelectedLeaf->nCheck, 1);
}

} // namespace
