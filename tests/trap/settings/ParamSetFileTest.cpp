// Parameter-set files through real files: round trip, missing sections, missing and damaged
// files, and failed writes.
#include "Win32TempRoot.h"

#include "ParamSetFields.h"
#include "ParamSetFile.h"

#include <win32/MessageBoxLog.h>
#include <win32/OperatorQueue.h>
#include <win32/StandInReset.h>

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <type_traits>

namespace {

// Each test first resets the win32 layer, and each fixture object brings its own temporary root,
// so the files of one test are not seen by the next.
class ParamSetFile : public ::testing::Test {
protected:
    void SetUp() override { win32::resetStandIn(); }
    Win32TempRoot root_;
};

// Every field away from its default.
TrapParamSet ChangedSet() {
    TrapParamSet set;
    // Filled by aggregate order, so the values land on the struct's fields in declaration order;
    // reordering those fields would move these values onto other fields.
    set.rules = {40, 1.25f, 80, 1.75f, 55, 90, 3, 2, 0, 0, 1, 1, 1};
    set.geometry = {0.125f, 0.75f, 2, 1, 1};
    set.smallObjects = {8.5f, 60.0f, 0.25f, 90.0f, 10.0f, 1.5f};
    return set;
}

// Every field of the set as a number, in file order.
std::vector<double> ValuesOf(TrapParamSet set) {
    std::vector<double> values;
    // The visitor hands over the section, the key, a reference to the field and its range, in file
    // order. Only the value is kept, widened to double so integer and float fields share one
    // vector.
    VisitParamSetFields(set, [&](const char*, const char*, auto& field, auto) {
        values.push_back(static_cast<double>(field));
    });
    return values;
}

void ExpectSameValues(const TrapParamSet& a, const TrapParamSet& b) {
    EXPECT_EQ(ValuesOf(a), ValuesOf(b));
}

TEST_F(ParamSetFile, WrittenSetReadsBackWithTheFileName) {
    TrapParamSet written = ChangedSet();
    // keep.txt makes C:\Sets exist; the writer does not create missing folders, as the failed
    // write further down shows.
    root_.writeFile("C:\\Sets\\keep.txt", "");
    // A successful write also names the set after the part of the path past the last backslash.
    ASSERT_EQ(WriteParamSetFile(written, "C:\\Sets\\Fine.etp"), 1);
    EXPECT_STREQ(written.strName, "Fine.etp");

    TrapParamSet read;
    ASSERT_EQ(ReadParamSetFile(read, "C:\\Sets\\Fine.etp"), 1);
    EXPECT_STREQ(read.strName, "Fine.etp");
    ExpectSameValues(read, written);

    const std::string text = root_.readFile("C:\\Sets\\Fine.etp");
    // Floats are written with six decimals and flags as 0 or 1.
    for (const char* line :
         {"[TrapRules]", "nStepLimit=40", "fComDensityLimit=1.250000", "nITPlacementType=3",
          "bTrapImageToObject=0", "[Geometry]", "fNormalTrapWidth=0.125000", "nTrapEndStyle=1",
          "[SmallObjProct]", "fBOLinesUptoWidth=1.500000"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_LT(text.find("nStepLimit"), text.find("bImageInternTrapping"));
    EXPECT_LT(text.find("[TrapRules]"), text.find("[Geometry]"));
    EXPECT_LT(text.find("[Geometry]"), text.find("[SmallObjProct]"));
}

TEST_F(ParamSetFile, ANegativeZeroIsWrittenAsZero) {
    TrapParamSet written = ChangedSet();
    // %f prints -0.0 as -0.000000. The writer gives 0.000000 instead, and no "-0" appears anywhere
    // in the file.
    written.geometry.fNormalTrapWidth = -0.0f;
    written.smallObjects.fTLWidthScaling = -0.0f;
    root_.writeFile("C:\\Sets\\keep.txt", "");
    ASSERT_EQ(WriteParamSetFile(written, "C:\\Sets\\Zero.etp"), 1);
    const std::string text = root_.readFile("C:\\Sets\\Zero.etp");
    EXPECT_NE(text.find("fNormalTrapWidth=0.000000"), std::string::npos) << text;
    EXPECT_NE(text.find("fTLWidthScaling=0.000000"), std::string::npos) << text;
    EXPECT_EQ(text.find("-0"), std::string::npos) << text;
}

TEST_F(ParamSetFile, MissingSectionsAndDamagedFilesReadAsDefaults) {
    // The Geometry section is missing entirely, and a flag is given as "yes".
    root_.writeFile("C:\\Sets\\Fine.etp", "[TrapRules]\r\nnStepLimit=30\r\nbTrap1BitImage=yes\r\n"
                                          "[SmallObjProct]\r\nfSTSizeLimit=9.5\r\n");
    TrapParamSet set = ChangedSet();
    // Starting from ChangedSet shows that keys absent from the file are reset to defaults, not
    // kept.
    ASSERT_EQ(ReadParamSetFile(set, "C:\\Sets\\Fine.etp"), 1);
    const TrapParamSet defaults;
    EXPECT_EQ(set.rules.nStepLimit, 30);
    EXPECT_EQ(set.rules.bTrap1BitImage, 1);
    EXPECT_EQ(set.rules.nBlackColorLimit, defaults.rules.nBlackColorLimit);
    EXPECT_EQ(set.smallObjects.fSTSizeLimit, 9.5f);
    EXPECT_EQ(set.geometry.fBlackTrapWidth, 0.5f);
    EXPECT_EQ(set.geometry.nTrapWidthUnit, 0);
    EXPECT_EQ(set.geometry.nTrapJointStyle, 0);
    EXPECT_EQ(set.geometry.nTrapEndStyle, 0);
    EXPECT_EQ(set.geometry.fNormalTrapWidth, 0.25f);

    const char damaged[] = "\x00\xff\x13garbage=\n[\n";
    // sizeof less the terminator writes every byte of the array, including any zero bytes, at
    // which a C-string constructor would stop.
    root_.writeFile("C:\\Sets\\Damaged.etp", std::string(damaged, sizeof damaged - 1));
    set = ChangedSet();
    // Unreadable content still answers 1. Every field takes its default, and the name still comes
    // from the path.
    ASSERT_EQ(ReadParamSetFile(set, "C:\\Sets\\Damaged.etp"), 1);
    EXPECT_STREQ(set.strName, "Damaged.etp");
    ExpectSameValues(set, defaults);
}

TEST_F(ParamSetFile, AMissingFileAnswersFailureAndKeepsTheSet) {
    TrapParamSet set = ChangedSet();
    set.strName = "Custom";
    // A missing file answers 0 and changes nothing, the name included, whereas a damaged file
    // resets the fields.
    EXPECT_EQ(ReadParamSetFile(set, "C:\\Sets\\Absent.etp"), 0);
    EXPECT_STREQ(set.strName, "Custom");
    ExpectSameValues(set, ChangedSet());
}

TEST_F(ParamSetFile, AFailedWriteKeepsTheNameAndASaveTellsTheOperator) {
    TrapParamSet set;
    set.strName = "Custom";
    // Writing into a folder that does not exist answers 0, without renaming the set or leaving a
    // file behind.
    EXPECT_EQ(WriteParamSetFile(set, "C:\\NoSuchFolder\\Fine.etp"), 0);
    EXPECT_STREQ(set.strName, "Custom");
    EXPECT_FALSE(root_.exists("C:\\NoSuchFolder\\Fine.etp"));

    win32::operatorQueue().push(win32::answerMessageBox(IDOK, std::nullopt, "Halvorn Trap Error"));
    // With a null window the failure is reported in one message box that names the path, and the
    // queued OK answers it.
    EXPECT_EQ(SaveParamSetFileWithReport(nullptr, set, "C:\\NoSuchFolder\\Fine.etp"), 0);
    ASSERT_EQ(win32::messageBoxLog().size(), 1u);
    EXPECT_NE(win32::messageBoxLog()[0].text.find("C:\\NoSuchFolder\\Fine.etp"), std::string::npos);
    EXPECT_STREQ(set.strName, "Custom");
}

// Each field at the lowest and highest value the trap settings pages take (the flags at 0 and
// 1; the black-overprint sizes, which no page edits, at their stored bounds) and one inside.
TEST_F(ParamSetFile, EveryFieldAtItsBoundsAndInsideReadsBackAsWritten) {
    struct Row {
        const char* key;
        double lowest, inside, highest;
    };
    // The rows must list the fields in the visitor's order. Their count is checked against the
    // visitor below, and each key is checked as it is visited.
    const Row rows[] = {
        {"nStepLimit", 1, 50, 100},        {"fComDensityLimit", 0.001, 2.5, 10},
        {"nBlackColorLimit", 0, 50, 100},  {"fBlackDensityLimit", 0.001, 0.75, 10},
        {"nSlidingTrapLimit", 0, 33, 100}, {"nColorScaling", 1, 99, 100},
        {"nITPlacementType", 0, 2, 3},     {"nImageQuality", 0, 1, 2},
        {"bTrapImageToObject", 0, 1, 1},   {"bTrapImageToImage", 0, 1, 1},
        {"bTrap1BitImage", 0, 1, 1},       {"bFineBitmapTrapping", 0, 1, 1},
        {"bImageInternTrapping", 0, 1, 1}, {"fNormalTrapWidth", 0, 12.5, 25},
        {"fBlackTrapWidth", 0, 0.001, 50}, {"nTrapWidthUnit", 0, 1, 2},
        {"nTrapJointStyle", 0, 1, 2},      {"nTrapEndStyle", 0, 1, 1},
        {"fSTSizeLimit", 0, 6.25, 100},    {"fSTWidthScaling", 0, 99.9, 100},
        {"fTLSizeLimit", 0, 0.5, 100},     {"fTLWidthScaling", 0, 0.001, 100},
        {"fBOTextUpto", 0, 12.125, 100},   {"fBOLinesUptoWidth", 0, 2.75, 100},
    };
    size_t fields = 0;
    TrapParamSet counted;
    VisitParamSetFields(counted, [&](const char*, const char*, auto&, auto) { ++fields; });
    ASSERT_EQ(std::size(rows), fields);
    root_.writeFile("C:\\Sets\\keep.txt", "");
    // One file with every field at its lowest, one inside, one at the highest.
    for (double Row::*column : {&Row::lowest, &Row::inside, &Row::highest}) {
        TrapParamSet written;
        size_t next = 0;
        VisitParamSetFields(written, [&](const char*, const char* key, auto& field, auto) {
            const Row& row = rows[next++];
            ASSERT_STREQ(key, row.key);
            // The double is cast to the field's own type, e.g. 0.001 to the nearest float; the
            // read must give back exactly that cast value.
            field = static_cast<std::remove_reference_t<decltype(field)>>(row.*column);
        });
        ASSERT_EQ(WriteParamSetFile(written, "C:\\Sets\\Edge.etp"), 1);
        // Reading into ChangedSet rather than into defaults makes every compared value come from
        // the file.
        TrapParamSet read = ChangedSet();
        ASSERT_EQ(ReadParamSetFile(read, "C:\\Sets\\Edge.etp"), 1);
        ExpectSameValues(read, written);
    }
}

// The C library also reads hexadecimal numbers; a file's value in that form is no number the
// pages take, so it gives the field's default as any other malformed text does.
TEST_F(ParamSetFile, HexadecimalNumbersTakeTheDefaultAsAnyMalformedValue) {
    // 3 lies inside the range of every field written here, and is no field's default.
    const std::pair<const char*, const char*> texts[] = {
        {"0x1.8p1", "0x3"}, {"0X3P0", "0X3"}, {" 0x3 ", " 0x3 "}, {"3x", "3x"}};
    root_.writeFile("C:\\Sets\\keep.txt", "");
    const TrapParamSet defaults;
    for (const auto& [realText, integerText] : texts) {
        SCOPED_TRACE(realText);
        // Each text is written in one pass and plain 3 in the next, as a control showing that the
        // same keys do read a decimal 3.
        for (const char* text : {realText, "3"}) {
            const bool decimal = std::string(text) == "3";
            TrapParamSet expected;
            VisitParamSetFields(expected, [&](const char* section, const char* key, auto& field,
                                              auto range) {
                using Field = std::remove_reference_t<decltype(field)>;
                // int16_t fields and fields whose range excludes 3 are never written, so in both
                // passes they read as their defaults, which is what expected still holds for them.
                if (std::is_same_v<Field, int16_t> || !(range.minimum <= 3 && 3 <= range.maximum))
                    return;
                // Float fields get the real form (0x1.8p1 is 1.5 × 2 = 3) and the others get the
                // integer form. " 0x3 " adds spaces and "3x" adds trailing text.
                const char* written = decimal                        ? "3"
                                      : std::is_same_v<Field, float> ? realText
                                                                     : integerText;
                // Writing keys straight into the file puts in text the set writer never produces.
                ASSERT_TRUE(WritePrivateProfileStringA(section, key, written, "C:\\Sets\\Hex.etp"));
                if (decimal)
                    field = 3;
            });
            TrapParamSet read = ChangedSet();
            ASSERT_EQ(ReadParamSetFile(read, "C:\\Sets\\Hex.etp"), 1);
            ExpectSameValues(read, expected);
        }
    }
}

TEST_F(ParamSetFile, TheNameIsThePartAfterTheLastBackslash) {
    // A path with no backslash is its own name, and one ending in a backslash has an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Sets\\Fine.etp", "Fine.etp"}, {"Fine.etp", "Fine.etp"}, {"C:\\Sets\\", ""}};
    for (const auto& [path, name] : cases)
        EXPECT_STREQ(ParamSetNameFromPath(path), name) << path;
}

} // namespace
