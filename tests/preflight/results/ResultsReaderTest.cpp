// Reading stored results from real page content into the results model: every value shape,
// counts per page and severity, both languages, document facts, and damaged values.
#include "GbkText.h"
#include "PreflightHostFixture.h"
#include "PreflightResultsReader.h"

#include "core/FaultInjection.h"
#include "view/Alerts.h"

namespace {

// Loads fixture documents whose pages store preflight result dictionaries and checks what the
// reader puts into the results model. It covers the rule texts in both languages, counts per page
// and totals, severities, document facts, and which faulty values are dropped and reported in the
// alert log. The fixture's load builds a fresh CPFMainDlg, reads the document into it, and asserts
// that no page content is left acquired. Lookups go through the dialog's recorder by category and
// check. Tests that open several documents give each its own file name and clear the alert log
// after opening, so only the reader's report is counted.
class ResultsReader : public PreflightHostTest {
protected:
    // Loads the document into a fresh dialog.
    CPFMainDlg& load(host::DocView& view) {
        // Each load gets a new dialog, so in a loop every lookup sees only the document just read.
        dialog_ = std::make_unique<CPFMainDlg>();
        dialog_->avDoc = view.handle();
        EXPECT_TRUE(dialog_->LoadResults(view.handle()));
        // Zero open acquisitions after loading: every page content the reader acquires must be
        // given back, including on pages whose results were skipped.
        EXPECT_EQ(openPageAcquisitions(view), 0);
        return *dialog_;
    }
    // Gives nullptr when the recorder holds nothing for that category and check.
    const PreflightResult* result(int category, int check) {
        return dialog_->pRecorder->FindResult(category, check);
    }
    std::string text(int category, int check) {
        const PreflightResult* r = result(category, check);
        return r ? r->strText : "<none>";
    }
    std::unique_ptr<CPFMainDlg> dialog_;
};

// The sample has four pages; check 4.1 is stored on pages 0, 1 and 3, while page 2's results are
// not read.
TEST_F(ResultsReader, SampleGivesCountsPerPageSeverityAndProfile) {
    useLanguage(1);
    CPFMainDlg& d = load(open(fixtures::preflightSample()));
    EXPECT_EQ(d.nPageCount, 4);
    EXPECT_STREQ(d.szTemplate, "Office Profile"); // page 3 has none and keeps it
    const PreflightResult* lineWidth = result(4, 1);
    ASSERT_NE(lineWidth, nullptr);
    // The first severity met for a rule wins: pages 0 and 1 give 4.1 as an error, so page 3's
    // warning entry only adds its count.
    EXPECT_EQ(lineWidth->nSeverity, SeverityError); // page 3 lists it as a warning
    // Page 2's marker is not its first element: it carries no results.
    EXPECT_EQ(lineWidth->pageCounts, (std::map<int, int>{{0, 2}, {1, 2}, {3, 1}}));
    // The total is the sum of the page counts, 2 + 2 + 1 = 5, and it is what the text shows in
    // parentheses.
    EXPECT_EQ(lineWidth->nTotal, 5);
    EXPECT_EQ(lineWidth->strText, "Errors: Line width is less than 0.5pt (5)");
    EXPECT_EQ(text(9, 1), "Errors: Font size is smaller than 6.00pt (1)");
    EXPECT_EQ(text(8, 9), "Errors: Existing specified fonts: Arial (1)");
    EXPECT_EQ(text(8, 10), "Notifications: Existing specified fonts: Symbol (1)");
    // The stored font check becomes 8.8, 8.9 or 8.10 by severity (see
    // FontCheckIsRecordedBySeverity); the sample has no warnings entry for it, so 8.8 stays empty.
    EXPECT_EQ(text(8, 8), "<none>");
    EXPECT_EQ(text(5, 2), "Warnings: DeviceRGB color space is used (2)");
    // The version rule is a document fact and carries no count in its text.
    EXPECT_EQ(text(1, 1), "Warnings: PDF version equal to 1.4");
    // The fact holds 1.7 from the stored version entry, not the 1.4 that the rule text names.
    EXPECT_FLOAT_EQ(d.pRecorder->Facts().fPdfVersion, 1.7f);
    EXPECT_EQ(d.nErrorRules, 3);   // 4.1, 9.1, 8.9
    EXPECT_EQ(d.nWarningRules, 2); // 1.1, then 5.2 on page 3 (4.1 was met first as an error)
    EXPECT_EQ(d.nNotificationRules, 1);
    // Blending colour spaces are kept per page index, and -1 marks a page that stored none.
    EXPECT_EQ(d.pRecorder->GetBlendingColorSpace(0), 2);
    EXPECT_EQ(d.pRecorder->GetBlendingColorSpace(1), -1);
    EXPECT_EQ(d.pRecorder->GetBlendingColorSpace(3), 5);
}

// Load fills the model given to the constructor. The reader itself carries the page count, the
// profile and the counts of rules per severity. skipped.any stays false when nothing was left out.
TEST_F(ResultsReader, TheReaderFillsAModelWithoutADialog) {
    useLanguage(1);
    host::DocView& view = open(fixtures::preflightSample());
    CPFInfoRecorder model;
    PreflightResultsReader reader(model);
    EXPECT_TRUE(reader.Load(view.handle(), 0));
    EXPECT_EQ(reader.nPageCount, 4);
    EXPECT_TRUE(reader.bTemplateRead);
    EXPECT_STREQ(reader.szTemplate, "Office Profile");
    EXPECT_EQ(reader.nErrorRules, 3);
    EXPECT_EQ(reader.nWarningRules, 2);
    EXPECT_EQ(reader.nNotificationRules, 1);
    EXPECT_FALSE(reader.skipped.any);
    const PreflightResult* lineWidth = model.FindResult(4, 1);
    ASSERT_NE(lineWidth, nullptr);
    EXPECT_EQ(lineWidth->nTotal, 5);
    // Without a dialog, every acquired page content is still given back.
    EXPECT_EQ(openPageAcquisitions(view), 0);
}

// Language 0 selects the Chinese texts, compared here as their GBK bytes.
TEST_F(ResultsReader, RuleTextsInChinese) {
    useLanguage(0);
    load(open(fixtures::preflightSample()));
    EXPECT_EQ(text(4, 1), gbk("错误: 线宽小于0.5pt (5)"));
    EXPECT_EQ(text(1, 1), gbk("警告: PDF版本等于 1.4"));
    EXPECT_EQ(text(8, 10), gbk("提示: 包含指定字库: Symbol (1)"));
}

// The fixture stores every check as an error. Each row's text is expected behind "Errors: ", and a
// failure names the row as category.check.
TEST_F(ResultsReader, EveryStoredCheckInItsShape) {
    useLanguage(1);
    CPFMainDlg& d = load(open(fixtures::preflightEveryCheck()));
    struct Row {
        int category, check;
        const char* text;
    };
    const Row rows[] = {
        {1, 1, "PDF version more than 1.3"},
        {1, 2, "PDF/X compatible  PDF/X-1a:2001"},
        {1, 3, "Document is  Binary"},
        {2, 1, "High resolution printing"},
        {2, 2, "Not allowed edit content"},
        {2, 3, "Allowed copy or extracting content"},
        {2, 4, "Not allowed edit annotation or authoring form fields"},
        {3, 1, "Page size(TrimBox, Tolerance: 0.50) is larger than: [595.00 842.00]"},
        {3, 2, "Blank page"},
        {3, 3, "Page contains layers"},
        {4, 1, "Line width is less than 0.6pt (1)"},
        {4, 2, "Line width is less than 0.3pt,separation number of color is more than 4 (2)"},
        {4, 3, "Graphics or clip path nodes number is more than 500 (3)"},
        {4, 4, "White graphics does not knockout  (4)"},
        {5, 1, "Tiling pattern is used (1)"},
        {5, 2, "DeviceRGB color space is used (2)"},
        {5, 3, "Calibrated RGB or Calibrated Gray color space is used (3)"},
        {5, 4, "Lab color space is used (4)"},
        {5, 5, "ICCBased color space is used (5)"},
        {5, 6, "Indexed color space is used (6)"},
        {5, 7, "NChannel color space is used (7)"},
        {5, 8, "Spot color is used (8)"},
        {5, 9, "Total ink is higher than 300"},
        {5, 10, "Total separations is more than 4"},
        {5, 11, "Existing ambiguous spot definition (9)"},
        {5, 12, "Alternative color space is not DeviceGray or DeviceCMYK (10)"},
        {5, 13, "Suffix of PANTONE is not  CVC (11)"},
        {5, 14, "Graphics or text is ICC tagged (12)"},
        {5, 15, "Spot color is embedded with overprint property (13)"},
        {5, 16, "Spot color is embedded with transparency property (14)"},
        {6, 1, "Image is rotated over an angle that is not a multiple of 90 degree (1)"},
        {6, 2, "Image is skewed (2)"},
        {6, 3, "Image is mirrored (3)"},
        {6, 4, "Image is scaled non-proportionally with scale differences 0.15 (4)"},
        {6, 5, "Resolution of gray-scale or color image is below 150.0 dpi (5)"},
        {6, 6, "Resolution of gray-scale or color image is above 600.5 dpi (6)"},
        {6, 7, "Resolution of mono image is below 300.0 dpi (7)"},
        {6, 8, "Resolution of mono image is above 2400.0 dpi (8)"},
        {6, 9, "Existing 16-bit image (9)"},
        {6, 10, "Use OPI (10)"},
        {6, 11, "Gray-scale or color image uses specified compression: DCT; Flate; None;  (11)"},
        {6, 12, "Mono image uses specified compression: JBIG2; Fax; None;  (12)"},
        {6, 13, "Image uses JPEG compression and compression ratio is higher than 15 (13)"},
        {6, 14, "Image is not ICC tagged (14)"},
        {7, 1, "Page contains smooth shading (1)"},
        {8, 1, "TrueType font is used (1)"},
        {8, 2, "Type1 font is used (2)"},
        {8, 3, "Type3 font is used (3)"},
        {8, 4, "Double-byte font is used (4)"},
        {8, 5, "Multi-master font is used (5)"},
        {8, 6, "Font is not embedded(Ignore 14 standard fonts) (6)"},
        {8, 7, "Embedded font is not subset (7)"},
        {8, 9, "Existing specified fonts: Arial / Courier (8)"},
        {9, 1, "Font size is smaller than 6.00pt (1)"},
        {9, 2, "Font size is smaller than 5.50pt, separation number of color is more than 3 (2)"},
        {9, 3, "Black text does not overprint (3)"},
        {9, 4, "White text does not knockout (4)"},
        {9, 5, "Text is invisible (5)"},
        {10, 1, "Page contains transparent object (1)"},
        {11, 1, "Page contains annotations"},
        {12, 1, "Image contains halftone information (1)"},
        {12, 2, "Line art contains transfer information (2)"},
        {12, 3, "Text and char contains black generation information (3)"},
        {12, 4, "All objects contains under color removal information (4)"},
        {12, 5, "Rendering intent is used (5)"},
        {12, 6, "Text and line art render intent is Saturation (6)"},
    };
    // The row list leaves out 8.8 and 8.10, because the errors entry of the font check is recorded
    // as 8.9.
    for (const Row& row : rows)
        EXPECT_EQ(text(row.category, row.check), std::string("Errors: ") + row.text)
            << row.category << "." << row.check;
    // 66 is the number of rows above: one error rule per check.
    EXPECT_EQ(d.nErrorRules, 66);
    const PreflightDocFacts& f = d.pRecorder->Facts();
    EXPECT_FLOAT_EQ(f.fPdfVersion, 1.6f);
    EXPECT_STREQ(f.szPdfxVersion, "PDF/X-1a:2001");
    EXPECT_EQ(f.nDocEncoding, 2);
    EXPECT_EQ(std::vector<int>({f.nPrinting, f.nEditContent, f.nCopyContent, f.nAnnotForms}),
              std::vector<int>({3, 4, 5, 6}));
    EXPECT_FLOAT_EQ(f.fPageSize[0], 612.5f);
    EXPECT_FLOAT_EQ(f.fPageSize[1], 792.0f);
    EXPECT_EQ(f.nBlankPage, 1);
    EXPECT_EQ(f.nLayers, 2);
    EXPECT_EQ(f.nMaxTotalInk, 320);
    EXPECT_EQ(f.nSeparationLimit, 4);
    // The maximum of 6 is held apart from the limit of 4 that the 5.10 text names.
    EXPECT_EQ(d.pRecorder->GetMaxSeparations(), 6);
    EXPECT_EQ(f.nAnnotations, 3);
}

// The font check stored under key 8 holds names followed by a count. The names are joined with " /
// ", and the check is recorded as 8.8, 8.9 or 8.10 by its severity.
TEST_F(ResultsReader, FontCheckIsRecordedBySeverity) {
    useLanguage(1);
    struct Row {
        const char* severity;
        int recorded;
        const char* label;
    };
    const Row rows[] = {
        {"Warnings", 8, "Warnings: "}, {"Errors", 9, "Errors: "}, {"Infos", 10, "Notifications: "}};
    int n = 0;
    for (const Row& row : rows) {
        const std::string name = "font" + std::to_string(n++) + ".pdf";
        // Each document has one page whose results hold only the font check, under the row's
        // severity.
        const std::string results =
            std::string("<< /") + row.severity + " << /8 << /8 [(Arial) (Courier) 3] >> >> >>";
        load(open({{{results, false, ""}}, {}}, name.c_str()));
        EXPECT_EQ(text(8, row.recorded),
                  std::string(row.label) + "Existing specified fonts: Arial / Courier (3)");
        // Only the check that matches the severity is filled; the other two must stay absent.
        for (int other : {8, 9, 10}) {
            if (other != row.recorded) {
                EXPECT_EQ(result(8, other), nullptr) << row.severity << " " << other;
            }
        }
    }
}

// Each row stores one faulty value beside the sound check 4.3. The faulty check is dropped, 4.3 is
// still read, and one alert names the page.
TEST_F(ResultsReader, MalformedValueSkipsThatCheckOnly) {
    useLanguage(1);
    struct Row {
        const char* errors; // holds a bad check and the good check 4.3
        int category, check;
    };
    const Row rows[] = {
        {"/4 << /1 5 /3 [500 3] >>", 4, 1},                                // integer for an array
        {"/4 << /2 [0.3 4] /3 [500 3] >>", 4, 2},                          // array too short
        {"/1 << /2 [1 7] >> /4 << /3 [500 3] >>", 1, 2},                   // name is no string
        {"/6 << /11 [1 0.5 1 0 0 1 2] >> /4 << /3 [500 3] >>", 6, 11},     // real flag
        {"/5 << /1 1.5 >> /4 << /3 [500 3] >>", 5, 1},                     // real count
        {"/5 << /1 99999999999 >> /4 << /3 [500 3] >>", 5, 1},             // beyond 32 bits
        {"/8 << /8 [3] >> /4 << /3 [500 3] >>", 8, 9},                     // no font name
        {"/8 << /8 [/Arial 3] >> /4 << /3 [500 3] >>", 8, 9},              // a name, not a string
        {"/3 << /1 [5 2 0.5 595 [612 792]] >> /4 << /3 [500 3] >>", 3, 1}, // size no array
        {"/4 << /3 [500 3] /1 (x) >>", 4, 1},                              // string for an array
        // Document facts that count something are never negative.
        {"/11 << /1 -7 >> /4 << /3 [500 3] >>", 11, 1},
        {"/5 << /9 [300 -1] >> /4 << /3 [500 3] >>", 5, 9},
        {"/5 << /10 [4 -2] >> /4 << /3 [500 3] >>", 5, 10},
    };
    // Distinct file names give each row its own document.
    int n = 0;
    for (const Row& row : rows) {
        const std::string name = "bad" + std::to_string(n++) + ".pdf";
        host::DocView& view = openErrors(row.errors, name.c_str());
        host::alerts().reset(); // the report of the plug-in's own load at the opening
        CPFMainDlg& d = load(view);
        // Only the check with the faulty value is lost.
        EXPECT_EQ(result(row.category, row.check), nullptr) << row.errors;
        EXPECT_EQ(text(4, 3), "Errors: Graphics or clip path nodes number is more than 500 (3)")
            << row.errors;
        // A dropped check does not count as a rule, so only 4.3 is counted.
        EXPECT_EQ(d.nErrorRules, 1) << row.errors;
        // Left out with the report a count out of range gets.
        ASSERT_EQ(host::alerts().log().size(), 1u) << row.errors;
        // Page index 0 is named as page 1 in the report, pages being counted from one.
        EXPECT_EQ(host::alerts().log()[0].text,
                  "Some preflight results could not be read and were left out! Pages: 1");
    }
}

// An index outside its word list gives an empty word, and the text is still built around it. For
// example, comparison index 9 in [9 1.3 1.6] leaves "PDF version  1.3" with a double blank.
TEST_F(ResultsReader, IndicesOutsideTheirListsGiveEmptyWords) {
    useLanguage(1);
    struct Row {
        const char* errors;
        int category, check;
        const char* text;
    };
    const Row rows[] = {
        {"/1 << /1 [9 1.3 1.6] >>", 1, 1, "PDF version  1.3"},
        {"/1 << /2 [-1 (X)] >>", 1, 2, "PDF/X compatible  "},
        {"/2 << /2 [2 1] >>", 2, 2, " edit content"},
        {"/3 << /1 [6 5 0.5 [1 2] [1 2]] >>", 3, 1, "Page size(, Tolerance: 0.50) : [1.00 2.00]"},
        {"/12 << /1 [8 1] >>", 12, 1, " contains halftone information (1)"},
        {"/12 << /6 [7 4 1] >>", 12, 6, "All objects render intent is  (1)"},
    };
    int n = 0;
    for (const Row& row : rows) {
        const std::string name = "index" + std::to_string(n++) + ".pdf";
        load(openErrors(row.errors, name.c_str()));
        // Each malformed index still yields a recorded error rule, not a skipped one.
        EXPECT_EQ(text(row.category, row.check), std::string("Errors: ") + row.text);
    }
}

// 150 two-byte GBK characters make 300 bytes, which is more than the profile and rule text buffers
// take.
TEST_F(ResultsReader, LongTextsAreCutOnCharacterBoundaries) {
    useLanguage(1);
    std::string chinese;
    for (int i = 0; i < 150; ++i)
        chinese += gbk("字");
    // Written as a hex string with two hex digits per byte, so each GBK byte is stored as it is.
    const std::string hex = [&] {
        std::string h = "<";
        for (unsigned char c : chinese) {
            char b[3];
            std::snprintf(b, sizeof b, "%02X", c);
            h += b;
        }
        return h + ">";
    }();
    // The same long text is stored both as the profile name and as the suffix of check 5.13.
    CPFMainDlg& d = load(open(
        {{{"<< /Template " + hex + " /Errors << /5 << /13 [" + hex + " 1] >> >> >>", false, ""}},
         {}}));
    // The profile is cut to 258 bytes, an even count: 129 whole characters, none of them split.
    EXPECT_EQ(std::string(d.szTemplate), chinese.substr(0, 258));
    const std::string rule = text(5, 13);
    EXPECT_LE(rule.size(), 259u + 4u); // the rule text, then " (1)"
    const std::string head = "Errors: Suffix of PANTONE is not ";
    ASSERT_EQ(rule.substr(0, head.size()), head);
    const std::string suffix = rule.substr(head.size(), rule.size() - head.size() - 4);
    // Every character here is two bytes, so an even byte count means no character was cut in half.
    EXPECT_EQ(suffix.size() % 2, 0u);
    EXPECT_EQ(suffix, chinese.substr(0, suffix.size()));
    EXPECT_EQ(rule.substr(rule.size() - 4), " (1)");
}

// Entries of the wrong kind are passed over while the rest is read. An integer profile leaves it
// empty, a real blending space gives -1, an integer errors entry adds no rules, and the array
// under warnings category 4 is skipped while warning 5.2 is read.
TEST_F(ResultsReader, WrongKindsOfDictionariesAreSkipped) {
    useLanguage(1);
    CPFMainDlg& d = load(open({{{"<< /Template 5 /BldCs 1.5 /Errors 3 /Warnings << /4 [1] /5"
                                 " << /2 2 >> >> >>",
                                 false, ""}},
                               {}}));
    EXPECT_STREQ(d.szTemplate, "");
    EXPECT_EQ(d.pRecorder->GetBlendingColorSpace(0), -1);
    EXPECT_EQ(d.nErrorRules, 0);
    // Only 5.2 counts as a warning, because the array category held nothing that was read.
    EXPECT_EQ(d.nWarningRules, 1);
    EXPECT_EQ(text(5, 2), "Warnings: DeviceRGB color space is used (2)");
}

// A blending space beyond the host's 32-bit integers is none, and the page's results are read.
TEST_F(ResultsReader, ABlendingSpaceBeyond32BitsIsNone) {
    useLanguage(1);
    CPFMainDlg& d = load(
        open({{{"<< /BldCs 99999999999 /Errors << /4 << /3 [500 3] >> >> >>", false, ""}}, {}}));
    // 99999999999 does not fit 32 bits, so the page gets -1 as if it stored no blending space; its
    // results are still read.
    EXPECT_EQ(d.pRecorder->GetBlendingColorSpace(0), -1);
    EXPECT_EQ(text(4, 3), "Errors: Graphics or clip path nodes number is more than 500 (3)");
}

// A severity or category entry of another kind than a dictionary loses every check under it: it
// is reported as any other faulty value is, naming its page, and the sound entries stay.
TEST_F(ResultsReader, SeverityOrCategoryOfAnotherKindIsReported) {
    useLanguage(1);
    // The second page also holds notification 5.2 with count 1, which must survive every faulty
    // entry beside it.
    const std::string sound = " /Infos << /5 << /2 1 >> >>";
    const char* const rows[] = {
        "/Errors 3",                             // a severity entry
        "/Warnings [<< /4 << /1 [0.5 1] >> >>]", // an array of what a dictionary would hold
        "/Errors << /4 [1] >>",                  // a category entry
        "/Errors << /4 (x) /6 << /1 1 >> >>",
    };
    int n = 0;
    for (const char* entries : rows) {
        const std::string name = "kind" + std::to_string(n++) + ".pdf";
        // The first page is empty and the faulty entry sits on the second page, so the report must
        // name page 2.
        host::DocView& view =
            open({{{"", false, ""}, {std::string("<< ") + entries + sound + " >>", false, ""}}, {}},
                 name.c_str());
        host::alerts().reset(); // the report of the plug-in's own load at the opening
        CPFMainDlg& d = load(view);
        EXPECT_EQ(text(5, 2), "Notifications: DeviceRGB color space is used (1)") << entries;
        // Check 4.1, held under the faulty entry, is lost.
        EXPECT_EQ(result(4, 1), nullptr) << entries;
        ASSERT_EQ(host::alerts().log().size(), 1u) << entries;
        EXPECT_EQ(host::alerts().log()[0].text,
                  "Some preflight results could not be read and were left out! Pages: 2")
            << entries;
        // Only the sound notification is counted.
        EXPECT_EQ(d.nNotificationRules, 1) << entries;
    }
    // A category beside the faulty one is read.
    EXPECT_EQ(text(6, 1), "Errors: Image is rotated over an angle that is not a multiple of 90 "
                          "degree (1)");
}

// An empty page and a page holding only a profile are not faults: the profile is taken, no rules
// are counted and no alert is raised.
TEST_F(ResultsReader, EmptyPagesAndProfileOnlyPages) {
    useLanguage(1);
    CPFMainDlg& d = load(open({{{"", false, ""}, {"<< /Template (Only) >>", false, ""}}, {}}));
    EXPECT_EQ(d.nPageCount, 2);
    EXPECT_STREQ(d.szTemplate, "Only");
    EXPECT_EQ(d.nErrorRules + d.nWarningRules + d.nNotificationRules, 0);
    EXPECT_TRUE(host::alerts().log().empty());
}

// A host fault while acquiring page content leaves that page out. The host's own "Bad page
// content." alert comes first and the reader's summary second.
TEST_F(ResultsReader, HostErrorSkipsThatPageAndGivesThePagesBack) {
    useLanguage(1);
    host::DocView& view = open(fixtures::preflightSample());
    host::faults().raiseAt("HostPagePDEContentAcquire", 2, 8);
    CPFMainDlg dialog;
    EXPECT_TRUE(dialog.LoadResults(view.handle()));
    // Page 1's results are left out, the pages around it are read.
    const PreflightResult* lineWidth = dialog.pRecorder->FindResult(4, 1);
    ASSERT_NE(lineWidth, nullptr);
    // Page 1's counts are missing, while pages 0 and 3 keep theirs.
    EXPECT_EQ(lineWidth->pageCounts, (std::map<int, int>{{0, 2}, {3, 1}}));
    EXPECT_EQ(dialog.pRecorder->FindResult(8, 10), nullptr); // only page 1 has it
    ASSERT_EQ(host::alerts().log().size(), 2u);
    EXPECT_EQ(host::alerts().log()[0].text, "Bad page content.");
    EXPECT_EQ(host::alerts().log()[1].text,
              "Some preflight results could not be read and were left out! Pages: 2");
    // Pages are given back even after the acquisition fault.
    EXPECT_EQ(openPageAcquisitions(view), 0);

    // A check the host cannot read is left out alone; a second load starts its report afresh.
    host::alerts().reset();
    // The second load uses a fault in reading an array length, so only the one check being read is
    // lost, not the page.
    host::faults().raiseAt("HostCosGetArrayLength", 1, 7);
    EXPECT_TRUE(dialog.LoadResults(view.handle()));
    // All three page counts are back, so the earlier page fault does not carry into the next load.
    EXPECT_EQ(dialog.pRecorder->FindResult(4, 1)->pageCounts,
              (std::map<int, int>{{0, 2}, {1, 2}, {3, 1}}));
    EXPECT_EQ(dialog.pRecorder->FindResult(1, 1), nullptr); // page 0's first array check
    // Two alerts again, and the reader's summary is the second one.
    ASSERT_EQ(host::alerts().log().size(), 2u);
    EXPECT_EQ(host::alerts().log()[1].text,
              "Some preflight results could not be read and were left out! Pages: 1");
    host::alerts().reset();
    // A clean load raises no report, so a skipped page is not remembered from an earlier load.
    EXPECT_TRUE(dialog.LoadResults(view.handle()));
    EXPECT_TRUE(host::alerts().log().empty());
    // A null document handle makes LoadResults fail.
    EXPECT_FALSE(dialog.LoadResults(nullptr));
}

// A one-page document keeps counts from 0 to 10000000 and leaves out -1 and anything above. With
// 2000 pages the bound is lower: 1000000 is kept but 1100000 is left out.
TEST_F(ResultsReader, CountsOutOfRangeAreLeftOut) {
    useLanguage(1);
    struct Row {
        const char* count;
        int pages;
        bool kept;
    };
    const Row rows[] = {
        {"0", 1, true},          {"-1", 1, false},         {"10000000", 1, true},
        {"10000001", 1, false},  {"2147483647", 1, false}, {"1073741823", 2, false},
        {"1000000", 2000, true}, {"1100000", 2000, false},
    };
    int n = 0;
    for (const Row& row : rows) {
        const std::string name = "count" + std::to_string(n++) + ".pdf";
        // Only the first page carries results; check 5.4 with count 1 is a control that must
        // always be kept.
        std::vector<fixtures::PreflightPage> pages(
            1, {std::string("<< /Errors << /5 << /2 ") + row.count + " /4 1 >> >> >>", false, ""});
        // Resizing appends default pages after the first, which only raises the page count.
        pages.resize(row.pages);
        host::DocView& view = open({pages, {}}, name.c_str());
        host::alerts().reset(); // the report of the plug-in's own load at the opening
        CPFMainDlg& d = load(view);
        EXPECT_EQ(result(5, 2) != nullptr, row.kept) << row.count << " on " << row.pages;
        // A dropped count loses only its own check, never 5.4 beside it.
        EXPECT_NE(result(5, 4), nullptr) << row.count;
        EXPECT_EQ(host::alerts().log().size(), row.kept ? 0u : 1u) << row.count;
        // 2 rules when the count is kept, 1 when only 5.4 remains.
        EXPECT_EQ(d.nErrorRules, row.kept ? 2 : 1);
    }
}

// The pages of a report as the operator counts them, runs joined, and a long list cut short.
TEST(PreflightPageList, NamesPagesFromOneWithRunsJoined) {
    // Pages 0, 2, ..., 38: twenty single pages with no run to join, so the row with maxRuns 3
    // names three and then "...".
    std::vector<int> everyOther;
    for (int page = 0; page < 40; page += 2)
        everyOther.push_back(page);
    struct Row {
        std::vector<int> pages;
        size_t maxRuns;
        const char* text;
    };
    const Row rows[] = {
        {{}, 16, ""},
        {{0}, 16, "1"},
        {{0, 1, 2, 4, 6, 7}, 16, "1-3, 5, 7-8"},
        {{0, 1, 2, 4, 6, 7}, 2, "1-3, 5, ..."},
        {everyOther, 3, "1, 3, 5, ..."},
        {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 1, "10-20"},
    };
    // Pages are named from one, consecutive ones are joined as "first-last", and after maxRuns
    // runs the rest becomes ", ...". For example, {0, 1, 2, 4, 6, 7} gives "1-3, 5, 7-8", or "1-3,
    // 5, ..." with maxRuns 2.
    for (const Row& row : rows)
        EXPECT_EQ(PreflightPageListText(row.pages, row.maxRuns), row.text);
    // Pages noted out of order, or twice, are named once and in order.
    PreflightSkippedResults skipped;
    // LeaveOut keeps pages sorted and without duplicates: {4, 1, 4, 2, 0} becomes {0, 1, 2, 4}.
    for (int page : {4, 1, 4, 2, 0})
        skipped.LeaveOut(page);
    EXPECT_EQ(skipped.pages, (std::vector<int>{0, 1, 2, 4}));
    EXPECT_TRUE(skipped.any);
    // Noting pages sets any, while raised stays false.
    EXPECT_FALSE(skipped.raised);
}

} // namespace
