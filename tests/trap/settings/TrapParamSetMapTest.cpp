// The zone parameter-set map: the shared set of the global zones and per-zone sets.
#include "TrapParamSetMap.h"

#include <gtest/gtest.h>

namespace {

TEST(TrapParamSetMap, GlobalZonesOfEveryPageShareOneSet) {
    TrapParamSetMap map;
    // The map takes ownership; the raw pointer is kept only to compare identities.
    auto owned = std::make_unique<TrapParamSet>();
    TrapParamSet* shared = owned.get();
    // Zone 0 is the global zone: the set stored for page 3 is answered for any page, and erasing
    // zone 0 on another page removes it.
    map.Set(3, 0, std::move(owned));
    EXPECT_EQ(map.Get(7, 0), shared);
    EXPECT_EQ(map.Get(0, 0), shared);
    map.Erase(9, 0);
    EXPECT_EQ(map.Get(3, 0), nullptr);
}

TEST(TrapParamSetMap, ErasingTheLastSetOfAPageDropsIt) {
    TrapParamSetMap map;
    map.Set(2, 5, std::make_unique<TrapParamSet>());
    map.Set(2, 6, std::make_unique<TrapParamSet>());
    map.Erase(2, 5);
    EXPECT_EQ(map.Get(2, 5), nullptr);
    EXPECT_NE(map.Get(2, 6), nullptr);
    // Erasing a set that is already gone, or on a page never used, is harmless.
    map.Erase(2, 6);
    map.Erase(2, 6);
    map.Erase(4, 1);
    EXPECT_EQ(map.Get(2, 6), nullptr);
    // A rectangular zone's set is its own, not the global one.
    map.Set(1, 0, std::make_unique<TrapParamSet>());
    // The global set on page 1 does not answer for zone 1 of that page.
    EXPECT_EQ(map.Get(1, 1), nullptr);
}

TEST(TrapParamSet, DefaultsAndCopy) {
    TrapParamSet set;
    EXPECT_STREQ(set.strName, "Initial");
    EXPECT_EQ(set.rules.nStepLimit, 25);
    EXPECT_EQ(set.rules.nITPlacementType, 1);
    EXPECT_EQ(set.geometry.fBlackTrapWidth, 0.5f);
    EXPECT_EQ(set.smallObjects.fSTWidthScaling, 75.0f);
    TrapParamSet other;
    other.strName = "Fine.etp";
    other.geometry.nTrapJointStyle = 2;
    // Copying takes the name along with the values.
    CopyTrapParamSet(set, other);
    EXPECT_STREQ(set.strName, "Fine.etp");
    EXPECT_EQ(set.geometry.nTrapJointStyle, 2);
}

} // namespace
