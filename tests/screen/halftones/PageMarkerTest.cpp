// Page dictionaries found by index over nested page trees, and the halftone page markers set
// and removed before each save of a scanned document.
#include "ScreenHostFixture.h"

#include "GuardedHostCall.h"
#include "PdfBuilders.h"
#include "ScreenDocData.h"
#include "ScreenPageObjects.h"

#include "core/FaultInjection.h"
#include "document/Document.h"
#include "document/Pages.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <set>

namespace {

using Handle = QPDFObjectHandle;
using fixtures::dict;
using fixtures::name;
using fixtures::numbers;

// Four pages: the first three under an intermediate node, the fourth straight under the root.
void WriteNestedPages(const std::string& path) {
    QPDF pdf;
    pdf.emptyPDF();
    Handle root = pdf.getRoot().getKey("/Pages");
    // The intermediate node is indirect, so the root's Kids entry and each nested page's Parent
    // link refer to this same object.
    Handle node = pdf.makeIndirectObject(
        dict({{"Type", name("Pages")}, {"Kids", Handle::newArray()}, {"Parent", root}}));
    // Each page is made indirect and appended to the Kids of the parent it names, so the Parent
    // link and the Kids membership always agree.
    auto page = [&](Handle parent) {
        Handle p = pdf.makeIndirectObject(dict({{"Type", name("Page")},
                                                {"MediaBox", numbers({0, 0, 200, 200})},
                                                {"Contents", pdf.newStream("0 g 0 0 10 10 re f\n")},
                                                {"Parent", parent}}));
        parent.getKey("/Kids").appendItem(p);
    };
    for (int i = 0; i < 3; ++i)
        page(node);
    // Each /Count is the number of leaf pages beneath its node: three here and four at the root.
    node.replaceKey("/Count", Handle::newInteger(3));
    Handle kids = Handle::newArray();
    kids.appendItem(node);
    // The root's Kids become a fresh array holding only the intermediate node, and the later
    // page(root) appends to that same array, so depth-first order is the three nested pages and
    // then index 3.
    root.replaceKey("/Kids", kids);
    page(root);
    root.replaceKey("/Count", Handle::newInteger(4));
    QPDFWriter writer(pdf, path.c_str());
    writer.write();
}

class PageMarkerTest : public ScreenHostTest {
protected:
    // The page is released before returning, so this reference lookup leaves no acquisition open
    // while the returned dictionary is compared with the lookups under test.
    HostCosObj pageDict(HostDocView view, int index) {
        const HostPage page = HostPDModelAcquirePage(HostAcroViewDocViewGetDocument(view), index);
        const HostCosObj dictionary = HostPDModelGetPageDict(page);
        HostPDModelReleasePage(page);
        return dictionary;
    }
    // The pages of a saved file whose marker is a direct true.
    std::set<int> markedPages(const std::string& path) {
        QPDF pdf;
        pdf.processFile(path.c_str());
        std::set<int> marked;
        // Indices follow qpdf's page order, which matches the host's page indices for these files.
        int index = 0;
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
            Handle marker = page.getObjectHandle().getKey("/KV_HasHalfTone");
            // A marker that is absent or not a boolean leaves the page out, while a boolean one
            // must be a direct true or the expectations fail.
            if (marker.isBool()) {
                EXPECT_TRUE(marker.getBoolValue());
                EXPECT_FALSE(marker.isIndirect());
                marked.insert(index);
            }
            ++index;
        }
        return marked;
    }
};

TEST_F(PageMarkerTest, PagesAreFoundDepthFirstThroughIntermediateNodes) {
    const std::string path = (root_->folder() / "nested.pdf").string();
    WriteNestedPages(path);
    const HostDocView view = host::docViews().open(path).handle();
    const HostDocument doc = HostAcroViewDocViewGetDocument(view);
    for (int index = 0; index < 4; ++index) {
        // Both lookups must agree with the host's own dictionary for every index, including the
        // three reached only through the intermediate node.
        EXPECT_EQ(FindPageObject(view, index), pageDict(view, index)) << index;
        EXPECT_EQ(PageDictAt(doc, index), pageDict(view, index)) << index;
    }
    // For one past the last page (4) and for -1, neither lookup yields a dictionary; each gives a
    // boolean false object instead.
    for (int index : {4, -1}) {
        for (const HostCosObj none : {FindPageObject(view, index), PageDictAt(doc, index)}) {
            EXPECT_EQ(HostCosGetTypeCode(none), HostCosBoolean);
            EXPECT_FALSE(HostCosReadBoolean(none));
        }
    }
}

// A raise while the page dictionary is read gives the page back before it leaves the lookup.
TEST_F(PageMarkerTest, ARaiseWhileReadingThePageDictGivesThePageBack) {
    const std::string path = (root_->folder() / "nested.pdf").string();
    WriteNestedPages(path);
    host::DocView& view = host::docViews().open(path);
    const HostDocument doc = HostAcroViewDocViewGetDocument(view.handle());
    // The page-dictionary read is made to raise code 8, which the handler below must receive.
    host::faults().raiseAt("HostPDModelGetPageDict", 1, 8);
    int32_t raised = 0;
    GuardedHostCall([&] { PageDictAt(doc, 2); }, [&](int32_t code) { raised = code; });
    // Faults are cleared before the checks so that later host calls in this test and in teardown
    // run normally.
    host::faults().reset();
    EXPECT_EQ(raised, 8);
    // No acquisition left open on page 2 shows that the lookup released the page on the raise path
    // as well.
    EXPECT_EQ(view.document().pages().at(2).openAcquisitions(), 0);
}

// Only the name and object paths are set; every other field keeps its default.
ObjectGroupEntry EntryWith(const char* name, std::vector<ObjectPath> paths) {
    ObjectGroupEntry entry;
    entry.strName = name;
    entry.vecObjectPaths = std::move(paths);
    return entry;
}

TEST_F(PageMarkerTest, AScannedDocumentMarksThePagesOfItsObjectsAtEverySave) {
    struct Case {
        const char* title;
        bool scanned;
        std::vector<ObjectGroupEntry> entries;
        std::vector<int32_t> screenedAtScan;
        bool ownFile; // notification 32, else 56
        std::set<int> marked;
        std::vector<int32_t> knownAfter; // pages the next save takes the marker from
    };
    // Page 1 carries a marker before each case.
    const Case cases[] = {
        {"never scanned", false, {EntryWith("Object1", {{0, 0}})}, {1}, false, {1}, {1}},
        {"two groups on page 0",
         true,
         {EntryWith("Group1", {{0, 1}, {2, 0}}), EntryWith("Group2", {{0, 0}})},
         {},
         false,
         {0, 1, 2},
         {0, 2}},
        {"objects gone from page 1",
         true,
         {EntryWith("Object1", {{2, 0, 1}})},
         {1},
         true,
         {2},
         {1, 2}},
        {"a recorded page that no longer exists",
         true,
         {EntryWith("Object1", {{0, 0}})},
         {1, 9},
         false,
         {0},
         {1, 9, 0}},
    };
    int n = 0;
    // The cases trace as follows: unscanned leaves the list at {1} and page 1 keeps its marker;
    // paths {0,1}, {2,0} and {0,0} mark pages 0 and 2, and page 1, not yet known, keeps its
    // marker; a known page 1 whose objects moved to page 2 is unmarked but stays listed; the
    // absent page 9 stays listed and 0 is appended.
    for (const Case& c : cases) {
        const std::string source = textPdf(3, ("source" + std::to_string(n) + ".pdf").c_str());
        // With ownFile set, the save writes over the source path itself.
        const std::string saved =
            c.ownFile ? source
                      : (root_->folder() / ("saved" + std::to_string(n) + ".pdf")).string();
        // The counter advances only after both names are built, so case 0 uses source0 and saved0.
        ++n;
        host::DocView& view = host::docViews().open(source);
        const HostCosDocument cosDoc =
            HostPDModelGetCosDocument(HostAcroViewDocViewGetDocument(view.handle()));
        // A direct true marker on page 1 gives every case the same starting state before its save.
        HostCosPutDictValue(pageDict(view.handle(), 1), HostCoreAtomFromString("KV_HasHalfTone"),
                            HostCosMakeBoolean(cosDoc, 0, 1));
        ScreenDocData* data = FindScreenDocData(view.handle());
        ASSERT_NE(data, nullptr);
        // The scan state is set directly rather than by scanning, so each case controls exactly
        // which pages the save already knows.
        data->bScanned = c.scanned;
        data->vecScreenedPages = c.screenedAtScan;
        for (const ObjectGroupEntry& entry : c.entries)
            data->pObjectList->AddEntry(entry);
        host::docViews().save(view, saved);
        EXPECT_EQ(markedPages(saved), c.marked) << c.title;
        // The pages marked now are known to the next save as well.
        EXPECT_EQ(data->vecScreenedPages, c.knownAfter) << c.title;
        host::docViews().close(view);
    }
}

} // namespace
