// A document's objects and groups: unique names, lookups by name and path, and changes.
#include "ScreenHostFixture.h"

#include "CObjectGroupList.h"

namespace {

// Each entry gets a Cyan row and a Default row, so changes that keep or drop separation rows can
// be seen.
ObjectGroupEntry Entry(const std::string& name, std::vector<ObjectPath> paths = {}) {
    ObjectGroupEntry entry;
    entry.strName = name;
    entry.vecObjectPaths = std::move(paths);
    entry.vecSeparations = {{"Cyan", "Round", "15.0", "175", "1024", "--", "--", "--"},
                            {"Default", "Round", "45.0", "175", "1024", "--", "--", "--"}};
    return entry;
}

std::vector<std::string> Names(const CObjectGroupList& list) {
    std::vector<std::string> names;
    for (const ObjectGroupEntry& entry : list.GetEntries())
        names.push_back(entry.strName);
    return names;
}

class ObjectGroupListTest : public ScreenHostTest {
protected:
    void SetUp() override {
        ScreenHostTest::SetUp();
        // A three-page document, which is what GetPageCount reports below.
        view_ = host::docViews().open(textPdf(3)).handle();
    }
    HostDocView view_ = nullptr;
};

TEST_F(ObjectGroupListTest, ANewListKnowsItsDocumentAndCountsSerialsPerDocument) {
    CObjectGroupList first(view_);
    CObjectGroupList second(view_);
    EXPECT_EQ(first.GetDocView(), view_);
    EXPECT_EQ(first.GetPageCount(), 3);
    EXPECT_TRUE(first.GetEntries().empty());
    // Each call returns the next serial from 0, and the second list starts at 0 after the first
    // has counted to 2.
    for (int32_t expected : {0, 1, 2})
        EXPECT_EQ(first.NextSerial(), expected);
    EXPECT_EQ(second.NextSerial(), 0);
}

TEST_F(ObjectGroupListTest, NewNamesTakeTheSmallestFreeNumber) {
    struct Case {
        std::vector<std::string> present;
        int32_t start;
        const char* group;
        const char* object;
    };
    // Each name uses the smallest number not below start that is free. With start 3 and Group3
    // present, the group name is Group4, while Object3 is free. "group1" does not take Group1,
    // since names are matched exactly.
    const Case cases[] = {
        {{}, 1, "Group1", "Object1"},
        {{"Group1", "Group3", "Object1", "Object2"}, 1, "Group2", "Object3"},
        {{"Group1", "Group3"}, 3, "Group4", "Object3"},
        {{"group1"}, 1, "Group1", "Object1"},
    };
    for (const Case& c : cases) {
        CObjectGroupList list(view_);
        for (const std::string& name : c.present)
            list.AddEntry(Entry(name));
        std::string group, object;
        list.MakeGroupName(group, c.start);
        list.MakeObjectName(object, c.start);
        EXPECT_EQ(group, c.group);
        EXPECT_EQ(object, c.object);
    }
}

TEST_F(ObjectGroupListTest, EntriesAreFoundByExactNameAndByAnyOfTheirPaths) {
    CObjectGroupList list(view_);
    list.AddEntry(Entry("Group1", {{0, 3}, {1, 2, 0}}));
    list.AddEntry(Entry("Object1", {{1, 2, 0}, {2, 0}}));
    ASSERT_NE(list.FindEntry("Group1"), nullptr);
    EXPECT_EQ(list.FindEntry("group1"), nullptr);
    // Both entries hold {1,2,0}; the one added first answers.
    EXPECT_EQ(list.FindEntryByPath({1, 2, 0})->strName, "Group1"); // the first in list order
    EXPECT_EQ(list.FindEntryByPath({2, 0})->strName, "Object1");
    // A path matches only in full: neither an extension nor a prefix of a held path finds its
    // entry.
    EXPECT_EQ(list.FindEntryByPath({0, 3, 1}), nullptr);
    EXPECT_EQ(list.FindEntryByPath({1, 2}), nullptr);
}

TEST_F(ObjectGroupListTest, AddingKeepsNamesAndPathsUnique) {
    CObjectGroupList list(view_);
    list.AddEntry(Entry("Group1", {{0, 1}}));
    ObjectGroupEntry other = Entry("Group1", {{2, 2}});
    other.bIsGroup = 1;
    // An entry with a name already present is ignored, so bIsGroup stays 0 and {2,2} is never
    // added.
    list.AddEntry(other);
    // A path the entry already holds is not added twice, and adding to a missing entry does
    // nothing.
    list.AddObject("Group1", {0, 1});
    list.AddObject("Group1", {0, 2});
    list.AddObject("Missing", {0, 5});
    ASSERT_EQ(list.GetEntries().size(), 1u);
    const ObjectGroupEntry entry = list.GetEntries()[0];
    EXPECT_EQ(entry.bIsGroup, 0);
    EXPECT_EQ(entry.vecObjectPaths, (std::vector<ObjectPath>{{0, 1}, {0, 2}}));
}

TEST_F(ObjectGroupListTest, SetRenamesUpdateReplacesByNameAndRemoveErases) {
    CObjectGroupList list(view_);
    list.AddEntry(Entry("Group1", {{0, 1}}));
    list.AddEntry(Entry("Group2", {{0, 2}}));
    list.AddEntry(Entry("Group3", {{0, 3}}));

    ObjectGroupEntry blue = Entry("Blue", {{1, 1}});
    // SetEntry replaces the entry found by the old name, name included, so Group2 is gone.
    list.SetEntry("Group2", blue);
    EXPECT_EQ(list.FindEntry("Group2"), nullptr);
    EXPECT_EQ(list.FindEntry("Blue")->vecObjectPaths, (std::vector<ObjectPath>{{1, 1}}));

    // UpdateEntry finds by the entry's own name and replaces the paths, rows, flags and tone
    // curve; pop_back leaves only the Cyan row.
    ObjectGroupEntry update = Entry("Group1", {{2, 0}, {2, 1}});
    update.bIsGroup = 1;
    update.bIsSpotUseDefault = 1;
    update.strToneCurve = "tone**Soft";
    update.vecSeparations.pop_back();
    list.UpdateEntry(update);
    // An update for a name that is not in the list changes nothing.
    list.UpdateEntry(Entry("Nobody", {{0, 9}}));
    const ObjectGroupEntry* updated = list.FindEntry("Group1");
    EXPECT_EQ(updated->vecObjectPaths, update.vecObjectPaths);
    EXPECT_EQ(updated->vecSeparations.size(), 1u);
    EXPECT_EQ(updated->bIsGroup, 1);
    EXPECT_EQ(updated->bIsSpotUseDefault, 1);
    EXPECT_EQ(updated->strToneCurve, "tone**Soft");

    list.RemoveEntry("Group3");
    // Removing a name that is not present is ignored.
    list.RemoveEntry("Group9");
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Group1", "Blue"}));
    list.RemoveAllEntries();
    EXPECT_TRUE(list.GetEntries().empty());
    list.AddEntry(Entry("Again"));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Again"}));
}

// Entries are found by name through an index: it must follow every change that moves or
// renames entries, and answer for the first entry of a name as a search in list order would.
TEST_F(ObjectGroupListTest, LookupsByNameFollowEveryChangeOfTheList) {
    CObjectGroupList list(view_);
    for (const char* name : {"A", "B", "C", "D"})
        list.AddEntry(Entry(name, {{0, name[0] - 'A'}}));
    // The first path of the entry found by name, or an empty path when none is found.
    auto pathOf = [&](CObjectGroupList& of, const char* name) {
        const ObjectGroupEntry* found = of.FindEntry(name);
        return found == nullptr ? ObjectPath{} : found->vecObjectPaths.at(0);
    };

    list.RemoveEntry("A"); // every later entry moves up
    EXPECT_EQ(pathOf(list, "A"), ObjectPath{});
    EXPECT_EQ(pathOf(list, "B"), (ObjectPath{0, 1}));
    EXPECT_EQ(pathOf(list, "D"), (ObjectPath{0, 3}));

    list.SetEntry("D", Entry("B", {{5, 5}})); // two entries named "B": the first one answers
    EXPECT_EQ(pathOf(list, "D"), ObjectPath{});
    EXPECT_EQ(pathOf(list, "B"), (ObjectPath{0, 1}));
    list.RemoveEntry("B");
    // With the first B gone, the B that SetEntry made answers.
    EXPECT_EQ(pathOf(list, "B"), (ObjectPath{5, 5}));

    std::string free;
    list.MakeObjectName(free, 1);
    EXPECT_EQ(free, "Object1");
    list.AddEntry(Entry("Object1", {{7, 0}}));
    // Once Object1 is taken, the next free object name is Object2.
    list.MakeObjectName(free, 1);
    EXPECT_EQ(free, "Object2");

    CObjectGroupList copy = list; // the copy answers with its own entries
    list.RemoveAllEntries();
    EXPECT_EQ(pathOf(list, "C"), ObjectPath{});
    // The copy keeps its own entries and lookups after the original is cleared.
    EXPECT_EQ(pathOf(copy, "C"), (ObjectPath{0, 2}));
    // A change made through the pointer that FindEntry returns is seen by later lookups on the
    // copy.
    copy.FindEntry("C")->vecObjectPaths = {{9, 9}};
    EXPECT_EQ(pathOf(copy, "C"), (ObjectPath{9, 9}));
    // An add after RemoveAllEntries is found by name again.
    list.AddEntry(Entry("C", {{1, 0}}));
    EXPECT_EQ(pathOf(list, "C"), (ObjectPath{1, 0}));
}

} // namespace
