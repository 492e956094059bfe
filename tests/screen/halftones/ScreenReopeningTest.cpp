// Screens written in each colour mode, saved, and found again in the reopened file: every entry
// comes back with all its rows and the document takes the colour mode they were written in;
// removing screens and saving leaves the page marker only on pages that still hold screens.
#include "ScreenHostFixture.h"
#include "ScreenReadingSupport.h"

#include "DocumentScan.h"
#include "HalftoneWriter.h"
#include "ObjectColorants.h"
#include "ScreenDocData.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <set>

namespace {

// Three pages, each with a path filled in gray [p,0] and one filled in the spot colorant Gold
// [p,1].
const std::vector<fixtures::ContentPage> kPages = {
    {"gray and gold 1", {"0.5 g 10 10 50 50 re f\n/CS1 cs 0.8 scn 100 100 50 50 re f\n"}},
    {"gray and gold 2", {"0.5 g 10 10 50 50 re f\n/CS1 cs 0.8 scn 100 100 50 50 re f\n"}},
    {"gray and gold 3", {"0.5 g 10 10 50 50 re f\n/CS1 cs 0.8 scn 100 100 50 50 re f\n"}},
};

SeparationScreen Row(const std::string& colorant, const char* angle) {
    return {colorant, "Round", angle, "175", "1024", "--", "--", "--"};
}

ObjectGroupEntry Entry(const char* name, int group, std::vector<ObjectPath> paths,
                       const std::vector<std::string>& colorants) {
    ObjectGroupEntry entry;
    entry.strName = name;
    entry.bIsGroup = group;
    entry.vecObjectPaths = std::move(paths);
    int angle = 10;
    for (const std::string& colorant : colorants)
        entry.vecSeparations.push_back(Row(colorant, (std::to_string(angle++) + ".0").c_str()));
    entry.vecSeparations.push_back(Row("Default", "45.0"));
    for (std::string* curve : {&entry.strCalibrationCurve, &entry.strToneCurve,
                               &entry.strIntendedPressCurve, &entry.strActualPressCurve})
        *curve = "<None>";
    return entry;
}

// An entry as the scan gives it back, its separation rows in colorant order so that entries
// compare whatever order a HiFi document's names come back in.
std::string Described(ObjectGroupEntry entry) {
    std::sort(entry.vecSeparations.begin(), entry.vecSeparations.end() - 1,
              [](const SeparationScreen& a, const SeparationScreen& b) {
                  return a.strColorName < b.strColorName;
              });
    return Describe(entry);
}

class ScreenReopeningTest : public ScreenHostTest {
protected:
    void SetUp() override {
        ScreenHostTest::SetUp();
        loadServerTables();
    }
    ScreenDocData& dataOf(HostDocView view) { return *FindScreenDocData(view); }
    std::string path(const std::string& name) { return (root_->folder() / name).string(); }
    void save(HostDocView view, const std::string& file) {
        host::docViews().save(host::docViews().get(view), file);
    }
    // Takes an entry's screens away as the manager's Apply does with a deleted entry.
    void remove(HostDocView view, const std::string& name) {
        CObjectGroupList& list = *dataOf(view).pObjectList;
        ResetScreensOfObjects(view, list.FindEntry(name)->vecObjectPaths);
        list.RemoveEntry(name);
    }
    // The pages of a saved file that carry the marker, and those with an ExtGState holding a
    // halftone among their resources' graphic states.
    static std::set<int> markedPages(const std::string& file) {
        return pagesWhere(file, [](QPDFObjectHandle page) {
            return page.getKey("/KV_HasHalfTone").isBool() &&
                   page.getKey("/KV_HasHalfTone").getBoolValue();
        });
    }
    static std::set<int> halftonePages(const std::string& file) {
        return pagesWhere(file, [](QPDFObjectHandle page) {
            QPDFObjectHandle states = page.getKey("/Resources").getKey("/ExtGState");
            if (!states.isDictionary())
                return false;
            for (auto& [key, state] : states.getDictAsMap())
                if (state.isDictionary() && state.hasKey("/HT"))
                    return true;
            return false;
        });
    }
    template <class Test> static std::set<int> pagesWhere(const std::string& file, Test test) {
        QPDF pdf;
        pdf.processFile(file.c_str());
        std::set<int> pages;
        int index = 0;
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
            if (test(page.getObjectHandle()))
                pages.insert(index);
            ++index;
        }
        return pages;
    }
};

TEST_F(ScreenReopeningTest, ScreensOfEveryModeComeBackAndMarkersFollowTheScreensLeft) {
    struct Case {
        const char* title;
        int mode;
        std::vector<std::string> hiFi;
        bool spot;
    };
    const Case cases[] = {
        {"Gray", ColorModeGray, {}, false},
        {"Gray with a spot row", ColorModeGray, {}, true},
        {"CMYK", ColorModeCMYK, {}, false},
        {"CMYK with a spot row", ColorModeCMYK, {}, true},
        {"HiFi", ColorModeHiFi, {"Orange", "Cyan", "Green"}, false},
        {"HiFi with a spot row", ColorModeHiFi, {"Orange", "Cyan", "Green"}, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string tag = std::to_string(n++);
        const HostDocView source = host::docViews().open(contentPdf(kPages)).handle();
        dataOf(source).bScanned = 1;
        dataOf(source).nColorMode = c.mode;
        dataOf(source).vecHiFiColors = c.hiFi;
        std::vector<std::string> rows = ModeSeparations(c.mode, c.hiFi);
        if (c.spot)
            rows.push_back("Gold");
        // The object paints in Gold when there is a spot row; the group's second object does.
        const ObjectGroupEntry object = Entry("Object1", 0, {{0, c.spot ? 1 : 0}}, rows);
        const ObjectGroupEntry group = Entry("Group1", 1, {{1, 0}, {2, 1}}, rows);
        for (const ObjectGroupEntry& entry : {object, group}) {
            dataOf(source).pObjectList->AddEntry(entry);
            ApplyScreensToObjects(source, entry.vecObjectPaths, entry);
        }
        const std::string written = path("written" + tag + ".pdf");
        save(source, written);
        EXPECT_EQ(markedPages(written), (std::set<int>{0, 1, 2})) << c.title;
        // Screens taken away in the same session take their page's marker with them.
        remove(source, "Object1");
        const std::string lessened = path("lessened" + tag + ".pdf");
        save(source, lessened);
        EXPECT_EQ(markedPages(lessened), (std::set<int>{1, 2})) << c.title;
        host::docViews().close(host::docViews().get(source));

        const HostDocView reopened = host::docViews().open(written).handle();
        ScanDocumentScreens(reopened);
        dataOf(reopened).bScanned = 1;
        std::vector<std::string> found;
        for (const ObjectGroupEntry& entry : dataOf(reopened).pObjectList->GetEntries())
            found.push_back(Described(entry));
        ObjectGroupEntry expectedObject = AsReadBack(object);
        ObjectGroupEntry expectedGroup = AsReadBack(group);
        expectedGroup.vecObjectPaths = group.vecObjectPaths; // met page by page
        EXPECT_EQ(found,
                  (std::vector<std::string>{Described(expectedObject), Described(expectedGroup)}))
            << c.title;
        EXPECT_EQ(dataOf(reopened).nColorMode, c.mode) << c.title;
        EXPECT_EQ(std::set<std::string>(dataOf(reopened).vecHiFiColors.begin(),
                                        dataOf(reopened).vecHiFiColors.end()),
                  std::set<std::string>(c.hiFi.begin(), c.hiFi.end()))
            << c.title;

        // After the reopening, removing the object and then the group leaves markers exactly on
        // the pages that still hold halftones.
        remove(reopened, "Object1");
        const std::string partly = path("partly" + tag + ".pdf");
        save(reopened, partly);
        EXPECT_EQ(markedPages(partly), (std::set<int>{1, 2})) << c.title;
        EXPECT_EQ(halftonePages(partly), (std::set<int>{1, 2})) << c.title;
        remove(reopened, "Group1");
        const std::string emptied = path("emptied" + tag + ".pdf");
        save(reopened, emptied);
        EXPECT_EQ(markedPages(emptied), std::set<int>{}) << c.title;
        EXPECT_EQ(halftonePages(emptied), std::set<int>{}) << c.title;
        host::docViews().close(host::docViews().get(reopened));
    }
}

TEST_F(ScreenReopeningTest, AMarkedPageWithoutReadableScreensLosesItsMarkerAtTheNextSave) {
    const std::string file = contentPdf(kPages);
    const HostDocView view = host::docViews().open(file).handle();
    const HostDocument doc = HostAcroViewDocViewGetDocument(view);
    const HostPage page = HostPDModelAcquirePage(doc, 1);
    HostCosPutDictValue(HostPDModelGetPageDict(page), HostCoreAtomFromString("KV_HasHalfTone"),
                        HostCosMakeBoolean(HostPDModelGetCosDocument(doc), 0, 1));
    HostPDModelReleasePage(page);
    ScanDocumentScreens(view);
    dataOf(view).bScanned = 1;
    EXPECT_TRUE(dataOf(view).pObjectList->GetEntries().empty());
    const std::string saved = path("saved.pdf");
    save(view, saved);
    EXPECT_EQ(markedPages(saved), std::set<int>{});
}

} // namespace
