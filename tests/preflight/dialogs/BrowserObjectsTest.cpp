// The browser window's objects group and information rows: its buttons, index and highlight mode
// drive the results dialog's navigation, and its seven rows tell more about the outlined object.
#include "BrowserWindowFixture.h"

#include "view/Alerts.h"
#include "view/PageViewProcedures.h"

namespace {

namespace op = win32::op;

class BrowserObjects : public BrowserWindowTest {
protected:
    // The browser window shown with the result 4.1 chosen through it.
    CBrowserDlg& chooseLineWidthResult(CPFMainDlg& d) {
        CBrowserDlg& b = showBrowser(d);
        win32::perform(op::replaceText(browser(IDC_ENTRY_INDEX), "2"));
        click(browser(IDC_ENTRY_GOTO_BUTTON));
        return b;
    }
};

TEST_F(BrowserObjects, ButtonsAndTheIndexStepThroughTheObjects) {
    CPFMainDlg& d = openThreeEntries();
    CBrowserDlg& b = chooseLineWidthResult(d);
    HWND window = b.GetSafeHwnd();
    struct Step {
        const char* label;
        int control;       // a button of the objects group
        const char* typed; // typed into the object index before the control
        int object;
        int page;
        int left;
        const char* message; // the alert, or null
    };
    const Step steps[] = {
        {"chosen", 0, nullptr, 1, 0, 100, nullptr},
        {"next", IDC_BROWSER_NEXT_BUTTON, nullptr, 2, 0, 300, nullptr},
        {"next page", IDC_BROWSER_NEXT_BUTTON, nullptr, 3, 2, 200, nullptr},
        {"previous", IDC_BROWSER_PREVIOUS_BUTTON, nullptr, 2, 0, 300, nullptr},
        {"first", IDC_BROWSER_FIRST_BUTTON, nullptr, 1, 0, 100, nullptr},
        {"last", IDC_BROWSER_LAST_BUTTON, nullptr, 3, 2, 200, nullptr},
        {"go to", IDC_BROWSER_GOTO_BUTTON, "2", 2, 0, 300, nullptr},
        {"no object 0", IDC_BROWSER_GOTO_BUTTON, "0", 2, 0, 300,
         "Valid value range of current index is: 1 - 3"},
        {"no object 9", IDC_BROWSER_GOTO_BUTTON, "9", 2, 0, 300,
         "Valid value range of current index is: 1 - 3"},
    };
    for (const Step& s : steps) {
        host::alerts().reset();
        if (s.typed)
            win32::perform(op::replaceText(browser(IDC_BROWSER_OBJECT_INDEX), s.typed));
        if (s.control)
            click(browser(s.control));
        EXPECT_EQ(b.nObject, s.object) << s.label;
        EXPECT_EQ(d.nCurrentObject, s.object) << s.label;
        EXPECT_EQ(shownPage(), s.page) << s.label;
        EXPECT_EQ(outlined(d), std::vector<int>{s.left}) << s.label;
        // The page view drew that object's outline last.
        const auto [drawn, expected] = lastOutline(d);
        EXPECT_EQ(drawn.left, expected.left) << s.label;
        EXPECT_EQ(drawn.top, expected.top) << s.label;
        EXPECT_EQ(drawn.right, expected.right) << s.label;
        EXPECT_EQ(drawn.bottom, expected.bottom) << s.label;
        EXPECT_EQ(text(window, IDC_BROWSER_OBJECT_COUNTER), "/ 3") << s.label;
        ASSERT_EQ(host::alerts().log().size(), s.message ? 1u : 0u) << s.label;
        if (s.message) {
            EXPECT_EQ(host::alerts().log()[0].text, s.message) << s.label;
            EXPECT_EQ(text(window, IDC_BROWSER_OBJECT_INDEX), "") << s.label;
            continue;
        }
        EXPECT_EQ(text(window, IDC_BROWSER_OBJECT_INDEX), std::to_string(s.object)) << s.label;
        EXPECT_EQ(enabled(window, IDC_BROWSER_PREVIOUS_BUTTON), s.object > 1) << s.label;
        EXPECT_EQ(enabled(window, IDC_BROWSER_NEXT_BUTTON), s.object < 3) << s.label;
        EXPECT_EQ(shownRows(b)[0], (BrowserRow{"Object Type:", "Path"})) << s.label;
    }
}

TEST_F(BrowserObjects, ItsHighlightModeIsTheResultsDialogs) {
    CPFMainDlg& d = openThreeEntries();
    CBrowserDlg& b = chooseLineWidthResult(d);
    HWND window = b.GetSafeHwnd();
    struct Step {
        const char* mode;  // chosen in the browser's combo, or null for a button
        int control;       // a button of the objects group
        const char* label; // "Objects:" or "Pages:"
        const char* counter;
        const char* index;
        std::vector<int> lefts;
        size_t rows;
    };
    const Step steps[] = {
        {"Page", 0, "Pages:", "/ 3", "1", {100, 300}, 1},
        {nullptr, IDC_BROWSER_NEXT_BUTTON, "Pages:", "/ 3", "2", {}, 1},
        {nullptr, IDC_BROWSER_NEXT_BUTTON, "Pages:", "/ 3", "3", {200}, 1},
        {"One", 0, "Objects:", "/ 3", "3", {200}, 7},
        {"None", 0, "Objects:", "/ 3", "3", {200}, 7},
    };
    for (const Step& s : steps) {
        if (s.mode)
            win32::perform(op::choose(browser(IDC_BROWSER_HIGHLIGHT_COMBO), s.mode));
        else
            click(browser(s.control));
        const std::string label = s.mode ? s.mode : s.index;
        EXPECT_EQ(d.m_highlightCombo.GetCurSel(), b.m_highlightCombo.GetCurSel()) << label;
        EXPECT_EQ(d.nHighlightMode, b.nHighlightMode) << label;
        EXPECT_EQ(text(window, IDC_BROWSER_COUNTER_LABEL), s.label) << label;
        EXPECT_EQ(text(window, IDC_BROWSER_OBJECT_COUNTER), s.counter) << label;
        EXPECT_EQ(text(window, IDC_BROWSER_OBJECT_INDEX), s.index) << label;
        EXPECT_EQ(outlined(d), s.lefts) << label;
        EXPECT_EQ(shownRows(b).size(), s.rows) << label;
    }
    // "None" draws nothing at the next repaint.
    EXPECT_EQ(host::pageViewProcedures().drawing.size(), 0u);
}

TEST_F(BrowserObjects, ItsRowsTellMoreAboutTheObject) {
    useLanguage(1);
    struct Case {
        const char* label;
        std::string object;
        std::string resources;
        std::vector<BrowserRow> rows;
    };
    const std::string states = "<< /ExtGState << /Op << /OP true /op false /OPM 1 /SMask /None >>"
                               " /Sm << /op true /SMask << /S /Luminosity /G 0 >> >> >> >>";
    const Case cases[] = {
        {"stroked path, overprint, no soft mask",
         "/Op gs 1 0 0 RG 0 0 10 10 re S",
         states,
         {{"Object Type:", "Path"},
          {"Paint:", "Stroke"},
          {"ColorSpace:", "DeviceRGB"},
          {"Color:", "[1.000  0.000  0.000  ]"},
          {"Overprint:", "true"},
          {"OverprintMode:", "1"},
          {"SoftMask:", "false"}}},
        {"filled path with a soft mask",
         "/Sm gs 0.25 g 0 0 10 10 re f",
         states,
         {{"Object Type:", "Path"},
          {"Paint:", "Fill"},
          {"ColorSpace:", "DeviceGray"},
          {"Color:", "[0.250  ]"},
          {"Overprint:", "true"},
          {"OverprintMode:", "0"},
          {"SoftMask:", "true"}}},
        {"text",
         "0 0 1 rg BT /F1 10 Tf 72 700 Td (Hi) Tj ET",
         "",
         {{"Object Type:", "Text"},
          {"Font Name:", "Helvetica"},
          {"Font Type:", "Type1"},
          {"Char Set:", "None"},
          {"Encoding:", "None"},
          {"ColorSpace:", "DeviceRGB"},
          {"Color", "[0.000  0.000  1.000  ]"}}},
        {"image",
         "q 20 0 0 30 0 0 cm BI /W 2 /H 3 /CS /DeviceGray /BPC 8 /F /ASCIIHexDecode"
         " ID 000000000000> EI Q",
         "",
         {{"Object Type:", "Image"},
          {"Image Type:", "Normal"},
          {"W x H:", "2 x 3"},
          {"Color Space:", "DeviceGray"},
          {"BPC:", "8"},
          {"Encoding:", "ASCIIHexDecode"},
          {"SMask:", "None"}}},
        {"stencil mask",
         "q 8 0 0 1 0 0 cm BI /W 8 /H 1 /IM true /F /ASCIIHexDecode ID FF> EI Q",
         "",
         {{"Object Type:", "Image"},
          {"Image Type:", "Mask"},
          {"W x H:", "8 x 1"},
          {"BPC:", "1"},
          {"Encoding:", "ASCIIHexDecode"},
          {"SMask:", "None"}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        fixtures::PreflightPage page{"<< /Errors << /10 << /1 1 >> >> >>", false,
                                     "/HVPF << /10 [1] >> BDC " + c.object + " EMC\n"};
        page.resources = c.resources;
        CPFMainDlg& d =
            dialogOf(open({{page}, {}}, ("object" + std::to_string(++n) + ".pdf").c_str()));
        CBrowserDlg& b = showBrowser(d);
        click(browser(IDC_ENTRY_NEXT_BUTTON));
        EXPECT_EQ(shownRows(b), c.rows) << c.label;
        // The results dialog's own five rows leave the browser-only values out.
        click(main(IDC_BROWSER_CHECK));
        EXPECT_EQ(text(d.GetSafeHwnd(), IDC_INFO_CAPTION0 + 1),
                  c.rows[1].caption == "Image Type:" ? c.rows[2].caption : c.rows[1].caption)
            << c.label;
        host::docViews().close(*view_);
    }
    EXPECT_TRUE(host::alerts().log().empty());
}

// The window shown on a result chosen in the results dialog before (or while it was hidden) goes
// to a typed object number with its "< >" at once, also for a result of one object; a result
// without objects leaves it off.
TEST_F(BrowserObjects, ItsGoToButtonFollowsASelectionMadeBefore) {
    CPFMainDlg& d = openThreeEntries();
    const win32::Target tree = main(IDC_RESULT_TREE);
    win32::perform(op::expandTreeItem(tree, {0}));
    win32::perform(op::expandTreeItem(tree, {2}));
    struct Step {
        const char* label;
        win32::TreePath leaf; // chosen in the results dialog's tree while the window is hidden
        bool go;              // "< >" of the window enabled once it is shown
        bool goToThird;       // then object 3 (page 2, x 200) typed and gone to
    };
    const Step steps[] = {
        {"check 4.1", {0, 1}, true, true},
        {"a document fact", {0, 0}, false, false},
        {"one object", {2, 0}, true, false},
        {"check 4.1 again", {0, 1}, true, true},
    };
    for (const Step& s : steps) {
        win32::perform(op::doubleClickTreeItem(tree, s.leaf));
        CBrowserDlg& b = showBrowser(d);
        EXPECT_EQ(enabled(b.GetSafeHwnd(), IDC_BROWSER_GOTO_BUTTON), s.go) << s.label;
        if (s.goToThird) {
            win32::perform(op::replaceText(browser(IDC_BROWSER_OBJECT_INDEX), "3"));
            click(browser(IDC_BROWSER_GOTO_BUTTON));
            EXPECT_EQ(d.nCurrentObject, 3) << s.label;
            EXPECT_EQ(shownPage(), 2) << s.label;
            EXPECT_EQ(outlined(d), std::vector<int>{200}) << s.label;
        }
        click(main(IDC_BROWSER_CHECK)); // hidden again
    }
    EXPECT_TRUE(host::alerts().log().empty());
}

// A page whose content holds fewer objects than its stored count (3 stored, 2 held, at x 100 and
// 300): the browser's ">>" and ">|" are enabled only where they lead to an object, as the
// results dialog's are.
TEST_F(BrowserObjects, ItsButtonsLeadOnlyToObjectsTheContentHolds) {
    CPFMainDlg& d = dialogOf(open({{{"<< /Errors << /4 << /1 [0.5 3] >> >> >>", false,
                                     "/HVPF << /4 [1] >> BDC 100 100 20 20 re f EMC\n"
                                     "/HVPF << /4 [1] >> BDC 300 300 20 20 re f EMC\n"}},
                                   {}},
                                  "fewer.pdf"));
    CBrowserDlg& b = showBrowser(d);
    win32::perform(op::replaceText(browser(IDC_ENTRY_INDEX), "1"));
    click(browser(IDC_ENTRY_GOTO_BUTTON));
    HWND window = b.GetSafeHwnd();
    struct Step {
        const char* label;
        int control;
        int object;
        int left;
        bool forward; // ">>" and ">|" enabled
    };
    const Step steps[] = {
        {"chosen", 0, 1, 100, true},
        {"last", IDC_BROWSER_LAST_BUTTON, 2, 300, false},
        {"previous", IDC_BROWSER_PREVIOUS_BUTTON, 1, 100, true},
        {"next", IDC_BROWSER_NEXT_BUTTON, 2, 300, true},
        // The content holds no third object: ">>" finds none, and it and ">|" say so.
        {"no next object", IDC_BROWSER_NEXT_BUTTON, 2, 300, false},
    };
    for (const Step& s : steps) {
        if (s.control)
            click(browser(s.control));
        EXPECT_EQ(d.nCurrentObject, s.object) << s.label;
        EXPECT_EQ(text(window, IDC_BROWSER_OBJECT_INDEX), std::to_string(s.object)) << s.label;
        EXPECT_EQ(text(window, IDC_BROWSER_OBJECT_COUNTER), "/ 3") << s.label;
        EXPECT_EQ(outlined(d), std::vector<int>{s.left}) << s.label;
        EXPECT_EQ(enabled(window, IDC_BROWSER_PREVIOUS_BUTTON), s.object > 1) << s.label;
        EXPECT_EQ(enabled(window, IDC_BROWSER_NEXT_BUTTON), s.forward) << s.label;
        EXPECT_EQ(enabled(window, IDC_BROWSER_LAST_BUTTON), s.forward) << s.label;
    }
}

} // namespace
