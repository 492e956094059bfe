// Numbers of a halftone's private dictionaries beyond what the host holds: an integer of more
// than 32 bits, a real far outside the integers or beyond a float. The scan reads each such
// value as absent, raises no host error, and keeps every other value of the element.
#include "ScreenHostFixture.h"
#include "ScreenReadingSupport.h"

#include "DocumentScan.h"
#include "GuardedHostCall.h"
#include "HalftoneWriter.h"
#include "ScreenDocData.h"
#include "ScreenPageObjects.h"

#include "doctables/CosObjects.h"
#include "view/Alerts.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// [0,0] of the colorant page fills in Gold: its halftone holds "Cyan", "Gold" and "Default",
// each with every screen key it can hold. Gold's frequency travels as a ruling.
ObjectGroupEntry Written() {
    ObjectGroupEntry entry;
    entry.strName = "Blue";
    entry.vecObjectPaths = {{0, 0}};
    entry.vecSeparations = {
        {"Cyan", "Round", "15.0", "175", "1024", "3.5", "95.0", "5.0"},
        {"Gold", "OstakFM (Second-Order)", "45.0", "Less Fine", "--", "--", "19.0", "17.0"},
        {"Default", "Round", "45.0", "133", "512", "2.5", "90.0", "10.0"},
    };
    entry.strCalibrationCurve = entry.strToneCurve = kNoCurveName;
    entry.strIntendedPressCurve = entry.strActualPressCurve = kNoCurveName;
    return entry;
}

struct NumberKey {
    const char* key;
    std::string SeparationScreen::*field;
    std::vector<std::string> heldBy; // the colorants whose dictionary the writer gave the key
};

// In the order of the written rows.
const std::vector<std::string> kEveryRow{"Cyan", "Gold", "Default"};
const std::vector<std::string> kFrequencyRows{"Cyan", "Default"};

const NumberKey kKeys[] = {
    {"KV_Angle", &SeparationScreen::strAngle, kEveryRow},
    {"KV_Freq", &SeparationScreen::strFreq, kFrequencyRows},
    {"KV_FMAMType", &SeparationScreen::strFreq, {"Gold"}},
    {"KV_Level", &SeparationScreen::strLevel, kFrequencyRows},
    {"KV_Cell", &SeparationScreen::strCell, kFrequencyRows},
    {"KV_HighD", &SeparationScreen::strHighD, kEveryRow},
    {"KV_LowD", &SeparationScreen::strLowD, kEveryRow},
};

struct OutOfRange {
    const char* name;
    QPDFObjectHandle (*make)();
};

const OutOfRange kValues[] = {
    {"IntegerOf37Bits", [] { return QPDFObjectHandle::newInteger(99999999999LL); }},
    {"NegativeIntegerOf37Bits", [] { return QPDFObjectHandle::newInteger(-99999999999LL); }},
    {"IntegerJustBeyond", [] { return QPDFObjectHandle::newInteger(2147483648LL); }},
    {"RealBeyondTheIntegers", [] { return QPDFObjectHandle::newReal("3000000000.0"); }},
    {"HugeReal", [] { return QPDFObjectHandle::newReal("1" + std::string(30, '0') + ".0"); }},
    {"NegativeRealBeyondAFloat",
     [] { return QPDFObjectHandle::newReal("-1" + std::string(41, '0') + ".0"); }},
};

struct NumberCase {
    NumberKey key;
    std::string colorant;
    OutOfRange value;
};

void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << c.key.key << " of " << c.colorant << ": " << c.value.name;
}

std::vector<NumberCase> AllCases() {
    std::vector<NumberCase> cases;
    for (const NumberKey& key : kKeys)
        for (const std::string& colorant : kEveryRow)
            for (const OutOfRange& value : kValues)
                cases.push_back({key, colorant, value});
    return cases;
}

class HalftoneNumberRangeTest : public ScreenHostTest,
                                public ::testing::WithParamInterface<NumberCase> {
protected:
    void SetUp() override {
        ScreenHostTest::SetUp();
        loadServerTables();
    }
};

TEST_P(HalftoneNumberRangeTest, TheValueReadsAsAbsentAndTheElementKeepsItsOtherValues) {
    const NumberCase& c = GetParam();
    const HostDocView view = host::docViews().open(colorantPdf()).handle();
    const HostDocument doc = HostAcroViewDocViewGetDocument(view);
    const ObjectGroupEntry written = Written();
    ApplyScreensToObjects(view, written.vecObjectPaths, written);
    const HostCosObj info =
        CosValue(CosValue(HalftoneAt(view, {0, 0}).halftone, c.colorant.c_str()), "KV_Info");
    ASSERT_EQ(HostCosGetTypeCode(info), HostCosDict);
    // The host makes no such number: the value goes into the stored dictionary directly.
    QPDFObjectHandle stored = host::cosRef(info).object;
    const bool held = std::count(c.key.heldBy.begin(), c.key.heldBy.end(), c.colorant) != 0;
    ASSERT_EQ(stored.hasKey(std::string("/") + c.key.key), held);
    stored.replaceKey(std::string("/") + c.key.key, c.value.make());
    const HostPage page = HostPDModelAcquirePage(doc, 0);
    HostCosPutDictValue(HostPDModelGetPageDict(page), HostCoreAtomFromString(kHalftonePageMarker),
                        HostCosMakeBoolean(HostPDModelGetCosDocument(doc), 0, 1));
    HostPDModelReleasePage(page);
    host::alerts().reset();

    int32_t raised = 0;
    EXPECT_TRUE(
        GuardedHostCall([&] { ScanDocumentScreens(view); }, [&](int32_t code) { raised = code; }))
        << "raised " << raised;
    EXPECT_TRUE(host::alerts().log().empty());

    // The key's field reads "--" where the row held the key; a key the row did not hold (a
    // ruling beside a frequency) leaves the field as the row's other key gives it.
    ObjectGroupEntry expected = AsReadBack(written);
    const auto row = static_cast<size_t>(std::find(kEveryRow.begin(), kEveryRow.end(), c.colorant) -
                                         kEveryRow.begin());
    if (held)
        expected.vecSeparations[row].*c.key.field = kNotSet;
    std::vector<std::string> read;
    for (const ObjectGroupEntry& entry : FindScreenDocData(view)->pObjectList->GetEntries())
        read.push_back(Describe(entry));
    EXPECT_EQ(read, std::vector<std::string>{Describe(expected)});
}

INSTANTIATE_TEST_SUITE_P(EachKeyAndColorant, HalftoneNumberRangeTest,
                         ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<NumberCase>& info) {
                             return std::string(info.param.key.key) + "_" + info.param.colorant +
                                    "_" + info.param.value.name;
                         });

} // namespace
