// Screens written by the plug-in, saved and read back by scanning the reopened document; the
// rows a second element of the same name adds; pages without the marker left alone.
#include "ScreenHostFixture.h"
#include "ScreenReadingSupport.h"

#include "DocumentScan.h"
#include "HalftoneWriter.h"
#include "ScreenDocData.h"
#include "ScreenDocNotifications.h"
#include "ScreenPageObjects.h"

#include "core/FaultInjection.h"
#include "document/Document.h"
#include "document/Pages.h"
#include "pdfedit/ContentStore.h"
#include "view/DocViews.h"

#include <qpdf/QPDFPageDocumentHelper.hh>

#include <map>

namespace {

// Builds one separation row from colorant, dot type, angle, frequency and level, with level "1024"
// unless given and the last three fields left as "--"; rows that need those fields filled are
// written out in full instead.
SeparationScreen Row(const char* colorant, const char* type, const char* angle, const char* freq,
                     const char* level = "1024") {
    return {colorant, type, angle, freq, level, "--", "--", "--"};
}

// Builds an entry whose four curve names are all kNoCurveName, so a test names only the curves it
// sets; the flags keep their default values.
ObjectGroupEntry Entry(const char* name, std::vector<ObjectPath> paths,
                       std::vector<SeparationScreen> rows) {
    ObjectGroupEntry entry;
    entry.strName = name;
    entry.vecObjectPaths = std::move(paths);
    entry.vecSeparations = std::move(rows);
    entry.strCalibrationCurve = entry.strToneCurve = kNoCurveName;
    entry.strIntendedPressCurve = entry.strActualPressCurve = kNoCurveName;
    return entry;
}

// Each test opens its own document; the server tables are loaded after the base setup so that
// writing and reading screens can use them.
class DocumentScanTest : public ScreenHostTest {
protected:
    void SetUp() override {
        ScreenHostTest::SetUp();
        loadServerTables();
    }
    // Returns the screen data the plug-in keeps for the view, and records a test failure if the
    // view has none.
    ScreenDocData& dataOf(HostDocView view) {
        ScreenDocData* data = FindScreenDocData(view);
        EXPECT_NE(data, nullptr);
        return *data;
    }
    // Writes the entries' screens and keeps them in the document's list, as the dialogs do.
    void write(HostDocView view, const std::vector<ObjectGroupEntry>& entries) {
        // Each entry goes into the document's list before its screens are written to its objects,
        // in the order given.
        for (const ObjectGroupEntry& entry : entries) {
            dataOf(view).pObjectList->AddEntry(entry);
            ApplyScreensToObjects(view, entry.vecObjectPaths, entry);
        }
    }
    // Writes any Cos value under the page marker, not only true, so tests can also try false or an
    // integer; the page is acquired and released around the write.
    void mark(HostDocView view, int page, HostCosObj value) {
        const HostPage handle = HostPDModelAcquirePage(HostAcroViewDocViewGetDocument(view), page);
        HostCosPutDictValue(HostPDModelGetPageDict(handle),
                            HostCoreAtomFromString(kHalftonePageMarker), value);
        HostPDModelReleasePage(handle);
    }
    HostCosDocument storeOf(HostDocView view) {
        return HostPDModelGetCosDocument(HostAcroViewDocViewGetDocument(view));
    }
    // Runs a full scan and describes each entry of the resulting list in list order, so the result
    // compares directly with Describe of the expected entries.
    std::vector<std::string> scannedEntries(HostDocView view) {
        ScanDocumentScreens(view);
        std::vector<std::string> described;
        for (const ObjectGroupEntry& entry : dataOf(view).pObjectList->GetEntries())
            described.push_back(Describe(entry));
        return described;
    }
};

TEST_F(DocumentScanTest, ScreensWrittenAndSavedAreRebuiltFromTheMarkedPagesOfTheReopenedFile) {
    // The group covers two objects on page 0 with five plain rows, plus a calibration curve and a
    // press curve.
    ObjectGroupEntry group =
        Entry("Group1", {{0, 0}, {0, 1}},
              {Row("Cyan", "Round", "15.0", "175"), Row("Magenta", "Round", "45.0", "175"),
               Row("Yellow", "Round", "90.0", "175"), Row("Black", "Round", "75.0", "175"),
               Row("Default", "Round", "45.0", "175")});
    group.bIsGroup = 1;
    group.strCalibrationCurve = "calibration**A";
    group.strIntendedPressCurve = "press**Offset";
    // The object on page 2 mixes an FM row, a dot type given in its translated name, an all-"--"
    // row and a Default row with only its angle left open.
    ObjectGroupEntry object =
        Entry("Object1", {{2, 1}},
              {{"Cyan", "OstakFM (Second-Order)", "7.5", "More Fine", "--", "--", "21.0", "13.9"},
               Row("Magenta", DotTypeToChinese("Round"), "22.5", "150", "256"),
               Row("Yellow", "--", "--", "--", "--"),
               Row("Black", "Round", "82.5", "200"),
               {"Default", "Round", "--", "133", "512", "4.2", "--", "--"}});
    object.bIsSpotUseDefault = 1;
    object.strToneCurve = "tone**Soft";

    const HostDocView source = host::docViews().open(textPdf(3)).handle();
    write(source, {group, object});
    // Marks the document as scanned so that the save writes page markers for the pages of the
    // listed objects.
    dataOf(source).bScanned = 1;
    const std::string saved = (root_->folder() / "screened.pdf").string();
    host::docViews().save(host::docViews().get(source), saved);

    const HostDocView reopened = host::docViews().open(saved).handle();
    // Only the reopened file's markers and halftones are read, so both entries must come back as
    // AsReadBack predicts, in the order written.
    EXPECT_EQ(scannedEntries(reopened), (std::vector<std::string>{Describe(AsReadBack(group)),
                                                                  Describe(AsReadBack(object))}));
    // Pages 0 and 2 hold the two entries' objects; page 1 holds none and is not recorded.
    EXPECT_EQ(dataOf(reopened).vecScreenedPages, (std::vector<int32_t>{0, 2}));
}

// The scan files every element of a group with what it reads of each: however many objects the
// page holds, its content is read a bounded number of times, not once for each of them.
TEST_F(DocumentScanTest, AGroupOfManyObjectsIsScannedWithOneReadingOfTheirPage) {
    constexpr int kObjects = 300;
    std::string bytes;
    std::vector<ObjectPath> paths;
    for (int i = 0; i < kObjects; ++i) {
        // Fifty 5-by-5 squares per row, 10 units apart: square 51 gives "10 10 5 5 re f", and the
        // 300 squares fill six rows.
        bytes += std::to_string(i % 50 * 10) + " " + std::to_string(i / 50 * 10) + " 5 5 re f\n";
        paths.push_back({0, i});
    }
    const HostDocView source = host::docViews().open(contentPdf({{"many", {bytes}}})).handle();
    ObjectGroupEntry group =
        Entry("Group1", paths,
              {Row("Cyan", "Round", "15.0", "175"), Row("Default", "Round", "45.0", "175")});
    group.bIsGroup = 1;
    write(source, {group});
    dataOf(source).bScanned = 1;
    const std::string saved = (root_->folder() / "screened.pdf").string();
    host::docViews().save(host::docViews().get(source), saved);

    const HostDocView reopened = host::docViews().open(saved).handle();
    ScanDocumentScreens(reopened);
    ASSERT_EQ(dataOf(reopened).pObjectList->GetEntries().size(), 1u);
    EXPECT_EQ(dataOf(reopened).pObjectList->GetEntries()[0].vecObjectPaths.size(),
              static_cast<size_t>(kObjects));
    host::Document& doc = host::docViews().get(reopened).document();
    // A content store that rebuilt page 0 for each object would count about 300 builds here.
    EXPECT_LE(host::contentStore(doc).state(doc.pages().at(0))->builds, 2);
}

TEST_F(DocumentScanTest, AnotherElementOfTheNameAddsItsSpotRowsBeforeTheDefaultUnlessAllUseIt) {
    // Run once with the spot colorant following the Default row and once without.
    for (int spotUsesDefault : {0, 1}) {
        const HostDocView view = host::docViews().open(colorantPdf()).handle();
        // [0,8] paints in RGB only, [0,7,0,0] (in a form in a container) in the spot colorant
        // Gold; [0,8] is met first and gives the entry its flags and curves.
        ObjectGroupEntry first =
            Entry("Blue", {{0, 8}},
                  {Row("Cyan", "Round", "15.0", "175"), Row("Default", "Round", "45.0", "175")});
        first.bIsSpotUseDefault = spotUsesDefault;
        ObjectGroupEntry second =
            Entry("Blue", {{0, 7, 0, 0}},
                  {Row("Cyan", "Round", "75.0", "150"), Row("Gold", "Round", "90.0", "120"),
                   Row("Default", "Round", "15.0", "100")});
        second.strToneCurve = "tone**Soft";
        ApplyScreensToObjects(view, first.vecObjectPaths, first);
        ApplyScreensToObjects(view, second.vecObjectPaths, second);
        mark(view, 0, HostCosMakeBoolean(storeOf(view), 0, 1));

        // The first element met supplies the name, flags and rows; the second adds only its path,
        // and its Cyan and Default rows are dropped even though their values differ.
        ObjectGroupEntry expected = AsReadBack(first);
        expected.vecObjectPaths = {{0, 8}, {0, 7, 0, 0}};
        // Gold is the only colorant the first entry lacks, so it goes just before the Default row,
        // which stays last.
        if (!spotUsesDefault)
            expected.vecSeparations.insert(expected.vecSeparations.end() - 1,
                                           second.vecSeparations[1]);
        EXPECT_EQ(scannedEntries(view), std::vector<std::string>{Describe(expected)})
            << spotUsesDefault;
        host::docViews().close(host::docViews().get(view));
    }
}

// "A" and "B" draw each other, so the scan has to stop at a form already on its path and still
// file the square exactly once.
TEST_F(DocumentScanTest, AFormDrawingItselfIsScannedOnceOnItsPath) {
    const HostDocView view = host::docViews().open(formCyclesPdf()).handle();
    // The square of "B", drawn by "A", which "B" draws again.
    const ObjectGroupEntry entry =
        Entry("Object1", {{0, 2, 1, 0, 0}},
              {Row("Cyan", "Round", "15.0", "175"), Row("Default", "Round", "45.0", "175")});
    ApplyScreensToObjects(view, entry.vecObjectPaths, entry);
    mark(view, 0, HostCosMakeBoolean(storeOf(view), 0, 1));
    EXPECT_EQ(scannedEntries(view), std::vector<std::string>{Describe(AsReadBack(entry))});
}

TEST_F(DocumentScanTest, OnlyPagesMarkedTrueAreScannedAndThePicksAndHiFiNamesAreDroppedAlways) {
    struct Case {
        const char* title;
        // Value 2 writes the integer 1, which must not count as true.
        int marker; // -1 none, 0 false, 1 true, 2 the integer 1
        size_t entries;
    };
    const Case cases[] = {
        {"no marker", -1, 0}, {"false", 0, 0}, {"an integer", 2, 0}, {"true", 1, 1}};
    for (const Case& c : cases) {
        const HostDocView view = host::docViews().open(textPdf(2)).handle();
        ApplyScreensToObjects(view, {{1, 0}},
                              Entry("Object1", {}, {Row("Default", "Round", "45.0", "175")}));
        ApplyScreensToObjects(
            view, {{1, 1}},
            Entry("Object2", {},
                  {Row("Cyan", "Round", "15.0", "175"), Row("Default", "Round", "45.0", "175")}));
        const HostCosDocument store = storeOf(view);
        // Case -1 leaves page 1 with no marker at all.
        if (c.marker >= 0)
            mark(view, 1,
                 c.marker == 2 ? HostCosMakeInteger(store, 0, 1)
                               : HostCosMakeBoolean(store, 0, static_cast<uint16_t>(c.marker)));
        ScreenDocData& data = dataOf(view);
        // The scan starts from a selection, hi-fi names and screened pages left from earlier work,
        // to show what it clears and what it keeps.
        data.pSelection->push_back(new SelectedObject{0, {1, 1}, {}});
        data.vecHiFiColors = {"Orange"};
        data.vecScreenedPages = {5};

        // The element whose halftone holds only "Default" yields no rows and is not filed.
        EXPECT_EQ(scannedEntries(view).size(), c.entries) << c.title;
        EXPECT_TRUE(data.pSelection->empty()) << c.title;
        EXPECT_TRUE(data.vecHiFiColors.empty()) << c.title;
        // Page 5 is kept ahead of anything new; page 1 is added only when one of its elements is
        // filed.
        const std::vector<int32_t> pages =
            c.entries ? std::vector<int32_t>{5, 1} : std::vector<int32_t>{5};
        EXPECT_EQ(data.vecScreenedPages, pages) << c.title;
        host::docViews().close(host::docViews().get(view));
    }
}

// The scan and the page markers of a save find pages in the host's page list, never walking the
// page tree: the scan looks each page up once (and a marked page again for its elements), a save
// only the pages it marks or unmarks; ten times the pages cost ten times the look-ups, not a
// hundred.
TEST_F(DocumentScanTest, TheScanAndTheMarkersLookEachPageUpOnce) {
    // Page acquisitions count look-ups in the host's page list; array item reads show the page
    // tree being walked.
    struct Calls {
        int pages;
        int treeItems;
    };
    // The counters are totals since counting began, so each measure is taken as the difference
    // from a snapshot.
    auto calls = [] {
        return Calls{host::faults().calls("HostPDModelAcquirePage"),
                     host::faults().calls("HostCosGetArrayItem")};
    };
    auto since = [&](const Calls& before) {
        const Calls now = calls();
        return Calls{now.pages - before.pages, now.treeItems - before.treeItems};
    };
    host::faults().countCalls();
    std::map<int, Calls> scans;
    for (const int pages : {100, 1000}) {
        const HostDocView view =
            host::docViews()
                .open(textPdf(pages, ("pages" + std::to_string(pages) + ".pdf").c_str()))
                .handle();
        // Every tenth page is marked; the objects are on the pages after them.
        ScreenDocData& data = dataOf(view);
        // With 100 pages, pages 0, 10, …, 90 are marked: ten pages.
        for (int page = 0; page < pages; page += 10)
            mark(view, page, HostCosMakeBoolean(storeOf(view), 0, 1));
        Calls before = calls();
        ScanDocumentScreens(view);
        const Calls scan = scans[pages] = since(before);
        // Every page is looked up once and each marked page once more for its elements, so the
        // count goes above the page count.
        EXPECT_GT(scan.pages, pages) << pages;
        // No array items are read, which shows the page tree is never walked.
        EXPECT_EQ(scan.treeItems, 0) << pages;

        data.bScanned = 1;
        // The entries sit on pages 1, 11, …, each just after a marked page, so none of them lies
        // on a page the scan found marked.
        for (int page = 1; page < pages; page += 10)
            data.pObjectList->AddEntry(Entry(("Object" + std::to_string(page)).c_str(), {{page, 0}},
                                             {Row("Default", "Round", "45.0", "175")}));
        before = calls();
        MarkHalftonePages(HostAcroViewDocViewGetDocument(view), nullptr);
        const Calls save = since(before);
        // For 100 pages that is 20: the ten marked pages that hold no filed object are unmarked
        // and the ten pages that now hold one are marked.
        EXPECT_EQ(save.pages, 2 * (pages / 10)) << pages;
        EXPECT_EQ(save.treeItems, 0) << pages;
        EXPECT_EQ(data.vecScreenedPages.size(), static_cast<size_t>(2 * (pages / 10))) << pages;
        host::docViews().close(host::docViews().get(view));
    }
    // Ten times the pages gives exactly ten times the look-ups, so the cost grows linearly.
    EXPECT_EQ(scans[1000].pages, 10 * scans[100].pages);
}

// A save looks up only the pages it marks or unmarks: none when there are none.
TEST_F(DocumentScanTest, TheMarkersOfASaveLookUpOnlyThePagesTheyTouch) {
    // No page of this file is marked, so the scan files nothing.
    const HostDocView view = host::docViews().open(textPdf(100, "pages100.pdf")).handle();
    ScreenDocData& data = dataOf(view);
    const HostAtom marker = HostCoreAtomFromString(kHalftonePageMarker);
    auto isMarked = [&](int page) {
        const HostPage handle = HostPDModelAcquirePage(HostAcroViewDocViewGetDocument(view), page);
        const bool marked = HostCosTestDictKeyAtom(HostPDModelGetPageDict(handle), marker);
        HostPDModelReleasePage(handle);
        return marked;
    };
    host::faults().countCalls();
    auto pagesReadBySave = [&] {
        const int before = host::faults().calls("HostPDModelAcquirePage");
        MarkHalftonePages(HostAcroViewDocViewGetDocument(view), nullptr);
        return host::faults().calls("HostPDModelAcquirePage") - before;
    };
    ScanDocumentScreens(view);
    data.bScanned = 1;
    // The list is empty and no page is marked, so the save has nothing to mark or unmark.
    EXPECT_EQ(pagesReadBySave(), 0);

    data.pObjectList->AddEntry(
        Entry("Object1", {{4, 0}}, {Row("Default", "Round", "45.0", "175")}));
    // The single entry on page 4 costs one look-up; page 5 next to it is left unmarked.
    EXPECT_EQ(pagesReadBySave(), 1);
    EXPECT_TRUE(isMarked(4));
    EXPECT_FALSE(isMarked(5));

    // Page 4's screens went: the next save takes its marker away.
    data.pObjectList->RemoveEntry("Object1");
    // The page is still marked but no longer holds screens, so the save looks it up once to take
    // the marker away.
    EXPECT_EQ(pagesReadBySave(), 1);
    EXPECT_FALSE(isMarked(4));
    host::docViews().close(host::docViews().get(view));
}

// A page taken out after the scan: the marker goes on the page that holds the index now.
TEST_F(DocumentScanTest, AfterAPageIsTakenOutTheMarkersGoOnThePagesOfTheIndexesNow) {
    // The file has three pages, so the document holds three indexes.
    host::DocView& docView = host::docViews().open(textPdf(3, "pages3.pdf"));
    const HostDocView view = docView.handle();
    const HostDocument doc = HostAcroViewDocViewGetDocument(view);
    ScreenDocData& data = dataOf(view);
    ScanDocumentScreens(view);
    data.bScanned = 1;
    auto pageDict = [&](int index) {
        const HostPage page = HostPDModelAcquirePage(doc, index);
        const HostCosObj dictionary = HostPDModelGetPageDict(page);
        HostPDModelReleasePage(page);
        return dictionary;
    };
    // The dictionaries are captured before the removal so that they can still be checked after the
    // indexes shift.
    const HostCosObj second = pageDict(1);
    const HostCosObj third = pageDict(2);
    // The first page is removed through qpdf directly, without the plug-in, after the scan has
    // already run.
    QPDFPageDocumentHelper pages(docView.document().qpdf());
    pages.removePage(pages.getAllPages()[0]);
    ASSERT_EQ(HostPDModelGetPageCount(doc), 2);
    // Index 1 now names what used to be the third page.
    ASSERT_EQ(pageDict(1), third);

    data.pObjectList->AddEntry(
        Entry("Object1", {{1, 0}}, {Row("Default", "Round", "45.0", "175")}));
    // The entry's index 1 has to resolve to the third page's dictionary, not to the second page,
    // which is now at index 0.
    MarkHalftonePages(doc, nullptr);
    const HostAtom marker = HostCoreAtomFromString(kHalftonePageMarker);
    EXPECT_TRUE(HostCosTestDictKeyAtom(third, marker));
    EXPECT_FALSE(HostCosTestDictKeyAtom(second, marker));
    host::docViews().close(docView);
}

} // namespace
