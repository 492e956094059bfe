// Parameter-set files through real files: round trip, missing sections, missing and damaged
// files, and failed writes.
#include "Win32TempRoot.h"

#include "ParamSetFields.h"
#include "ParamSetFile.h"

#include <win32/MessageBoxLog.h>
#include <win32/OperatorQueue.h>
#include <win32/StandInReset.h>

#include <gtest/gtest.h>

namespace {

class ParamSetFile : public ::testing::Test {
protected:
    void SetUp() override { win32::resetStandIn(); }
    Win32TempRoot root_;
};

// Every field away from its default.
TrapParamSet ChangedSet() {
    TrapParamSet set;
    set.rules = {40, 1.25f, 80, 1.75f, 55, 90, 3, 2, 0, 0, 1, 1, 1};
    set.geometry = {0.125f, 0.75f, 2, 1, 1};
    set.smallObjects = {8.5f, 60.0f, 0.25f, 90.0f, 10.0f, 1.5f};
    return set;
}

// Every field of the set as a number, in file order.
std::vector<double> ValuesOf(TrapParamSet set) {
    std::vector<double> values;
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
    root_.writeFile("C:\\Sets\\keep.txt", "");
    ASSERT_EQ(WriteParamSetFile(written, "C:\\Sets\\Fine.etp"), 1);
    EXPECT_STREQ(written.strName, "Fine.etp");

    TrapParamSet read;
    ASSERT_EQ(ReadParamSetFile(read, "C:\\Sets\\Fine.etp"), 1);
    EXPECT_STREQ(read.strName, "Fine.etp");
    ExpectSameValues(read, written);

    const std::string text = root_.readFile("C:\\Sets\\Fine.etp");
    for (const char* line :
         {"[TrapRules]", "nStepLimit=40", "fComDensityLimit=1.250000", "nITPlacementType=3",
          "bTrapImageToObject=0", "[Geometry]", "fNormalTrapWidth=0.125000", "nTrapEndStyle=1",
          "[SmallObjProct]", "fBOLinesUptoWidth=1.500000"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_LT(text.find("nStepLimit"), text.find("bImageInternTrapping"));
    EXPECT_LT(text.find("[TrapRules]"), text.find("[Geometry]"));
    EXPECT_LT(text.find("[Geometry]"), text.find("[SmallObjProct]"));
}

TEST_F(ParamSetFile, MissingSectionsAndDamagedFilesReadAsDefaults) {
    root_.writeFile("C:\\Sets\\Fine.etp", "[TrapRules]\r\nnStepLimit=30\r\nbTrap1BitImage=yes\r\n"
                                          "[SmallObjProct]\r\nfSTSizeLimit=9.5\r\n");
    TrapParamSet set = ChangedSet();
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
    root_.writeFile("C:\\Sets\\Damaged.etp", std::string(damaged, sizeof damaged - 1));
    set = ChangedSet();
    ASSERT_EQ(ReadParamSetFile(set, "C:\\Sets\\Damaged.etp"), 1);
    EXPECT_STREQ(set.strName, "Damaged.etp");
    ExpectSameValues(set, defaults);
}

TEST_F(ParamSetFile, AMissingFileAnswersFailureAndKeepsTheSet) {
    TrapParamSet set = ChangedSet();
    set.strName = "Custom";
    EXPECT_EQ(ReadParamSetFile(set, "C:\\Sets\\Absent.etp"), 0);
    EXPECT_STREQ(set.strName, "Custom");
    ExpectSameValues(set, ChangedSet());
}

TEST_F(ParamSetFile, AFailedWriteKeepsTheNameAndASaveTellsTheOperator) {
    TrapParamSet set;
    set.strName = "Custom";
    EXPECT_EQ(WriteParamSetFile(set, "C:\\NoSuchFolder\\Fine.etp"), 0);
    EXPECT_STREQ(set.strName, "Custom");
    EXPECT_FALSE(root_.exists("C:\\NoSuchFolder\\Fine.etp"));

    win32::operatorQueue().push(win32::answerMessageBox(IDOK, std::nullopt, "Halvorn Trap Error"));
    EXPECT_EQ(SaveParamSetFileWithReport(nullptr, set, "C:\\NoSuchFolder\\Fine.etp"), 0);
    ASSERT_EQ(win32::messageBoxLog().size(), 1u);
    EXPECT_NE(win32::messageBoxLog()[0].text.find("C:\\NoSuchFolder\\Fine.etp"), std::string::npos);
    EXPECT_STREQ(set.strName, "Custom");
}

TEST_F(ParamSetFile, TheNameIsThePartAfterTheLastBackslash) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Sets\\Fine.etp", "Fine.etp"}, {"Fine.etp", "Fine.etp"}, {"C:\\Sets\\", ""}};
    for (const auto& [path, name] : cases)
        EXPECT_STREQ(ParamSetNameFromPath(path), name) << path;
}

} // namespace
