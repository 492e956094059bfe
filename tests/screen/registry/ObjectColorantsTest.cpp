// The spot colorants each kind of element paints with, the separations of the colour modes,
// and the rows an entry drops when its objects leave it.
#include "ColorantPageTest.h"

#include "ObjectColorants.h"

namespace {

using ObjectColorantsTest = ColorantPageTest;

TEST_F(ObjectColorantsTest, EachElementGivesTheSpotColorantsItPaintsWith) {
    struct Case {
        ObjectPath path;
        ColorantList colorants;
    };
    // Each element's spot colorants come in the order it paints them: stroke first, then fill.
    const Case cases[] = {
        {{0, 0}, {"Gold"}},
        {{0, 1}, {"Silver"}},            // stroked only: the fill colour does not count
        {{0, 2}, {"Silver", "Varnish"}}, // stroke first; DeviceN: Cyan is a process colorant
        {{0, 3}, {"Copper"}},            // Indexed over a Separation
        {{0, 4}, {"Silver", "Gold"}},    // invisible run none, mode 7 stroke, mode 0 fill
        {{0, 5}, {"Rose"}},
        {{0, 6}, {}}, // "All" is never collected
        {{0, 7}, {}}, // a container paints nothing itself
        {{0, 7, 0, 0}, {"Gold"}},
        {{0, 8}, {}},
        {{0, 9}, {"Teal"}},
        {{0, 44}, {}},
    };
    for (const Case& c : cases) {
        ColorantList list;
        // The list starts empty in each case, so it holds only what this one element adds.
        CollectElementColorants(view_, c.path, list);
        EXPECT_EQ(list, c.colorants) << ::testing::PrintToString(c.path);
    }
    // The list already holds Gold, so of {0,4}'s Silver and Gold only Silver is appended.
    ColorantList list{"Gold"};
    CollectElementColorants(view_, {0, 4}, list);
    EXPECT_EQ(list, (ColorantList{"Gold", "Silver"})); // each colorant once
}

TEST_F(ObjectColorantsTest, ColorantsNamedLikeHalftoneKeysAreNotCollectedAsSpots) {
    // The colour space is built in the open document's object store, as the page's own colour
    // spaces are.
    const HostCosDocument store = HostPDModelGetCosDocument(HostAcroViewDocViewGetDocument(view_));
    // Appends a name object at the current end of the array.
    auto nameItem = [&](HostCosObj array, const char* text) {
        HostCosInsertArrayItem(array, HostCosGetArrayLength(array),
                               HostCosMakeName(store, 0, text));
    };
    const HostCosObj names = HostCosMakeArray(store, 0, 3);
    for (const char* text : {"Default", "HalftoneType", "Gold"})
        nameItem(names, text);
    const HostCosObj deviceN = HostCosMakeArray(store, 0, 3);
    nameItem(deviceN, "DeviceN");
    // The colorant names go at index 1, right after the family name "DeviceN", as a DeviceN array
    // orders them.
    HostCosInsertArrayItem(deviceN, 1, names);
    ColorantList list;
    CollectColorSpaceColorants(deviceN, list);
    // Default and HalftoneType are dropped and only Gold is collected.
    EXPECT_EQ(list, ColorantList{"Gold"});
}

TEST_F(ObjectColorantsTest, ModeSeparationsCountAsUsedByEveryElement) {
    struct Case {
        int32_t mode;
        const char* name;
        ObjectPath path;
        bool used;
    };
    // A colorant counts as used when it is one of the current mode's separations or a spot the
    // element paints. The comparison is case-sensitive, and mode 5 matches no mode.
    const Case cases[] = {
        {ColorModeCMYK, "Cyan", {0, 0}, true},
        {ColorModeCMYK, "Gray", {0, 0}, false},
        {ColorModeCMYK, "Gold", {0, 0}, true},
        {ColorModeCMYK, "Gold", {0, 1}, false},
        {ColorModeGray, "Gray", {0, 1}, true},
        {ColorModeGray, "Black", {0, 1}, false},
        {ColorModeHiFi, "Orange", {0, 1}, true},
        {ColorModeHiFi, "Cyan", {0, 1}, false},
        {5, "Cyan", {0, 0}, false},
        {ColorModeCMYK, "cyan", {0, 0}, false},
    };
    // In HiFi mode the separations are these names, not the process colours.
    data_->vecHiFiColors = {"Orange", "Green"};
    for (const Case& c : cases) {
        data_->nColorMode = c.mode;
        EXPECT_EQ(ObjectUsesColorant(view_, c.name, c.path), c.used) << c.mode << " " << c.name;
    }
}

TEST_F(ObjectColorantsTest, SeparationNamesAreTheModesThenTheElementsSpots) {
    struct Case {
        int32_t mode;
        ColorantList names;
    };
    data_->vecHiFiColors = {"Orange", "Green"};
    for (const Case& c :
         {Case{ColorModeGray, {"Gray", "Silver", "Gold"}},
          Case{ColorModeCMYK, {"Cyan", "Magenta", "Yellow", "Black", "Silver", "Gold"}},
          Case{ColorModeHiFi, {"Orange", "Green", "Silver", "Gold"}}}) {
        data_->nColorMode = c.mode;
        // The list starts with a stale name, so the expected lists show it is replaced rather than
        // added to.
        ColorantList names{"stale"};
        // For {0,4} the mode's separations come first, then its spots Silver and Gold in painting
        // order.
        CollectSeparationNames(view_, {0, 4}, names);
        EXPECT_EQ(names, c.names) << c.mode;
    }
}

TEST_F(ObjectColorantsTest, RemovingAnObjectDropsTheSpotRowsNoOtherObjectUses) {
    ObjectGroupEntry entry;
    entry.strName = "Group1";
    entry.vecObjectPaths = {{0, 0}, {0, 4}};
    // Only Silver and Gold are spots of the two objects; Cyan and Default are rows that no removal
    // in this test takes away.
    for (const char* colorant : {"Cyan", "Gold", "Silver", "Default"})
        entry.vecSeparations.push_back(
            {colorant, "Round", "75.0", "175", "1024", "--", "--", "--"});
    CObjectGroupList& list = *data_->pObjectList;
    list.AddEntry(entry);
    auto rows = [&] {
        ColorantList names;
        for (const SeparationScreen& row : list.FindEntry("Group1")->vecSeparations)
            names.push_back(row.strColorName);
        return names;
    };
    // Only the colorants of the removed object are candidates for dropping, and a row goes only
    // when no remaining object uses it.
    list.RemoveObject("Group1", {0, 4}); // Silver goes; Gold stays for [0,0]
    EXPECT_EQ(rows(), (ColorantList{"Cyan", "Gold", "Default"}));
    list.RemoveObject("Group1", {0, 9}); // not held: nothing changes
    list.RemoveObject("Nobody", {0, 0});
    EXPECT_EQ(rows(), (ColorantList{"Cyan", "Gold", "Default"}));
    // Once the last object is removed, Gold goes too, but the entry stays in the list with no
    // paths.
    list.RemoveObject("Group1", {0, 0});
    EXPECT_EQ(rows(), (ColorantList{"Cyan", "Default"}));
    EXPECT_TRUE(list.FindEntry("Group1")->vecObjectPaths.empty());
}

TEST_F(ObjectColorantsTest, AnObjectIsSelectedWhenAPickHasAnEqualPath) {
    // With an empty selection nothing is selected.
    EXPECT_FALSE(IsObjectSelected(view_, {0, 1}));
    data_->pSelection->push_back(new SelectedObject{0, {0, 7, 0}, {}});
    data_->pSelection->push_back(new SelectedObject{1, {0, 1}, {}});
    EXPECT_TRUE(IsObjectSelected(view_, {0, 1}));
    EXPECT_TRUE(IsObjectSelected(view_, {0, 7, 0}));
    // A pick's path must equal the whole path: {0,7} is a prefix of the pick {0,7,0} and does not
    // count.
    EXPECT_FALSE(IsObjectSelected(view_, {0, 7}));
}

} // namespace
