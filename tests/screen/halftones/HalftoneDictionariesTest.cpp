// The halftone dictionaries of one row, of the default screen and of the curves, read back
// key by key through the host.
#include "CosReading.h"
#include "ScreenHostFixture.h"

#include "HalftoneDictionaries.h"
#include "ScreenCatalogue.h"

#include <cstdlib>

namespace {

using Keys = std::set<std::string>;

class HalftoneDictionariesTest : public ScreenHostTest {
protected:
    void SetUp() override {
        ScreenHostTest::SetUp();
        // Server tables are loaded before any write, because screen IDs and curves are looked up
        // in them and the curve test compares against GetCurvePoints on the same tables.
        loadServerTables();
        view_ = host::docViews().open(textPdf(1)).handle();
        // Every dictionary newDict makes lives in this store, the Cos document of the opened view.
        store_ = HostPDModelGetCosDocument(HostAcroViewDocViewGetDocument(view_));
    }
    // A fresh dictionary per case, so the exact-key checks never see keys left by an earlier
    // write.
    HostCosObj newDict() { return HostCosMakeDict(store_, 1, 3); }

    // Each written screen key holds its field converted as the format says.
    void expectScreenKeys(HostCosObj info, const SeparationScreen& row, const Keys& keys,
                          int screenType, int fmamType) {
        // The key set is compared whole first; the lambdas below then check only keys in the set,
        // so a field written as "--" is proved absent here and skipped there.
        EXPECT_EQ(CosKeys(info), keys) << row.strColorName;
        auto real = [&](const char* key, const std::string& field) {
            if (keys.count(key)) {
                // Reals compare as floats parsed from the row's text, e.g. "10.5" gives 10.5f.
                EXPECT_FLOAT_EQ(HostCosReadReal(CosValue(info, key)),
                                static_cast<float>(std::strtod(field.c_str(), nullptr)))
                    << key;
            }
        };
        auto integer = [&](const char* key, int expected) {
            if (keys.count(key)) {
                EXPECT_EQ(HostCosReadInteger(CosValue(info, key)), expected) << key;
            }
        };
        integer("KV_ScreenType", screenType);
        integer("KV_FMAMType", fmamType);
        // atoi stops at the first non-digit: "175" gives 175, and "abc" gives 0, so a row with
        // that ruling expects KV_Freq 0.
        integer("KV_Freq", std::atoi(row.strFreq.c_str()));
        integer("KV_Level", std::atoi(row.strLevel.c_str()));
        real("KV_Angle", row.strAngle);
        real("KV_Cell", row.strCell);
        real("KV_HighD", row.strHighD);
        real("KV_LowD", row.strLowD);
        if (keys.count("KV_ScreenTypeName")) {
            EXPECT_EQ(CosName(CosValue(info, "KV_ScreenTypeName")), row.strScreenTypeName);
        }
    }

    // Both handles are set in SetUp and stay null until then.
    HostDocView view_ = nullptr;
    HostCosDocument store_ = nullptr;
};

// Every screen key but KV_FMAMType, which the Round rows below do not get.
const Keys kAllScreenKeys = {"KV_ScreenType", "KV_ScreenTypeName", "KV_Angle", "KV_Freq",
                             "KV_Level",      "KV_Cell",           "KV_HighD", "KV_LowD"};

TEST_F(HalftoneDictionariesTest, ChineseProcessNamesBecomeEnglishKeysAndOtherNamesStay) {
    struct Case {
        const char* colorName;
        const char* key;
    };
    // Only the three Chinese process names are translated; an unknown name, a lowercase "cyan" and
    // a raw two-byte name come back unchanged, so the match is exact and case-sensitive.
    for (const Case& c :
         {Case{kChineseCyan, "Cyan"}, Case{kChineseGray, "Gray"}, Case{kChineseBlack, "Black"},
          Case{"Gold Leaf", "Gold Leaf"}, Case{"cyan", "cyan"}, Case{"\xBD\xF0", "\xBD\xF0"}}) {
        EXPECT_EQ(HalftoneColorantKey(c.colorName), c.key);
    }
}

TEST_F(HalftoneDictionariesTest, AColorantDictionaryCarriesFixedPublicKeysAndTheRowInItsInfo) {
    struct Case {
        SeparationScreen row;
        Keys keys;
        int screenType;
        int fmamType;
    };
    const Keys fm2Keys = {"KV_ScreenType", "KV_ScreenTypeName", "KV_FMAMType"};
    // A Round row gets every screen key with type 1 and FMAM type 0; an OstakFM row keeps only
    // type, name and FMAM type, with ruling "More Fine" giving 2; a row whose type is "--" keeps
    // only the filled keys; "Ellipse" keeps its name but reads type 0.
    const Case cases[] = {
        {{"Cyan", "Round", "15.0", "175", "1024", "10.5", "20.0", "13.9"}, kAllScreenKeys, 1, 0},
        {{"Cyan", "OstakFM (Second-Order)", "--", "More Fine", "--", "--", "--", "--"},
         fm2Keys,
         29,
         2},
        {{"Cyan", "\xE5\xAB\xCE\xD6\xCB\xB7\xE1\xB0", "--", "fine", "--", "--", "--", "--"},
         fm2Keys,
         29,
         3}, // the Chinese name finds the ID; an unknown ruling reads Fine
        {{"Gold", "--", "45.0", "abc", "--", "--", "--", "--"}, {"KV_Angle", "KV_Freq"}, 0, 0},
        {{"Gold", "Ellipse", "--", "150", "--", "--", "--", "--"},
         {"KV_ScreenType", "KV_ScreenTypeName", "KV_Freq"},
         0,
         0},
    };
    for (const Case& c : cases) {
        const HostCosObj target = newDict();
        WriteColorantHalftone(store_, c.row, target);
        // The public keys are the same for every row, whatever its screen: the row itself lives
        // only in KV_Info.
        EXPECT_EQ(CosKeys(target),
                  (Keys{"HalftoneType", "Frequency", "Angle", "SpotFunction", "KV_Info"}));
        EXPECT_EQ(HostCosReadInteger(CosValue(target, "HalftoneType")), 1);
        // Frequency and Angle are both 75 here, not the row's 175 or 15.0.
        EXPECT_EQ(HostCosReadInteger(CosValue(target, "Frequency")), 75);
        EXPECT_EQ(HostCosReadInteger(CosValue(target, "Angle")), 75);
        EXPECT_EQ(CosName(CosValue(target, "SpotFunction")), "SimpleDot");
        expectScreenKeys(CosValue(target, "KV_Info"), c.row, c.keys, c.screenType, c.fmamType);
    }
    // A target that is not a dictionary gets nothing: the array stays empty and nothing is raised.
    const HostCosObj notADict = HostCosMakeArray(store_, 0, 3);
    WriteColorantHalftone(store_, cases[0].row, notADict);
    EXPECT_EQ(HostCosGetArrayLength(notADict), 0);
}

TEST_F(HalftoneDictionariesTest, TheDefaultDictionaryDescribesTheEntryAndItsLastRow) {
    ObjectGroupEntry entry;
    entry.strName = "Group7";
    entry.bIsGroup = 1;
    entry.strCalibrationCurve = "calibration**A";
    entry.strToneCurve = "<None>";
    entry.strIntendedPressCurve = "press**Offset";
    entry.strActualPressCurve = "press**Missing";
    // Only the last row, "Default", describes the default screen; the Cyan row must not leak into
    // KV_Info.
    entry.vecSeparations = {{"Cyan", "Round", "15.0", "175", "1024", "--", "--", "--"},
                            {"Default", "Round", "45.0", "133", "2048", "--", "--", "--"}};
    const HostCosObj target = newDict();
    WriteDefaultHalftone(store_, target, entry);
    EXPECT_EQ(CosKeys(target), (Keys{"HalftoneType", "SpotFunction", "Frequency", "Angle",
                                     "TransferFunction", "KV_Info"}));
    // The public Frequency reads 30 while the row's ruling 133 goes to KV_Freq.
    EXPECT_EQ(HostCosReadInteger(CosValue(target, "Frequency")), 30);
    EXPECT_EQ(HostCosReadInteger(CosValue(target, "Angle")), 45);
    EXPECT_EQ(CosName(CosValue(target, "TransferFunction")), "Identity");
    const HostCosObj info = CosValue(target, "KV_Info");
    EXPECT_TRUE(HostCosReadBoolean(CosValue(info, "KV_IsGroup")));
    EXPECT_FALSE(HostCosReadBoolean(CosValue(info, "KV_IsSpotUseDefault")));
    EXPECT_EQ(CosName(CosValue(info, "KV_GoupName")), "Group7");
    EXPECT_EQ(CosName(CosValue(CosValue(info, "KV_LinearCurves"), "KV_CurveName")),
              "calibration**A");
    // The tone curve "<None>" is written as the name "None".
    EXPECT_EQ(CosName(CosValue(CosValue(info, "KV_ToneCurves"), "KV_CurveName")), "None");
    EXPECT_EQ(CosName(CosValue(CosValue(info, "KV_IntentedCurves"), "KV_CurveName")),
              "press**Offset");
    // A curve the server does not know keeps its name.
    EXPECT_EQ(CosName(CosValue(CosValue(info, "KV_DotgainCurves"), "KV_CurveName")),
              "press**Missing");
    // The entry's own keys plus the screen keys the last row fills: its Cell, HighD and LowD are
    // "--", so they are absent.
    Keys keys = {"KV_IsGroup",        "KV_IsSpotUseDefault",
                 "KV_GoupName",       "KV_LinearCurves",
                 "KV_ToneCurves",     "KV_IntentedCurves",
                 "KV_DotgainCurves",  "KV_ScreenType",
                 "KV_ScreenTypeName", "KV_Angle",
                 "KV_Freq",           "KV_Level"};
    expectScreenKeys(info, entry.vecSeparations.back(), keys, 1, 0);

    // Without rows there is no default screen: the entry's own keys are still written.
    entry.vecSeparations.clear();
    const HostCosObj bare = newDict();
    WriteDefaultHalftone(store_, bare, entry);
    EXPECT_EQ(CosKeys(CosValue(bare, "KV_Info")),
              (Keys{"KV_IsGroup", "KV_IsSpotUseDefault", "KV_GoupName", "KV_LinearCurves",
                    "KV_ToneCurves", "KV_IntentedCurves", "KV_DotgainCurves"}));
}

TEST_F(HalftoneDictionariesTest, CurvesAreWrittenFromTheServerTableOfTheirKind) {
    struct Case {
        int kind;
        const char* name;
        Keys keys;
    };
    // Curves come from the table of their kind: a calibration name asked for as a tone curve finds
    // nothing and keeps only its name, and "<None>" writes no arrays.
    const Case cases[] = {
        {CurveCalibration, "calibration**A", {"KV_CurveName", "KV_bDirect", "Cyan", "Black"}},
        {CurveCalibration, "<None>", {"KV_CurveName"}},
        {CurveTone, "tone**Soft", {"KV_CurveName", "Cyan"}},
        {CurveTone, "calibration**A", {"KV_CurveName"}},
        {CurveIntendedPress, "press**Offset", {"KV_CurveName", "Black"}},
        {CurveActualPress, "press**Offset", {"KV_CurveName", "Black"}},
    };
    for (const Case& c : cases) {
        const HostCosObj target = newDict();
        WriteCurveDictionary(store_, target, c.kind, c.name);
        EXPECT_EQ(CosKeys(target), c.keys) << c.kind << " " << c.name;
        CurvePairs pairs;
        // Kinds map to tables 0, 1 and 2; intended and actual press curves both read table 2, so
        // press**Offset gives the same arrays for each.
        GetCurvePoints(c.kind == CurveCalibration ? 0 : (c.kind == CurveTone ? 1 : 2), c.name,
                       pairs);
        // Only no curve is written as None; an unknown one keeps its name.
        EXPECT_EQ(CosName(CosValue(target, "KV_CurveName")),
                  std::string(c.name) == "<None>" ? "None" : c.name);
        for (const auto& [separation, curve] : pairs) {
            const HostCosObj array = CosValue(target, separation.c_str());
            std::string text;
            // Each array is printed with %g and joined by spaces to match the table's text, e.g.
            // items 0 and 0.5 give "0 0.5".
            for (int32_t i = 0; i < HostCosGetArrayLength(array); ++i) {
                char number[32];
                std::snprintf(number, sizeof number, "%g",
                              HostCosReadReal(HostCosGetArrayItem(array, i)));
                text += (i ? " " : "") + std::string(number);
            }
            EXPECT_EQ(text, curve) << separation;
        }
    }
    const HostCosObj calibration = newDict();
    WriteCurveDictionary(store_, calibration, CurveCalibration, "calibration**A");
    EXPECT_TRUE(HostCosReadBoolean(CosValue(calibration, "KV_bDirect"))); // "False" is not "false"
}

} // namespace
