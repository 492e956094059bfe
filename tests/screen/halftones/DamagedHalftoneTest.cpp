// Halftones damaged after they were written: the reader keeps every value it can read, skips
// an element whose private dictionaries are gone, and never raises a host error.
#include "ScreenHostFixture.h"
#include "ScreenReadingSupport.h"

#include "DocumentScan.h"
#include "GuardedHostCall.h"
#include "HalftoneWriter.h"
#include "ScreenDocData.h"
#include "ScreenPageObjects.h"

#include "core/FaultInjection.h"
#include "document/Pages.h"
#include "view/Alerts.h"

#include <functional>
#include <optional>
#include <ostream>
#include <set>

namespace {

class DamagedHalftoneTest : public ScreenHostTest {
protected:
    void SetUp() override {
        ScreenHostTest::SetUp();
        loadServerTables();
    }
};

// [0,0] of the colorant page fills in Gold: its halftone holds "Cyan", "Gold" and "Default".
ObjectGroupEntry Written() {
    ObjectGroupEntry entry;
    entry.strName = "Blue";
    entry.bIsSpotUseDefault = 1;
    entry.vecObjectPaths = {{0, 0}};
    entry.vecSeparations = {
        {"Cyan", "Round", "15.0", "175", "1024", "--", "--", "--"},
        {"Gold", "OstakFM (Second-Order)", "45.0", "Less Fine", "--", "--", "19.0", "17.0"},
        {"Default", "Round", "45.0", "133", "1024", "--", "--", "--"},
    };
    entry.strCalibrationCurve = "calibration**A";
    entry.strToneCurve = "tone**Soft";
    entry.strIntendedPressCurve = entry.strActualPressCurve = kNoCurveName;
    return entry;
}

// Two text pages, both marked as screened, with each element entered as one object of its own
// name: its screens written as Written()'s but for Gold, which these pages do not use.
class DamagedTextPagesTest : public DamagedHalftoneTest {
protected:
    HostDocView
    openScreenedTextPages(const std::vector<std::pair<std::string, ObjectPath>>& screened) {
        const std::string path = (root_->folder() / "two.pdf").string();
        fixtures::writeTextPages(path, 2);
        const HostDocView view = host::docViews().open(path).handle();
        const HostDocument doc = HostAcroViewDocViewGetDocument(view);
        ObjectGroupEntry entry = Written();
        entry.vecSeparations.erase(entry.vecSeparations.begin() + 1);
        for (const auto& [name, at] : screened) {
            entry.strName = name;
            ApplyScreensToObjects(view, {at}, entry);
        }
        for (int page : {0, 1}) {
            const HostPage handle = HostPDModelAcquirePage(doc, page);
            HostCosPutDictValue(HostPDModelGetPageDict(handle),
                                HostCoreAtomFromString(kHalftonePageMarker),
                                HostCosMakeBoolean(HostPDModelGetCosDocument(doc), 0, 1));
            HostPDModelReleasePage(handle);
        }
        return view;
    }
};

struct Damage {
    const char* title;
    std::function<void(HostCosDocument, const ElementHalftone&)> change;
    bool hasScreenInfo;
    // How the read entry differs from the written one; none: the element is not filed.
    std::optional<std::function<void(ObjectGroupEntry&)>> expected;
};

HostCosObj Info(HostCosObj halftone, const char* colorant) {
    return CosValue(CosValue(halftone, colorant), "KV_Info");
}

void Put(HostCosObj dict, const char* key, HostCosObj value) {
    HostCosPutDictValue(dict, HostCoreAtomFromString(key), value);
}

void Remove(HostCosObj dict, const char* key) {
    HostCosRemoveDictKey(dict, HostCoreAtomFromString(key));
}

TEST_F(DamagedHalftoneTest, TheReaderKeepsWhatIsReadableAndSkipsElementsWithoutTheirInformation) {
    using Ht = const ElementHalftone&;
    using Store = HostCosDocument;
    const Damage damages[] = {
        {"untouched", [](Store, Ht) {}, true, [](ObjectGroupEntry&) {}},
        {"an angle as a string",
         [](Store s, Ht h) {
             Put(Info(h.halftone, "Gold"), "KV_Angle", HostCosMakeString(s, 0, "x", 1));
         },
         true, [](ObjectGroupEntry& e) { e.vecSeparations[1].strAngle = "--"; }},
        {"a ruling code out of range",
         [](Store s, Ht h) {
             Put(Info(h.halftone, "Gold"), "KV_FMAMType", HostCosMakeInteger(s, 0, 7));
         },
         true, [](ObjectGroupEntry& e) { e.vecSeparations[1].strFreq = ""; }},
        {"a ruling code beside a frequency",
         [](Store s, Ht h) {
             Put(Info(h.halftone, "Cyan"), "KV_FMAMType", HostCosMakeInteger(s, 0, 2));
         },
         true, [](ObjectGroupEntry& e) { e.vecSeparations[0].strFreq = "More Fine"; }},
        {"a level written as a real",
         [](Store s, Ht h) {
             Put(Info(h.halftone, "Cyan"), "KV_Level", HostCosMakeReal(s, 0, 512.0f));
         },
         true, [](ObjectGroupEntry& e) { e.vecSeparations[0].strLevel = "512"; }},
        {"no group name", [](Store, Ht h) { Remove(Info(h.halftone, "Default"), "KV_GoupName"); },
         true, [](ObjectGroupEntry& e) { e.strName = "Object1"; }},
        {"a curve that is no dictionary",
         [](Store s, Ht h) {
             Put(Info(h.halftone, "Default"), "KV_LinearCurves", HostCosMakeInteger(s, 0, 1));
         },
         true, [](ObjectGroupEntry& e) { e.strCalibrationCurve = kNoCurveName; }},
        {"a flag that is no boolean",
         [](Store s, Ht h) {
             Put(Info(h.halftone, "Default"), "KV_IsSpotUseDefault", HostCosMakeInteger(s, 0, 1));
         },
         true, [](ObjectGroupEntry& e) { e.bIsSpotUseDefault = 0; }},
        {"a colorant without its information",
         [](Store, Ht h) { Remove(CosValue(h.halftone, "Cyan"), "KV_Info"); }, true, std::nullopt},
        {"a colorant that is no dictionary",
         [](Store s, Ht h) { Put(h.halftone, "Gold", HostCosMakeInteger(s, 0, 3)); }, true,
         std::nullopt},
        {"a name beside the colorants",
         [](Store s, Ht h) { Put(h.halftone, "HalftoneName", HostCosMakeString(s, 0, "x", 1)); },
         true, [](ObjectGroupEntry&) {}},
        {"a default without its information",
         [](Store, Ht h) { Remove(CosValue(h.halftone, "Default"), "KV_Info"); }, false,
         std::nullopt},
        {"a default that is no dictionary",
         [](Store s, Ht h) { Put(h.halftone, "Default", HostCosMakeName(s, 0, "Default")); }, false,
         std::nullopt},
        {"a halftone given by name",
         [](Store s, Ht h) { Put(h.extGState, "HT", HostCosMakeName(s, 0, "Default")); }, false,
         std::nullopt},
        {"only the default left",
         [](Store, Ht h) {
             Remove(h.halftone, "Cyan");
             Remove(h.halftone, "Gold");
         },
         true, std::nullopt},
    };
    for (const Damage& damage : damages) {
        const HostDocView view = host::docViews().open(colorantPdf()).handle();
        const HostCosDocument store =
            HostPDModelGetCosDocument(HostAcroViewDocViewGetDocument(view));
        const ObjectGroupEntry written = Written();
        ApplyScreensToObjects(view, written.vecObjectPaths, written);
        damage.change(store, HalftoneAt(view, {0, 0}));
        const HostPage page = HostPDModelAcquirePage(HostAcroViewDocViewGetDocument(view), 0);
        HostCosPutDictValue(HostPDModelGetPageDict(page),
                            HostCoreAtomFromString(kHalftonePageMarker),
                            HostCosMakeBoolean(store, 0, 1));
        HostPDModelReleasePage(page);

        EXPECT_EQ(HasScreenInfo(view, {0, 0}) != 0, damage.hasScreenInfo) << damage.title;
        ScanDocumentScreens(view);
        std::vector<std::string> read;
        for (const ObjectGroupEntry& entry : FindScreenDocData(view)->pObjectList->GetEntries())
            read.push_back(Describe(entry));
        std::vector<std::string> expected;
        if (damage.expected) {
            ObjectGroupEntry entry = AsReadBack(written);
            (*damage.expected)(entry);
            expected.push_back(Describe(entry));
        }
        EXPECT_EQ(read, expected) << damage.title;
        host::docViews().close(host::docViews().get(view));
    }
}

TEST_F(DamagedTextPagesTest, APageWhoseContentCannotBeReadIsLeftOutAndTheOthersAreScanned) {
    const HostDocView view = openScreenedTextPages({{"Page0", {0, 1}}, {"Page1", {1, 1}}});
    const HostDocument doc = HostAcroViewDocViewGetDocument(view);
    host::alerts().reset();
    host::faults().raiseAt("HostPagePDEContentAcquire", 1, 8);

    ScanDocumentScreens(view);
    std::vector<std::string> names;
    for (const ObjectGroupEntry& read : FindScreenDocData(view)->pObjectList->GetEntries())
        names.push_back(read.strName);
    EXPECT_EQ(names, std::vector<std::string>{"Page1"});
    EXPECT_TRUE(host::alerts().log().empty());
    const HostPage first = HostPDModelAcquirePage(doc, 0);
    EXPECT_EQ(host::pageOf(first).openAcquisitions(), 1);
    HostPDModelReleasePage(first);
}

// The scan ends by setting the colour mode the filed screens were written for, from their
// objects' colorants: colorants the host cannot read leave the mode as it was, and the objects
// filed stay.
TEST_F(DamagedTextPagesTest, ColorantsTheHostCannotReadLeaveTheColorModeAsItWas) {
    const HostDocView view = openScreenedTextPages({{"Frame0", {0, 1}}, {"Frame1", {1, 1}}});
    ScreenDocData& data = *FindScreenDocData(view);
    // The screens name Cyan, which no object uses: they were written for CMYK.
    data.nColorMode = ColorModeGray;
    host::faults().countCalls();
    ScanDocumentScreens(view);
    ASSERT_EQ(data.nColorMode, ColorModeCMYK);
    // The last reading of an element's kind is the colorants' of the last object filed.
    const int last = host::faults().calls("HostPDFEditReadGetElementType");
    host::faults().reset();
    data.nColorMode = ColorModeGray;
    host::faults().raiseAt("HostPDFEditReadGetElementType", last, 8);

    EXPECT_TRUE(GuardedHostCall([&] { ScanDocumentScreens(view); }, [](int32_t) {}));
    EXPECT_EQ(host::faults().calls("HostPDFEditReadGetElementType"), last);
    host::faults().reset();
    EXPECT_EQ(data.nColorMode, ColorModeGray);
    std::vector<std::string> names;
    for (const ObjectGroupEntry& read : data.pObjectList->GetEntries())
        names.push_back(read.strName);
    EXPECT_EQ(names, (std::vector<std::string>{"Frame0", "Frame1"}));
}

// A host raise met while the scan reads a page: an element it cannot read is left out and the
// page's other elements are still filed; a page whose walk it cannot go on with is left out from
// there. The scan itself ends normally, so that the commands that run it before their own work
// are not ended by the same alert each time.
struct UnreadablePart {
    const char* name;
    const char* operation; // its first call raises
    std::vector<std::string> filed;
    std::set<int32_t> recorded; // the pages recorded as screened
};

void PrintTo(const UnreadablePart& c, std::ostream* out) {
    *out << c.name;
}

class UnreadablePartTest : public DamagedTextPagesTest,
                           public ::testing::WithParamInterface<UnreadablePart> {};

TEST_P(UnreadablePartTest, IsLeftOutAndTheRestIsScanned) {
    const UnreadablePart& c = GetParam();
    // Each page's text is element 0, its frame element 1; the scan meets the frame first.
    const HostDocView view =
        openScreenedTextPages({{"Frame0", {0, 1}}, {"Text0", {0, 0}}, {"Frame1", {1, 1}}});
    const HostDocument doc = HostAcroViewDocViewGetDocument(view);
    host::alerts().reset();
    host::faults().raiseAt(c.operation, 1, 8);

    EXPECT_TRUE(GuardedHostCall([&] { ScanDocumentScreens(view); }, [](int32_t) {}));
    host::faults().reset();
    std::vector<std::string> names;
    for (const ObjectGroupEntry& read : FindScreenDocData(view)->pObjectList->GetEntries())
        names.push_back(read.strName);
    EXPECT_EQ(names, c.filed);
    EXPECT_TRUE(host::alerts().log().empty());
    const std::vector<int32_t>& recorded = FindScreenDocData(view)->vecScreenedPages;
    EXPECT_EQ(std::set<int32_t>(recorded.begin(), recorded.end()), c.recorded);
    for (int page : {0, 1}) {
        const HostPage handle = HostPDModelAcquirePage(doc, page);
        EXPECT_EQ(host::pageOf(handle).openAcquisitions(), 1) << page;
        HostPDModelReleasePage(handle);
    }
}

const UnreadablePart kUnreadableParts[] = {
    {"AnElementsGraphicState", "HostPDFEditReadGetGraphicState", {"Text0", "Frame1"}, {0, 1}},
    {"AnElementOfTheFirstPage", "HostPDFEditReadGetElement", {"Frame1"}, {0, 1}},
    {"TheFirstPagesDictionary", "HostPDModelGetPageDict", {"Frame1"}, {1}},
};

INSTANTIATE_TEST_SUITE_P(Scan, UnreadablePartTest, ::testing::ValuesIn(kUnreadableParts),
                         [](const ::testing::TestParamInfo<UnreadablePart>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
