// The information pane of the results dialog: what it says about the outlined object of each
// kind, and about the document for the document-level checks, in both languages.
#include "PreflightHostFixture.h"

#include "CAVDocQMVDlgManager.h"
#include "PreflightResourceIds.h"

#include "pdfedit/ContentStore.h"
#include "view/Alerts.h"

#include <win32/Operator.h>

#include <string>
#include <vector>

namespace {

namespace op = win32::op;

// One line of the pane as read back from the dialog: the caption control's text and the text of
// the value control at the same row index.
struct Row {
    std::string caption;
    std::string value;
};

// Each test builds a small document whose results and marked content it chooses, drives the dialog
// to outline an object, and compares the visible caption and value rows; documents_ gives every
// document one fixture opens its own file name.
class InfoPane : public PreflightHostTest {
protected:
    // The dialog of a one-page document whose only result (10.1, whose captions follow each
    // element's kind, or the check given) marks the content's one object.
    CPFMainDlg& dialogFor(const std::string& object, const std::string& resources = "",
                          const char* check = "/10 << /1 1 >>") {
        // The page's stored results wrap the check, and the content wraps the object in a marked
        // sequence tagged with the check's category, so the dialog's search finds it as a hit of
        // that result; for the default check the tag reads /HVPF << /10 [1] >>.
        fixtures::PreflightPage page{"<< /Errors << " + std::string(check) + " >> >>", false,
                                     "/HVPF << /" + category(check) + " [1] >> BDC " + object +
                                         " EMC\n"};
        // Lets a case supply named resources, such as the /Sh shading that its content paints.
        page.resources = resources;
        fixtures::PreflightDocument document{{page}, {}};
        // Every document carries this form drawing a 50 by 50 filled square, so the object "/Fm
        // Do" has a form to refer to.
        document.forms.push_back({"Fm", "", "0 0 50 50 re f\n", {}});
        // The counter keeps the name of each document opened by one test distinct, e.g. doc1.pdf
        // and then doc2.pdf.
        host::DocView& view =
            open(document, ("doc" + std::to_string(++documents_) + ".pdf").c_str());
        CPFMainDlg* dialog = g_pDlgManager->FindDlg(view.handle());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Takes the text after the check's first character up to the first space: "/10 << /1 1 >>"
    // gives "10", and "/4 << /1 [0.5 1] >>" gives "4".
    static std::string category(const char* check) {
        std::string text = check + 1;
        return text.substr(0, text.find(' '));
    }
    // Selects the result and lets the search outline its first object.
    static void selectFirst(CPFMainDlg& dialog, int category, int check) {
        // The leaf lives on this frame only; clearing pSelectedLeaf once the search is done leaves
        // the dialog no pointer to it.
        const PreflightTreeLeaf leaf{category, check, 1};
        dialog.SelectLeaf(&leaf);
        EXPECT_TRUE(dialog.SearchFirstHit());
        dialog.pSelectedLeaf = nullptr;
    }
    // The rows the pane shows, in order.
    static std::vector<Row> shownRows(CPFMainDlg& dialog) {
        std::vector<Row> rows;
        // The caption ids run consecutively from IDC_INFO_CAPTION0 for PF_INFO_ROWS rows, and
        // hidden rows are skipped. The result's indexes are therefore positions among shown rows,
        // not control slots.
        for (int i = 0; i < PF_INFO_ROWS; ++i) {
            HWND caption = GetDlgItem(dialog.GetSafeHwnd(), IDC_INFO_CAPTION0 + i);
            if (!IsWindowVisible(caption))
                continue;
            // Texts are cut at 127 characters by the Win32 calls; every expected row is shorter.
            char c[128], v[128];
            GetWindowTextA(caption, c, sizeof c);
            GetDlgItemTextA(dialog.GetSafeHwnd(), IDC_INFO_VALUE0 + i, v, sizeof v);
            rows.push_back({c, v});
        }
        return rows;
    }
    static void expectRows(const std::vector<Row>& actual, const std::vector<Row>& expected,
                           const std::string& label) {
        // The size assertion stops the helper before it indexes past the end of actual; the label
        // names the case, and the row, in each failure.
        ASSERT_EQ(actual.size(), expected.size()) << label;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(actual[i].caption, expected[i].caption) << label << " row " << i;
            EXPECT_EQ(actual[i].value, expected[i].value) << label << " row " << i;
        }
    }

    // Three pages of objects of check 10.1: paths and text in colour spaces and a font the
    // document shares on pages 0 and 1, an inline image (whose parameters live in the page's
    // tree) after them on page 2. The operator chooses the result, which outlines its first
    // object, with the captions in English.
    host::DocView& openThreePages() {
        useLanguage(1);
        // Wraps each newline-ended line of content in its own marked sequence for check 10.1, so
        // each line is one object, and stores the given count. Text after the last newline is not
        // marked; e.g. "A\nB\n" gives two objects, matching a count of 2.
        auto page = [](int objects, const std::string& content) {
            std::string marked;
            for (size_t from = 0, to; (to = content.find('\n', from)) != std::string::npos;
                 from = to + 1)
                marked += "/HVPF << /10 [1] >> BDC " + content.substr(from, to - from) + " EMC\n";
            return fixtures::PreflightPage{
                "<< /Errors << /10 << /1 " + std::to_string(objects) + " >> >> >>", false, marked};
        };
        // The stored counts are 2, 3 and 2, seven objects in all, which the revisit test counts
        // on; pages 0 and 1 both use /F1 for their text.
        host::DocView& view =
            open({{page(2, "1 0 0 RG 0 0 10 10 re S\nBT /F1 10 Tf 72 700 Td (Hi) Tj ET\n"),
                   page(3, "0.25 g 0 0 1 RG 20 20 10 10 re B\n0 1 0 0 k 40 40 10 10 re f\n"
                           "BT /F1 12 Tf 72 600 Td (Ho) Tj ET\n"),
                   page(2, "0 0 0 1 K 60 60 10 10 re S\nq 20 0 0 30 0 0 cm BI /W 2 /H 3 /CS "
                           "/DeviceRGB /BPC 8 /F /AHx ID 00FF0000FF0000FF00FF0000FF0000FF00> "
                           "EI Q\n")},
                  {}},
                 "three.pdf");
        // Expands the first root group and double-clicks its first leaf, choosing the only result,
        // whose first object is the stroked path on page 0.
        win32::perform(op::expandTreeItem(control(IDC_RESULT_TREE), {0}));
        win32::perform(op::doubleClickTreeItem(control(IDC_RESULT_TREE), {0, 0}));
        return view;
    }
    static win32::Target control(int id) {
        return win32::Target::dialog(IDD_PFMAIN_DIALOG).control(id);
    }
    // Null when the store holds no state for the page; otherwise its content field tells whether
    // the page's content is still held.
    static const host::PageContentState* contentState(host::DocView& view, int page) {
        host::Document& doc = view.document();
        return host::contentStore(doc).state(doc.pages().at(page));
    }

    int documents_ = 0;
};

TEST_F(InfoPane, DescribesTheOutlinedObjectByItsKind) {
    useLanguage(1);
    struct Case {
        const char* label;
        std::string object;
        std::string resources;
        std::vector<Row> rows;
    };
    // The shading Sh with its type left as %d, so that cases differ only in ShadingType.
    const std::string shading = "<< /Shading << /Sh << /ShadingType %d /ColorSpace /DeviceCMYK"
                                " /Coords [0 0 10 10] /Function << /FunctionType 2 /Domain [0 1]"
                                " /C0 [0 0 0 0] /C1 [1 1 1 1] /N 1 >> >> >> >>";
    auto shadingOf = [&](const std::string& type) {
        std::string text = shading;
        text.replace(text.find("%d"), 2, type);
        return text;
    };
    // Colours print three decimals per component, each followed by two spaces. The B path shows
    // its fill in gray, not its RGB stroke. 4294967298 is 2^32 + 2, which cut to 32 bits would
    // read as 2 (Axial), so Unknown shows the whole value is checked. Filters join with "+".
    const Case cases[] = {
        {"stroked path",
         "1 0 0 RG 0 0 10 10 re S",
         "",
         {{"Object Type:", "Path"},
          {"Paint:", "Stroke"},
          {"ColorSpace:", "DeviceRGB"},
          {"Color:", "[1.000  0.000  0.000  ]"}}},
        {"filled and stroked path",
         "0.25 g 0 0 1 RG 0 0 10 10 re B",
         "",
         {{"Object Type:", "Path"},
          {"Paint:", "Fill"},
          {"ColorSpace:", "DeviceGray"},
          {"Color:", "[0.250  ]"}}},
        {"text",
         "BT /F1 10 Tf 72 700 Td (Hi) Tj ET",
         "",
         {{"Object Type:", "Text"}, {"Font Name:", "Helvetica"}, {"Font Type:", "Type1"}}},
        {"axial shading",
         "/Sh sh",
         shadingOf("2"),
         {{"Object Type:", "Shading"}, {"Shading Type:", "Axial"}, {"Color Space:", "DeviceCMYK"}}},
        {"shading of an unknown type",
         "/Sh sh",
         shadingOf("8"),
         {{"Object Type:", "Shading"},
          {"Shading Type:", "Unknown"},
          {"Color Space:", "DeviceCMYK"}}},
        {"shading of a type beyond 32 bits",
         "/Sh sh",
         shadingOf("4294967298"),
         {{"Object Type:", "Shading"},
          {"Shading Type:", "Unknown"},
          {"Color Space:", "DeviceCMYK"}}},
        {"image with two filters",
         "q 20 0 0 30 0 0 cm BI /W 2 /H 3 /CS /DeviceGray /BPC 8"
         " /F [/ASCIIHexDecode /RunLengthDecode] ID 04FF00FF00FF80> EI Q",
         "",
         {{"Object Type:", "Image"},
          {"W x H:", "2 x 3"},
          {"Color Space:", "DeviceGray"},
          {"BPC:", "8"},
          {"Encoding:", "ASCIIHexDecode+RunLengthDecode"}}},
        {"form", "/Fm Do", "", {{"Object Type:", "Form"}}},
    };
    // Each case opens a fresh document and dialog, with its own content and resources.
    for (const Case& c : cases) {
        CPFMainDlg& dialog = dialogFor(c.object, c.resources);
        selectFirst(dialog, 10, 1);
        expectRows(shownRows(dialog), c.rows, c.label);
    }
    // No case may have raised an alert.
    EXPECT_TRUE(host::alerts().log().empty());
}

// Stepping on to the next page lets go of the page left: what the pane read of its objects (their
// colour spaces and fonts, which the document shares) does not hold the page's content.
TEST_F(InfoPane, APageSteppedAwayFromIsLetGo) {
    host::DocView& view = openThreePages();
    CPFMainDlg& dialog = *g_pDlgManager->FindDlg(view.handle());
    // One step from the path, object 1, reaches the text object, still on page 0, whose content
    // must still be held.
    win32::perform(op::click(control(IDC_NEXT_BUTTON)));
    EXPECT_EQ(shownRows(dialog).at(0).value, "Text");
    ASSERT_NE(contentState(view, 0), nullptr);
    EXPECT_NE(contentState(view, 0)->content, nullptr) << "the page stepped on is held";
    // The four steps reach objects 3, 4 and 5 on page 1 and then object 6 on page 2, leaving pages
    // 0 and 1 behind.
    for (int step = 0; step < 4; ++step)
        win32::perform(op::click(control(IDC_NEXT_BUTTON)));
    EXPECT_EQ(dialog.nCurrentPage, 2);
    for (int page : {0, 1})
        EXPECT_EQ(contentState(view, page)->content, nullptr) << "page " << page;
    // Only page 2, where the walk now stands, is still acquired.
    EXPECT_EQ(openPageAcquisitions(view), 1);
    EXPECT_TRUE(host::alerts().log().empty());
}

// The pane reads the same of each object when its page, let go, is stepped back to and read
// again, as of the objects of a page whose tree was kept.
TEST_F(InfoPane, AnObjectReadsTheSameOnAPageVisitedAgain) {
    host::DocView& view = openThreePages();
    CPFMainDlg& dialog = *g_pDlgManager->FindDlg(view.handle());
    std::vector<std::vector<Row>> first;
    std::vector<int> pages;
    // Steps forward until the index equals SelectedTotal, so first[k] and pages[k] hold the rows
    // and page of object k + 1.
    for (int object = 1;; ++object) {
        first.push_back(shownRows(dialog));
        pages.push_back(dialog.nCurrentPage);
        if (object == dialog.SelectedTotal())
            break;
        win32::perform(op::click(control(IDC_NEXT_BUTTON)));
    }
    // 2 + 3 + 2 objects on the three pages.
    ASSERT_EQ(first.size(), 7u);
    EXPECT_EQ(first[0][0].value, "Path");
    EXPECT_EQ(first[6][0].value, "Image");
    // The pages stepped back to were let go: their objects are read from trees built again.
    EXPECT_EQ(contentState(view, 0)->content, nullptr);
    EXPECT_EQ(contentState(view, 1)->content, nullptr);
    // Round 0 steps back with at = 6 - i, from index 5 down to 0; round 1 steps forward with at =
    // i, from 1 up to 6. Every reading is compared with the first pass.
    for (int round = 0; round < 2; ++round) {
        // Back to the first object, then on to the last again.
        const int step = round == 0 ? IDC_PREVIOUS_BUTTON : IDC_NEXT_BUTTON;
        for (int i = 1; i < 7; ++i) {
            win32::perform(op::click(control(step)));
            const size_t at = round == 0 ? 6 - i : i;
            const std::string label =
                "round " + std::to_string(round) + " object " + std::to_string(at + 1);
            EXPECT_EQ(dialog.nCurrentPage, pages[at]) << label;
            expectRows(shownRows(dialog), first[at], label);
        }
    }
    EXPECT_TRUE(host::alerts().log().empty());
}

TEST_F(InfoPane, CaptionsOfTheCheckAreChineseWhenAsked) {
    useLanguage(0);
    // Check 4.1 shows the path captions from the start.
    CPFMainDlg& dialog = dialogFor("1 0 0 RG 0 0 10 10 re S", "", "/4 << /1 [0.5 1] >>");
    const PreflightTreeLeaf leaf{4, 1, 1};
    // Prepares the pane before any object is found: the first row already has its value, and the
    // other three are still empty.
    dialog.PrepareInfoPane(4, 1);
    expectRows(shownRows(dialog),
               {{"\324\252\313\330\300\340\320\315:", "\315\274\320\316"},
                {"\262\331\327\367:", ""},
                {"\311\253\277\325\274\344:", ""},
                {"\321\325\311\253:", ""}},
               "prepared");
    // The search fills the empty values from the outlined path, as in the English stroked-path
    // case.
    dialog.SelectLeaf(&leaf);
    EXPECT_TRUE(dialog.SearchFirstHit());
    const std::vector<Row> rows = shownRows(dialog);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].value, "Stroke");
    EXPECT_EQ(rows[2].value, "DeviceRGB");
    // The leaf is local, so the dialog must not keep pointing at it.
    dialog.pSelectedLeaf = nullptr;
}

TEST_F(InfoPane, DocumentLevelChecksShowOneFact) {
    struct Case {
        int language;
        const char* errors; // the stored result of the check
        int category, check;
        Row row;
    };
    // Where the stored value is an array, the fact comes from its later entries: [4 1.3 1.6] shows
    // 1.6, [300 320] shows 320, [4 6] shows 6, and the size [612.5 792] prints with two decimals
    // as [612.50 792.00].
    const Case cases[] = {
        {1, "/1 << /1 [4 1.3 1.6] >>", 1, 1, {"PDF Version:", "1.6"}},
        {1, "/1 << /2 [1 (PDF/X-1a:2001)] >>", 1, 2, {"PDF/X:", "PDF/X-1a:2001"}},
        {1, "/1 << /3 [1 2] >>", 1, 3, {"Document:", "Binary"}},
        {1, "/1 << /3 [1 0] >>", 1, 3, {"Document:", "ASCII"}},
        {1, "/2 << /1 [0 0] >>", 2, 1, {"Printing:", "Forbidden"}},
        {1, "/2 << /1 [0 1] >>", 2, 1, {"Printing:", "Low resolution printing"}},
        {0,
         "/2 << /1 [0 3] >>",
         2,
         1,
         {"\264\362\323\241:", "\270\337\267\326\261\346\302\312\264\362\323\241"}},
        {1, "/2 << /2 [1 0] >>", 2, 2, {"Edit Content:", "Forbidden"}},
        {1, "/2 << /3 [0 5] >>", 2, 3, {"Copy/Extract Content:", "Allowed"}},
        {0, "/2 << /4 [1 0] >>", 2, 4, {"Authorized Form:", "\275\373\326\271"}},
        {1, "/3 << /1 [5 2 0.5 [595 842] [612.5 792]] >>", 3, 1, {"Page Size:", "[612.50 792.00]"}},
        {1, "/3 << /2 1 >>", 3, 2, {"Blank Page:", "Yes"}},
        {0, "/3 << /3 0 >>", 3, 3, {"\322\263\303\346\272\254\262\343:", "\267\361"}},
        {1, "/5 << /9 [300 320] >>", 5, 9, {"Max Total Ink:", "320"}},
        {1, "/5 << /10 [4 6] >>", 5, 10, {"Current Separations:", "6"}},
        {1, "/11 << /1 3 >>", 11, 1, {"Annotations:", "3"}},
    };
    for (const Case& c : cases) {
        useLanguage(c.language);
        const std::string label = std::to_string(c.category) + "." + std::to_string(c.check);
        // The label, e.g. "3.1", also names the file, so every case opens a document of its own.
        host::DocView& view = openErrors(c.errors, ("doc" + label + ".pdf").c_str());
        CPFMainDlg* dialog = g_pDlgManager->FindDlg(view.handle());
        ASSERT_NE(dialog, nullptr) << label;
        // Making every row visible first means the single expected row also checks that
        // ShowDocumentInfo hides the others.
        dialog->ShowInfoRows(PF_INFO_ROWS);
        dialog->ShowDocumentInfo(c.category, c.check);
        expectRows(shownRows(*dialog), {c.row}, label);
        // Closes each view before the next case so that dialogs do not pile up.
        host::docViews().close(view);
    }
}

} // namespace
