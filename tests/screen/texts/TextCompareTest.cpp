// Decimal texts compared as the range checks compare them, and lists of names.
#include "ScreenTextCompare.h"

#include <gtest/gtest.h>

namespace {

// The result is true only when a is strictly greater. Integer parts compare by value, even past 64
// bits. Equal integer parts fall to the fractions, so "12.5" and "12.50", or "180" and "180.0",
// are neither one greater.
TEST(TextCompareTest, DecimalTextsCompareByIntegerPartThenByFractionAsWritten) {
    struct Case {
        const char* a;
        const char* b;
        bool greater;
    };
    const Case cases[] = {
        {"12.5", "12", true},
        {"12", "12.5", false},
        {"12.50", "12.5", false},
        {"12.5", "12.50", false},
        {"0.25", "0.3", false},
        {"0.3", "0.25", true},
        {"180", "180.0", false},
        {"180.1", "180", true},
        {"181", "180.9", true},
        {"9", "10", false},
        {"99999999999999999999.1", "99999999999999999999", true},
        {"1.00000000000000000000001", "1.0", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareDecimalStrings(c.a, c.b), c.greater) << c.a << " > " << c.b;
}

// Both order and case count, and lists of different lengths are never equal.
TEST(TextCompareTest, ListsAreEqualWithTheSameStringsInTheSameOrder) {
    using List = std::vector<std::string>;
    EXPECT_TRUE(StringListsEqual(List{"Cyan", "Gold"}, List{"Cyan", "Gold"}));
    EXPECT_FALSE(StringListsEqual(List{"Cyan", "Gold"}, List{"Gold", "Cyan"}));
    EXPECT_FALSE(StringListsEqual(List{"Cyan"}, List{"cyan"}));
    EXPECT_FALSE(StringListsEqual(List{"Cyan"}, List{"Cyan", "Gold"}));
}

} // namespace
