// Name tables of the enumerations: the names written to files and read back.
#include "TrapNameTables.h"

#include <gtest/gtest.h>

namespace {

TEST(NameTables, ValuesOutsideTheTableGiveTheFirstNameAndNamesMatchExactly) {
    struct Case {
        const char* (*name)(uint32_t);
        uint32_t value;
        const char* expected;
    };
    // Some of these values lie past the end of their table and must give its first name; the rest
    // give their own entry.
    const Case names[] = {
        {InkTypeName, 3, "OpaqueIgnore"}, {InkTypeName, 4, "Normal"},
        {ImageQualityName, 2, "Best"},    {TrapEndStyleName, 1, "Overlap"},
        {TrapJointStyleName, 9, "Bevel"}, {TrapJointStyleName, 2, "Miter"},
        {TrapWidthUnitName, 2, "inch"},   {PlacementName, 3, "Spread"},
        {PageBoxName, 0, "TrimBox"},      {PageBoxName, 4, "BleedBox"},
        {PageBoxName, 7, "MediaBox"},
    };
    for (const Case& c : names)
        EXPECT_STREQ(c.name(c.value), c.expected) << c.value;

    struct Back {
        uint8_t (*value)(const char*);
        const char* name;
        uint8_t expected;
    };
    // Names match exactly and case-sensitively: "opaque" and "MM" miss. They, a null pointer and
    // the empty string each give 0.
    const Back values[] = {
        {InkTypeFromName, "OpaqueIgnore", 3}, {InkTypeFromName, "opaque", 0},
        {InkTypeFromName, nullptr, 0},        {ImageQualityFromName, "Higher", 1},
        {TrapEndStyleFromName, "Overlap", 1}, {TrapJointStyleFromName, "Round", 1},
        {TrapWidthUnitFromName, "mm", 1},     {TrapWidthUnitFromName, "MM", 0},
        {PlacementFromName, "Choke", 2},      {PlacementFromName, "", 0},
    };
    for (const Back& b : values)
        EXPECT_EQ(b.value(b.name), b.expected) << (b.name ? b.name : "(null)");
}

} // namespace
