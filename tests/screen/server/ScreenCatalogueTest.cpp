// The catalogue's names, families, rulings and the values each cell offers.
#include "ScreenCatalogue.h"
#include "ScreenServerTables.h"

#include <afxwin.h>
#include <win32/StandInReset.h>

#include <gtest/gtest.h>

namespace {

using Values = std::vector<std::string>;

constexpr const char* kFm2Chinese = "\xE5\xAB\xCE\xD6\xCB\xB7\xE1\xB0"; // 瀚沃朔岚
constexpr const char* kRoundChinese = "\xD4\xB2\xD0\xCE";               // 圆形

// Each test starts from a dot-type table of three entries, in this order: a plain English name,
// the encoded FM2 name and a name only the server knows. TearDown empties the tables again, so no
// test sees another's entries.
class ScreenCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearScreenTables();
        // The order matters, because the dot-type cell of the unknown family lists these names in
        // table order. The ID 29 is what both forms of the FM2 name must look up.
        g_DotTypeTable = {{"Round", 1}, {kFm2Chinese, 29}, {"ServerOnly", 40}};
    }
    void TearDown() override { ClearScreenTables(); }
};

TEST_F(ScreenCatalogueTest, NamesConvertBothWaysAndUnknownTextComesBackAsGiven) {
    EXPECT_STREQ(DotTypeToChinese("OstakFM (Second-Order)"), kFm2Chinese);
    EXPECT_STREQ(DotTypeFromChinese(kFm2Chinese), "OstakFM (Second-Order)");
    // The literal is split before "2" because 2 is a hex digit and would otherwise be read into
    // the preceding \x escape.
    EXPECT_STREQ(DotTypeToChinese("FlexoRound2"), "\xC8\xE1\xD3\xA1\xD4\xB2\xD0\xCE"
                                                  "2");
    // Matching is exact and case-sensitive ("round" is not "Round"). A name that is only in the
    // server's table has no conversion either way.
    for (const char* other : {"round", "", "ServerOnly"}) {
        EXPECT_EQ(DotTypeToChinese(other), other);
        EXPECT_EQ(DotTypeFromChinese(other), other);
    }
}

// A family is given only when the name is in the table as written. The English FM2 name is
// convertible but is not itself a table entry, and "ServerOnly" is an entry with no known family.
TEST_F(ScreenCatalogueTest, FamiliesAreGivenOnlyForDotTypesTheServerOffers) {
    struct Case {
        const char* name;
        int family;
    };
    for (const Case& c :
         {Case{"Round", ScreenFamilyAM}, Case{kFm2Chinese, ScreenFamilyFM2},
          Case{"OstakFM (Second-Order)", ScreenFamilyUnknown}, Case{"Ellipse", ScreenFamilyUnknown},
          Case{"ServerOnly", ScreenFamilyUnknown}}) {
        EXPECT_EQ(ScreenFamilyOfDotType(c.name), c.family) << c.name;
    }
}

// Unlike the family lookup, the ID lookup converts the name first. So the English FM2 name finds
// 29 through its encoded form, and the encoded round name finds 1 through "Round"; a name found in
// neither way gives 0.
TEST_F(ScreenCatalogueTest, DotTypeIdsAreFoundByEitherFormOfTheName) {
    struct Case {
        const char* name;
        int id;
    };
    for (const Case& c :
         {Case{"OstakFM (Second-Order)", 29}, Case{kFm2Chinese, 29}, Case{kRoundChinese, 1},
          Case{"Round", 1}, Case{"Ellipse", 0}, Case{"ServerOnly", 40}}) {
        EXPECT_EQ(DotTypeIdFromName(c.name), c.id) << c.name;
    }
}

// Names match exactly, and anything else, including lowercase "fine" and the empty string, falls
// to code 3, the code of "Fine". Codes 1 to 5 round-trip through their names, and codes outside
// that range give an empty name.
TEST_F(ScreenCatalogueTest, RulingsConvertByExactNameWithFineAsDefault) {
    struct Case {
        const char* name;
        int code;
    };
    for (const Case& c : {Case{"Super Fine", 1}, Case{"\xBD\xCF\xBE\xAB\xCF\xB8\xCD\xF8", 2},
                          Case{"fine", 3}, Case{"", 3}, Case{"Normal", 5}}) {
        EXPECT_EQ(RulingCodeFromName(c.name), c.code) << c.name;
    }
    for (int code = 1; code <= 5; ++code)
        EXPECT_EQ(RulingCodeFromName(RulingNameFromCode(code)), code);
    EXPECT_STREQ(RulingNameFromCode(0), "");
    EXPECT_STREQ(RulingNameFromCode(6), "");
}

// Lists are compared element by element, so both content and order count (the AM angles are not
// sorted). FM2 dot sizes depend on the ruling, and ruling 0 offers none. Flexo angles depend on
// the colorant, some families offer nothing for some cells, and family 8 offers nothing at all.
TEST_F(ScreenCatalogueTest, CellsOfferTheValuesOfTheirFamily) {
    struct Case {
        int family;
        int cell;
        int ruling;
        const char* colorant;
        Values values;
    };
    const Case cases[] = {
        {ScreenFamilyFM2,
         CellHighlightsDotSize,
         4,
         "",
         {"17.0", "25.0", "26.0", "35.0", "50.0", "53.0"}},
        {ScreenFamilyFM2,
         CellShadowsDotSize,
         4,
         "",
         {"19.0", "28.0", "30.0", "40.0", "56.0", "59.0"}},
        {ScreenFamilyFM2,
         CellShadowsDotSize,
         2,
         "",
         {"14.0", "20.0", "21.0", "28.0", "40.0", "42.0"}},
        {ScreenFamilyFM2, CellHighlightsDotSize, 0, "", {}},
        {ScreenFamilyFM2, CellShadowsDotSize, 0, "", {}},
        {ScreenFamilyFM2,
         CellFrequency,
         3,
         "",
         {"Super Fine", "More Fine", "Fine", "Less Fine", "Normal"}},
        {ScreenFamilyFlexo1, CellAngle, 3, "Yellow", {"7.5"}},
        {ScreenFamilyFlexo1, CellAngle, 3, kChineseBlack, {"22.5", "52.5", "82.5"}},
        {ScreenFamilyFlexo2, CellAngle, 3, "Yellow", {"82.5"}},
        {ScreenFamilyFlexo2, CellAngle, 3, "Gold", {"7.5", "37.5", "67.5", "82.5"}},
        {ScreenFamilyFlexo2, CellLevel, 3, "", {"256"}},
        {ScreenFamilyAM, CellAngle, 3, "", {"15.0", "45.0", "90.0", "75.0"}},
        {ScreenFamilyFAM, CellAngle, 3, "", {"7.5", "67.5", "37.5"}},
        {ScreenFamilyFAM, CellShadowsDotSize, 3, "", {"13.9", "63.5"}},
        {ScreenFamilyAM75, CellLevel, 3, "", {"256", "512", "1024", "2048", "4096"}},
        {ScreenFamilyFM1, CellDotSize, 3, "", {"10.0", "80.0"}},
        {ScreenFamilyFM1, CellAngle, 3, "", {}},
        {ScreenFamilyFM1, CellFrequency, 3, "", {}},
        {ScreenFamilyFM1, CellLevel, 3, "", {}},
        {ScreenFamilyFAMF, CellFrequency, 3, "", {"150", "200"}},
        {ScreenFamilyFAMF, CellLevel, 3, "", {}},
        {ScreenFamilyFAMF, CellAngle, 3, "", {}},
        {ScreenFamilyUnknown, CellDotType, 3, "", {"Round", kFm2Chinese, "ServerOnly"}},
        {8, CellFrequency, 3, "", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellChoices(c.family, c.cell, c.ruling, c.colorant), c.values)
            << c.family << " cell " << c.cell << " ruling " << c.ruling;
    }
    // Only the lengths of the two long frequency lists are checked.
    EXPECT_EQ(CellChoices(ScreenFamilyAM, CellFrequency, 3, "").size(), 13u);
    EXPECT_EQ(CellChoices(ScreenFamilyFAM, CellFrequency, 3, "").size(), 29u);
}

// FillCellChoices adds to what the box already holds, without clearing it first. The box has no
// CBS_SORT style, so the order shown is the order added.
TEST_F(ScreenCatalogueTest, FillingAComboBoxAppendsTheValuesUnsorted) {
    win32::resetStandIn();
    HWND window = CreateWindowExA(0, "ComboBox", "", WS_POPUP | CBS_DROPDOWNLIST, 0, 0, 10, 10,
                                  nullptr, nullptr, nullptr, nullptr);
    CComboBox combo;
    combo.Attach(window);
    combo.AddString("kept");
    FillCellChoices(ScreenFamilyAM, CellAngle, &combo, 3, "");
    Values shown;
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString text;
        combo.GetLBText(i, text);
        shown.emplace_back(static_cast<LPCTSTR>(text));
    }
    EXPECT_EQ(shown, (Values{"kept", "15.0", "45.0", "90.0", "75.0"}));
    // Detached first so the CComboBox no longer holds the handle when it goes out of scope; the
    // window is then destroyed by its handle.
    combo.Detach();
    DestroyWindow(window);
    win32::resetStandIn();
}

// Only exact names count: "cyan" differs in case, "Gold" is not in the set, and the encoded gray
// name is rejected although "Gray" is accepted.
TEST_F(ScreenCatalogueTest, ProcessColorNamesAreMatchedExactly) {
    for (const char* name : {"All", "None", "Gray", kChineseCyan, kChineseBlack})
        EXPECT_TRUE(IsProcessColorName(name)) << name;
    for (const char* name : {"cyan", "Gold", kChineseGray, ""})
        EXPECT_FALSE(IsProcessColorName(name)) << name;
}

} // namespace
