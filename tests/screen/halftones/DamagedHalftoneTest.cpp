// Halftones damaged after they were written: the reader keeps every value it can read, skips
// an element whose private dictionaries are gone, and never raises a host error.
#include "ScreenHostFixture.h"
#include "ScreenReadingSupport.h"

#include "DocumentScan.h"
#include "HalftoneWriter.h"
#include "ScreenDocData.h"
#include "ScreenPageObjects.h"

#include "core/FaultInjection.h"
#include "document/Pages.h"
#include "view/Alerts.h"

#include <functional>
#include <optional>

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

TEST_F(DamagedHalftoneTest, APageWhoseContentCannotBeReadIsLeftOutAndTheOthersAreScanned) {
    const std::string path = (root_->folder() / "two.pdf").string();
    fixtures::writeTextPages(path, 2);
    const HostDocView view = host::docViews().open(path).handle();
    const HostDocument doc = HostAcroViewDocViewGetDocument(view);
    ObjectGroupEntry entry = Written();
    entry.vecSeparations.erase(entry.vecSeparations.begin() + 1); // no Gold on these pages
    for (int page : {0, 1}) {
        entry.strName = "Page" + std::to_string(page);
        ApplyScreensToObjects(view, {{page, 1}}, entry);
        const HostPage handle = HostPDModelAcquirePage(doc, page);
        HostCosPutDictValue(HostPDModelGetPageDict(handle),
                            HostCoreAtomFromString(kHalftonePageMarker),
                            HostCosMakeBoolean(HostPDModelGetCosDocument(doc), 0, 1));
        HostPDModelReleasePage(handle);
    }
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

} // namespace
